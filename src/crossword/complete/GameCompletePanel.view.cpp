/*
 * Builds the hidden panel and hands its parts to the fields the panel animates. The back button,
 * dictionary button and coin counter belong to the board and are only referred to, not created or
 * moved under the panel. Most starting scales and alphas are not set here, since PlayAni sets them
 * at each show. The gift's animation is defined here as animator states, and its timing has to
 * match the steps in the panel's own code.
 */
#include "crossword/complete/GameCompletePanel.h"

#include "crossword/widgets/Iridel.h"
#include "economy/pass/WordPassButton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "frame/widgets/RemindMark.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

constexpr float kButtonRowY = -620;

/// Three stars in a halo, which sway gently.
Placed<Node> MakeLogo(const NodeRef& parent) {
    const auto logo = Group(parent, "Logo");
    skin::Halo(logo, "Halo", 720, skin::kGold.WithAlpha(0.75f));
    // The middle star comes last so that it is drawn over its two neighbours. The outer ones are
    // smaller and sit 185 to either side, 50 lower.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const Ref<Node> star =
            skin::Icon(logo, "Star", "star", side == 0 ? 250 : 175).At(185 * side, side == 0 ? 10 : -40);
        star->Add<Animator>().AddState("Sway", [star, side](const Sequence& sway) {
            // Each star swings 3 degrees to either side of its own tilt: the right one between -19
            // and -13, the middle one between -3 and 3. The half swings last 1.2, 1.4 and 1.6 s
            // from left to right, so the stars drift out of step.
            star->SetRotation(-16 * side - 3);
            sway.Append(RotateTo(star, -16 * side + 3, 1.4f + 0.2f * side).SetEase(Ease::InOutSine))
                .SetLoops(kForever, LoopType::Yoyo);
        });
    }
    skin::Twinkle(logo, "Twinkle").Size(620, 280);
    return logo;
}

/// The box rattles, swells while the panel makes it jump to the middle, gathers itself and throws off its lid.
void AddGift(GameCompletePanel& panel, const NodeRef& parent) {
    panel.m_GiftObj = Group(parent, "GiftObj").At(290, 6);
    // A group of its own inside GiftObj: the panel moves the outer node while the animator scales,
    // turns and fades this one. The particles stay outside it, so they neither swell nor fade with
    // the box.
    const Ref<CanvasGroup> gift = Make<CanvasGroup>(panel.m_GiftObj, "Gift");
    skin::Icon(gift, "Box", "gift_box", 140);
    const Ref<Node> lid = skin::Icon(gift, "Lid", "gift_lid", 140);
    panel.m_GiftParticle = skin::SparkleBurst(panel.m_GiftObj, "GiftParticle", 200);
    panel.m_GiftLightParticle = skin::Flash(panel.m_GiftObj, "GiftLightParticle", 520);
    panel.m_GiftLightParticle->Settings().lifetime = 2.4f;
    // Created after the box and the lid, the flash would cover them; as first sibling it shines
    // from behind.
    panel.m_GiftLightParticle->GetNode().SetAsFirstSibling();
    const Ref<ParticleSystem> confetti = skin::Confetti(panel.m_GiftObj, "Confetti");

    // Undoes what "Go" leaves behind, so the box can open again at a later show. Any further
    // property that "Go" changes needs its reset here.
    const auto closed = [gift, lid](const Sequence&) {
        gift->SetAlpha(1);
        gift->GetNode().SetLocalScale(1);
        lid->SetAnchoredPosition({0, 0});
        lid->SetRotation(0);
    };
    const auto open = [gift, lid, confetti](const Sequence& timeline) {
        // Rattles until 0.66 s, swells until 1.16 s while the panel makes it jump, rattles again
        // until 1.56 s and is squashed until 1.8 s, when the lid flies off. The box fades from
        // 1.98 s, just as the reward picture appears at 2 s. A change of these times also concerns
        // GetSceneryReward and kGiftCoinsDelay.
        timeline.Append(ShakeRotation(gift, 0.66f, 16, 12))
            .Append(ScaleTo(gift, 1.8f, 0.5f))
            .Append(ShakeRotation(gift, 0.4f, 10, 16))
            .Append(ScaleTo(gift, {2.05f, 1.5f}, 0.24f))
            .AppendCallback({confetti.Get(), &ParticleSystem::Play})
            .Append(ScaleTo(gift, 1.8f, 0.2f).SetEase(Ease::OutBack))
            .Join(MoveTo(lid, Space::Anchored, {55, 90}, 0.4f))
            .Join(RotateTo(lid, -35, 0.4f))
            .Insert(1.98f, FadeTo(gift, 0, 0.2f));
    };
    panel.m_GiftAnimator = panel.m_GiftObj->Add<Animator>().AddState("Closed", closed).AddState("Go", open);
}

void AddScenery(GameCompletePanel& panel) {
    const auto block = Make<CanvasGroup>(panel, "SceneryContainer").Size(760, 300).At(0, -360);
    panel.m_SceneryContainer = block;

    const auto bar = skin::ProgressBar(block, "ScenerySlider").Size(600, 64).At(-24, 0);
    // Lets the panel fade out the bar together with its two texts while the gift and the reward
    // picture, which hang on the block beside it, stay visible.
    bar.With<CanvasGroup>();
    skin::Border(bar, "Rim", kWhite.WithAlpha(0.6f), Sprite::kFullyRound, 3);
    panel.m_ScenerySlider = bar;
    panel.m_SceneryText = skin::Label(bar, "SceneryText", skin::kTitle.Sized(44)).Size(460, 60).At(24, 76);
    panel.m_ProgressText = skin::Label(bar, "ProgressText", skin::kCaption.Sized(40)).Size(300, 56).At(24, 0);
    AddGift(panel, block);

    // It is shown at a scale of 0.6.
    const auto reward = Make<Image>(block, "RewardImage").Size(330).At(0, 45);
    // The picture is hidden and faded in through this group, which takes the twinkle and the
    // number along.
    reward.With<CanvasGroup>();
    panel.m_RewardImage = reward;
    skin::Twinkle(reward, "Twinkle").Size(460, 330);
    panel.m_RewardNumber =
        skin::Label(reward, "RewardNumber", skin::kTitle.Sized(92).Colored(skin::kGold)).At(kBottom, 0, -70);
}

void AddButtons(GameCompletePanel& panel) {
    // The caption starts empty because Show writes the level number into it.
    const auto next = skin::Button(panel, "NextBtn", "", skin::kGreen, {580, 168}).At(0, kButtonRowY);
    panel.m_NextBtn = next;
    panel.m_NextBtnText = skin::CaptionOf(next);
    // PlayAni only activates this node; the twinkling begins when ShowNextBtn plays it.
    panel.m_NextParticle = skin::Twinkle(next, "NextParticle", skin::Starts::OnPlay).Size(600, 190);

    const auto rank = skin::RoundButton(panel, "RankListBtn", "🏆", "Ranks").At(kLeft, 116, kButtonRowY + 12);
    panel.m_RankListBtn = rank;
    // The button's own node is also what slides in and out, and the same goes for the task button
    // below.
    panel.m_RankRect = rank;
    const auto task = skin::RoundButton(panel, "TaskBtn", "📋", "Tasks").At(kRight, -116, kButtonRowY + 12);
    panel.m_TaskBtn = task.Tagged("TaskBtn");
    panel.m_TaskRect = task;
    panel.m_TaskCanRewardMark = MakeRemindMark(task, "TaskCanRewardMark");
    panel.m_WordPassBtn = MakeWordPassButton(panel, "WordPassBtn").At(kRight, -116, 60);
}

}  // namespace

Placed<GameCompletePanel> MakeGameCompletePanel(const NodeRef& parent, std::string name, const NodeRef& backButton,
                                                const NodeRef& dictionaryButton, const NodeRef& coinCounter) {
    // The canvas group on the root is what Leave fades to 0 and PlayAni sets back to 1; the panel
    // stays hidden until Show activates it.
    const auto panel = Make<CanvasGroup>(parent, std::move(name)).Stretch().Hidden().With<GameCompletePanel>();
    panel->m_BackRect = backButton;
    panel->m_WordOnlineRect = dictionaryButton;
    panel->m_MoneyRect = coinCounter;

    // Dusk falls on the landscape alone, behind the board's lights and buttons.
    panel->m_Shade = Make<Canvas>(panel, "Shade", SortLayer::UI, -10)
                         .Stretch()
                         .With<Image>(Sprite().Tinted(skin::kDim.WithAlpha(0.5f)));
    panel->m_Logo = MakeLogo(panel).At(0, 630);
    const auto title = skin::Label(panel, "TitleText", skin::kTitle.Sized(76)).Size(980, 100).At(0, 420);
    panel->m_TitleText = title;
    panel->m_TextCG = title.With<CanvasGroup>();
    // The group around the counter holds its offset, so PlayAni can move the counter in small
    // local positions: 275 and -100 there are 435 and 60 as seen from the panel.
    panel->m_Iridel = MakeIridel(Group(panel, "Points").At(0, 160), "Iridel");
    AddScenery(*panel);
    AddButtons(*panel);
    panel->m_Confetti = skin::Confetti(panel, "Confetti").At(0, 420);
    return panel;
}

}  // namespace lumi
