/*
 * Builds the sign-in dialog: a grid of seven day cells with their reward icons, the sign-in and
 * claim buttons, and the reward area the icons fly to. The icons are made from the same reward
 * table that the cells are later drawn from, so icon and reward pair up by index. Parts that show
 * a state, such as the light, the sparkle and the faces inside a box, start hidden and are
 * switched on by SignInReward. Sibling order matters throughout, as later nodes are drawn over
 * earlier ones.
 */
#include <fmt/core.h>

#include "data/assets/RewardIcon.h"
#include "data/player/PlayerDataModule.h"
#include "economy/signin/SignInItem.h"
#include "economy/signin/SignInReward.h"
#include "economy/signin/WeeklySignInPanel.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

constexpr float kIconSize = 110;
constexpr Vector2 kCellSize{260, 260};
constexpr Vector2 kLastCellSize{820, 220};
// Three cells of 260 at a pitch of 280 span 820, the width of the grid and of the last day's cell.
constexpr float kColumnPitch = 280;
constexpr float kRowPitch = 280;
constexpr float kTopRow = 282;

// The order must follow the values of GameRewardType, because a claim picks the face by the number
// of the claimed type.
constexpr GameRewardType kFaces[] = {GameRewardType::Coin, GameRewardType::Hint, GameRewardType::Bullseye,
                                     GameRewardType::Rocket};

/// Bobs while it can be claimed; a box bursts open into what it held.
void Animate(RewardItem& item, const Ref<Node>& picture, const Ref<Node>& burst) {
    item.m_Ani = item.m_Rect->Add<Animator>()
                     .AddState("Bob",
                               [picture](const Sequence& bob) {
                                   // An opening may have left the picture at scale zero, so the
                                   // state sets its own starting size.
                                   picture->SetLocalScale(1);
                                   bob.Append(ScaleTo(picture, 1.12f, 0.45f).SetEase(Ease::InOutSine))
                                       .Append(ScaleTo(picture, 1, 0.45f).SetEase(Ease::InOutSine))
                                       .SetLoops(kForever);
                               })
                     .AddState("gift_daily_open_anim", [picture, burst](const Sequence& open) {
                         picture->SetLocalScale(1);
                         // Only boxes are given a burst; for other rewards it is null.
                         if (burst) burst->Get<ParticleSystem>()->Play();
                         // The picture is gone after 0.1 + 0.2 = 0.3 s, the same time in which the
                         // gift grows in its place. It is the picture that shrinks and not the
                         // whole icon, which would take the gift and the amount with it.
                         open.Append(ScaleTo(picture, 1.3f, 0.1f)).Append(ScaleTo(picture, 0, 0.2f));
                     });
}

RewardItem MakeRewardIcon(const NodeRef& parent, const GameRewardInfo& reward, Vector2 at, Vector2 target) {
    RewardItem item;
    const auto rect = Group(parent, std::string(NameOf(reward.m_RewardType))).Size(kIconSize).At(at.x, at.y);
    item.m_Rect = rect;
    item.m_TargetAnchoredPos = target;
    // The light and the sparkle come before the picture, so that they lie behind it.
    item.m_Light = skin::Icon(rect, "Light", "glow", 190).Hidden();
    item.m_Particle = skin::Twinkle(rect, "Particle").Size(170).Hidden();
    const auto picture = skin::Icon(rect, "Picture", RewardIcon(reward.m_RewardType), kIconSize);
    Ref<Node> burst;
    // One hidden face for each thing a box can open into; other icons leave the list empty, and
    // PlayRewardAni checks for that.
    if (reward.m_RewardType == GameRewardType::Box) {
        for (std::size_t face = 0; face < std::size(kFaces); ++face) {
            item.m_GiftList[face] = skin::Icon(rect, "Gift", RewardIcon(kFaces[face]), kIconSize).Hidden();
        }
        burst = skin::SparkleBurst(rect, "Burst", 120);
    }
    item.m_NumText = skin::Label(rect, "NumText", skin::kAmount.Sized(40)).Size(170, 52).At(0, -82);
    Animate(item, picture, burst);
    return item;
}

Ref<SignInItem> BuildDay(const NodeRef& grid, int index) {
    const bool isLast = index == WeeklySignInPanel::kDays - 1;
    const Vector2 size = isLast ? kLastCellSize : kCellSize;
    // Index 4 falls in the middle column of the second row, at (0, 282 - 280) = (0, 2); the last
    // day has a row to itself at 282 - 560 + 30 = -248.
    const Vector2 at = isLast ? Vector2{0, kTopRow - 2 * kRowPitch + 30}
                              : Vector2{(index % 3 - 1) * kColumnPitch, kTopRow - (index / 3) * kRowPitch};
    const auto cell = Group(grid, fmt::format("Day{}", index + 1)).Size(size.x, size.y).At(at.x, at.y);
    const auto day = cell.With<SignInItem>();

    day->m_TodayObj = skin::Card(cell, "TodayObj", skin::kHighlight, 28).Stretch();
    skin::Border(day->m_TodayObj, "Frame", skin::kAmber, 28, 8);
    // Made after the highlight but moved to the front of the sibling order, so the plain card lies
    // beneath and the highlight covers it when shown.
    skin::Card(cell, "Back", skin::kSand, 28).Stretch().GetNode().SetSiblingIndex(0);

    const TextStyle title = skin::kNote.Sized(isLast ? 44 : 36).Colored(skin::kUmber);
    day->m_TitleText = isLast ? skin::Label(cell, "TitleText", title).Size(170, 60).At(kLeft, 110, 0)
                              : skin::Label(cell, "TitleText", title).Size(220, 50).At(kTop, 0, -36);

    const auto rewardRoot = Group(cell, "Rewards").Stretch();
    const auto rewards = rewardRoot.With<SignInReward>();
    // SignInItem::Init passes this same list to ShowReward, which relies on the two having the
    // same order.
    const GameRewardList cellRewards = PlayerDataModule::GetSignInRewardInfo(index);
    for (std::size_t i = 0; i < cellRewards.size(); ++i) {
        // The claimed icons stand in a column in the reward area, their amounts to their left.
        const float offset = static_cast<float>(i) - (static_cast<float>(cellRewards.size()) - 1) / 2;
        const Vector2 place = isLast ? Vector2{110 + 190 * offset, 24} : Vector2{0, 0};
        RewardItem item = MakeRewardIcon(rewardRoot, cellRewards[i], place, {90, 50 - 200 * offset});
        // At scale 1.6 an icon of 110 is 176 high and fits the step of 200 between targets; at the
        // default 2 it would be 220 and overlap its neighbour.
        if (cellRewards.size() > 1) item.m_TargetScale = 1.6f;
        rewards->m_RewardItemList.push_back(std::move(item));
    }
    day->m_SignInReward = rewards;

    // Added after the rewards, so that the veil dims them and the tick stands on top.
    const auto signedObj = Group(cell, "SignedObj").Stretch();
    skin::Card(signedObj, "Veil", skin::kSand.WithAlpha(0.6f), 28).Stretch();
    skin::Tick(signedObj, "Tick", 90).At(isLast ? 110 : 0, isLast ? 24 : 10);
    day->m_SignedObj = signedObj;
    return day;
}

}  // namespace

void BuildWeeklySignInPanel(Node& root) {
    auto& panel = root.Add<WeeklySignInPanel>();
    const auto body = skin::Dialog(panel, "Weekly Sign-in", {900, 1140});
    panel.m_CloseBtn = skin::CloseButton(body, "CloseBtn");
    panel.m_RemainText = skin::Label(body, "RemainText", skin::kNote.Sized(38)).Size(600, 54).At(kTop, 0, -112);

    const auto grid = Group(body, "Days").Size(820, 820);
    for (int i = 0; i < WeeklySignInPanel::kDays; ++i) panel.m_SignInArrays[i] = BuildDay(grid, i);

    // The group holds the sign-in button alone. The claim button takes the same spot but is a
    // child of the body, so the fade at the claim does not touch it.
    const auto signIn = Group(body, "SignIn").Size(460, 128).At(kBottom, 0, 110).With<CanvasGroup>();
    panel.m_SignInCanvasGroup = signIn;
    panel.m_SignInBtn = skin::Button(signIn, "SignInBtn", "SIGN IN").Stretch();
    panel.m_ClaimBtn = skin::Button(body, "ClaimBtn", "CLAIM", skin::kAmber).At(kBottom, 0, 110);
    // The claimed icons gather round 50 over the content's middle, which is the middle of the claim card.
    panel.m_RewardContent = Group(body, "RewardContent").Size(10).At(0, -25);
    // The claim card covers the whole grid of days, so that no cut-off cell shows around it.
    panel.m_RewardBg =
        skin::Card(panel.m_RewardContent, "RewardBg", skin::kHighlight, 48).Size(860, 800).At(0, 50).Hidden();
    // The frame and the halo belong to the card and appear with it. The icons join the reward area
    // at the claim, after the card, and so are drawn over it.
    skin::Border(panel.m_RewardBg, "Frame", skin::kAmber, 48, 8);
    skin::Halo(panel.m_RewardBg, "Halo", 600, skin::kAmber.WithAlpha(0.45f));
}

}  // namespace lumi
