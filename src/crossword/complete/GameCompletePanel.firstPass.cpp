/*
 * Plays the steps that follow a first pass. The lights drop to the height of the scenery bar,
 * hover there and then fly one by one into the points counter, in a routine that runs beside the
 * timeline. Once PlayAni's timeline ends, the bar moves on by one level and an owed gift is
 * opened, and both ways lead to ShowNextBtn. What the gift is gets read from SceneryGift, which
 * also pays it.
 */
#include <fmt/core.h>

#include "crossword/complete/GameCompletePanel.h"
#include "crossword/complete/LevelRewards.h"
#include "crossword/complete/SceneryGift.h"
#include "crossword/widgets/Iridel.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/effects/LineSpaceEffect.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

/// More lights than these are not spread out as they drop.
constexpr std::size_t kMostSpreadLights = 8;
// A fall of 2 units takes 0.5 s. One of 4 units takes the full second that MoveLightList waits
// before it sends the lights on; a longer one is cut short there.
constexpr float kDropSecondsPerUnit = 0.25f;
constexpr float kBobHeight = 120;

// Runs from the same moment as the gift's "Go" animation, whose confetti bursts at 0.66 + 0.5 +
// 0.4 + 0.24 = 1.8 s, so the coins follow right after it. Keep the two in step.
constexpr float kGiftCoinsDelay = 1.85f;

std::string IconOf(GameRewardType gift) {
    return gift == GameRewardType::Coin ? "coins" : ToLower(NameOf(gift));
}

// Never ends by itself; MoveLightList kills it before the light flies on.
void Bob(Node& light) {
    MoveBy(light, {0, kBobHeight}, 0.5f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

}  // namespace

void GameCompletePanel::DropLights(const Lights& lightList) {
    std::vector<float> taken;
    for (const auto& light : lightList) {
        if (!light) continue;
        Node& node = light->GetNode();
        const Vector2 from = node.Position();
        // The new x is worked out before it is added, so SpreadLightX sees only the places of the
        // lights before this one. With nine lights or more, each falls straight down from where it
        // is.
        const float x =
            taken.emplace_back(lightList.size() <= kMostSpreadLights ? SpreadLightX(from.x, taken) : from.x);
        const float y = m_ScenerySlider->GetNode().Position().y + Rng().Range(-0.5f, 0.5f);
        MoveTo(node, Space::World, {x, y}, std::abs(from.y - y) * kDropSecondsPerUnit)
            .SetEase(Ease::OutBack)
            .OnComplete({&node, [&node] { Bob(node); }});
    }
}

// Takes the list by value because the routine goes on after its caller has returned, when a
// reference might no longer be valid.
Routine GameCompletePanel::MoveLightList(Lights lightList, float downTime, float oneTime, float interval) {
    DropLights(lightList);
    co_await Seconds(downTime);
    PlaySound("complete_intelligent_effect");
    const int count = static_cast<int>(lightList.size());
    // The counter starts when the first light arrives, one flight time after its launch, and gets
    // the same interval as the launches so that it climbs as they land.
    DelayedCall(oneTime, {this, [this, count, interval] { m_Iridel->UpdateNum(count, interval); }});
    for (const auto& light : lightList) {
        if (!light) continue;
        const auto burst = [light] {
            light->PlayBombParticle();
            PlaySound("complete_number_up");
        };
        // The light may still be dropping or bobbing, and either tween would fight the curve over
        // its position.
        KillTweens(light->GetNode());
        const LightPath path = m_Iridel->GetRandomPath(light->GetNode().Position().y);
        MoveOnCurve(light, Space::World, path.control1, path.control2, path.end, oneTime)
            .SetEase(Ease::OutSine)
            .OnComplete({light.Get(), burst});
        co_await Seconds(interval);
    }
}

void GameCompletePanel::ShowProgress() {
    m_ProgressText->SetText(
        fmt::format("{}/{}", RoundToInt(m_ScenerySlider->Value()), RoundToInt(m_ScenerySlider->MaxValue())));
}

void GameCompletePanel::ShowSceneryAni() {
    m_Timeline = Sequence(this);
    // The text is refreshed only after the bar has moved, so it changes from 4/16 to 5/16 once the
    // fill has arrived.
    m_Timeline.Append(FadeTo(m_SceneryContainer, 1, 0.3f))
        .AppendInterval(0.2f)
        .AppendCallback({this, [] { PlaySound("complete_progress_up"); }})
        .Append(m_ScenerySlider->ValueTo(m_ScenerySlider->Value() + 1, 0.5f))
        .AppendCallback({this, &GameCompletePanel::ShowProgress});
    // Decided while the timeline is being built; Show has noted the gift as owed long before.
    if (SceneryGift::Owed()) {
        m_Timeline.OnComplete({this, &GameCompletePanel::GetSceneryReward});
    } else {
        m_Timeline.AppendInterval(0.5f).OnComplete({this, &GameCompletePanel::ShowNextBtn});
    }
}

void GameCompletePanel::GetSceneryReward() {
    PlaySound("complete_rewardbox");
    // Fills in the picture and its number while they are still invisible; they fade in at 2 s.
    ConfirmReward();
    m_GiftParticle->Play();
    m_GiftAnimator->SetTrigger("Go");
    m_GiftLightParticle->Play();

    Node& content = m_RewardImage->GetNode();
    m_Timeline = Sequence(this);
    // The wait covers the box's rattle of 0.66 s and the jump its swelling of 0.5 s, both set in
    // the "Go" state. Inserted times count from the start: the picture grows from 2 to 2.4 s, and
    // the next button follows at 2.9 s.
    m_Timeline.AppendInterval(0.66f)
        .Append(JumpTo(m_GiftObj, Space::World, content.Position(), 1, 1, 0.5f))
        .Join(FadeTo(Ref(m_ScenerySlider->GetNode().GetCanvasGroup()), 0, 0.4f))
        .Insert(2, FadeTo(Ref(content.GetCanvasGroup()), 1, 0.2f))
        .Insert(2, ScaleTo(content, 0.6f, 0.4f))
        .AppendInterval(0.5f)
        .OnComplete({this, &GameCompletePanel::ShowNextBtn});
}

void GameCompletePanel::ConfirmReward() {
    const auto gift = SceneryGift::Owed();
    if (!gift) return;
    m_RewardNumber->SetText(GiftLabel(*gift));
    m_RewardImage->SetSprite(skin::IconSprite(IconOf(gift->m_RewardType)));
    // Coins are paid later, when they can fly out of the opened box; any other gift has no flight
    // and is paid at once.
    if (gift->m_RewardType == GameRewardType::Coin) {
        StartRoutine(DelayAddMoney());
    } else {
        SceneryGift::Pay();
    }
}

Routine GameCompletePanel::DelayAddMoney() {
    co_await Seconds(kGiftCoinsDelay);
    SceneryGift::Pay(m_RewardImage->GetNode().Position());
}

}  // namespace lumi
