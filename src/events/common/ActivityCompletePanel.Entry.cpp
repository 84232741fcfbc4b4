// The panel's entry: the lights of the found words fall, bob and fly into the points counter, then the rest appears.

#include "events/common/ActivityCompletePanel.h"
#include "crossword/widgets/Iridel.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/effects/LineSpaceEffect.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kFallTime = 1;
constexpr float kFlightTime = 0.5f;
/// Fewer lights than this keep out of each other's way.
constexpr int kCrowd = 9;

}  // namespace

void ActivityCompletePanel::PlayAni(LightList lightList) {
    m_CanvasGroup->SetAlpha(1);
    for (const auto& group : {m_TextCG, m_SliderParentCG, m_RewardCG}) group->SetAlpha(0);
    // Stays invisible unless ShowReward fades it in.
    m_RewardNumText->SetColor(kClear);
    m_NextBtn->GetNode().SetLocalScale(0);
    m_NextParticle->SetActive(true);
    SetActive(true);
    PlaySound("complete_success_show");
    m_Iridel->GetNode().SetAnchoredPosition({0, 275});
    m_Logo->SetLocalScale(0);

    float wait = 0;
    if (const int lights = static_cast<int>(lightList.size()); lights > 0) {
        // The launches are spread over about two seconds, but never more than 0.2 apart: 20 lights
        // leave every 0.1, 5 lights every 0.2.
        const float interval = std::min(2.0f / lights, 0.2f);
        StartRoutine(MoveLightList(std::move(lightList), interval));
        // The moment the last light lands: for 20 lights, 1 + 0.1 * 19 + 0.5 = 3.4 seconds. The
        // sequence below runs beside the routine and is kept in step by this sum alone, so the two
        // must change together.
        wait = kFallTime + interval * (lights - 1) + kFlightTime;
    } else {
        // With no lights to set it off, the counter is started here and its result serves as the
        // wait.
        wait = m_Iridel->OldNumberUp(0.1f);
    }

    Sequence(this)
        .AppendCallback({m_Iridel.Get(), &Iridel::Show})
        .AppendInterval(wait + 0.6f)
        .Append(MoveTo(m_Iridel, Space::Anchored, {0, -100}, 0.5f).SetEase(Ease::OutCubic))
        .AppendInterval(0.1f)
        .Append(ScaleTo(m_Logo, 1, 0.2f).SetEase(Ease::OutBack))
        .Append(FadeTo(m_TextCG, 1, 0.3f).SetEase(Ease::InCubic))
        .Append(FadeTo(m_SliderParentCG, 1, 0.3f).SetEase(Ease::Linear))
        .Join(FadeTo(m_RewardCG, 1, 0.3f).SetEase(Ease::Linear))
        .AppendCallback({this, [] { PlaySound("complete_progress_up"); }})
        .Append(m_Slider->ValueTo(m_PassLevel, 0.3f).SetEase(Ease::Linear))
        .OnComplete({this, [this] {
                         ShowProgress(m_PassLevel);
                         // The button is enabled only now, at full progress. With a reward,
                         // ShowReward plays first and calls ShowNextBtn itself.
                         m_NextBtn->ControllerBtnEnable(true);
                         m_CanReward ? ShowReward() : ShowNextBtn();
                     }});
}

// Takes the list by value: the routine goes on after PlayAni has returned, when a reference to its
// argument would dangle.
Routine ActivityCompletePanel::MoveLightList(LightList lightList, float interval) {
    DropLights(lightList);
    co_await Seconds(kFallTime);
    PlaySound("complete_intelligent_effect");

    const int count = static_cast<int>(lightList.size());
    for (int i = 0; i < count; ++i) {
        const Ref<LineSpaceEffect> light = lightList[i];
        // The bob never ends by itself, and a long fall may still be running; either would compete
        // with the flight for the light's position.
        KillTweens(light->GetNode());
        const LightPath path = m_Iridel->GetRandomPath(light->GetNode().Position().y);
        // The flight is not awaited, so at an interval of 0.1 about five lights are in the air
        // together.
        MoveOnCurve(light, Space::World, path.control1, path.control2, path.end, kFlightTime)
            .SetEase(Ease::OutSine)
            .OnComplete({this, [=, this] {
                             light->PlayBombParticle();
                             // Only the first landing starts the counter, which is given the
                             // number of lights and their interval to cover the rest.
                             if (i == 0) m_Iridel->UpdateNum(count, interval);
                             PlaySound("complete_number_up");
                         }});
        co_await Seconds(interval);
    }
}

void ActivityCompletePanel::DropLights(const LightList& lightList) {
    // The lights come to rest about one unit above the button, each up to half a unit higher or
    // lower.
    const float floor = m_NextBtn->GetNode().Position().y + 1;
    std::vector<float> taken;
    for (const auto& light : lightList) {
        const Vector2 from = light->GetNode().Position();
        // Records where each light will land, so that SpreadLightX can take the earlier ones into
        // account. In a crowd each light drops straight down.
        taken.push_back(lightList.size() < kCrowd ? SpreadLightX(from.x, taken) : from.x);
        const Vector2 to{taken.back(), floor + Rng().Range(-0.5f, 0.5f)};
        // The time follows from the distance: 6 units at a speed of 4 take 1.5 seconds. A light
        // that starts below its goal gets 0 rather than a negative time.
        MoveTo(light, Space::World, to, std::max(0.0f, (from.y - to.y) / m_LightSpeed))
            .SetEase(Ease::OutBack)
            .OnComplete({this, [light, to] {
                             // Swings between the resting height and one unit above it until
                             // MoveLightList kills the tween.
                             MoveYTo(light, Space::World, to.y + 1, 0.5f)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(kForever, LoopType::Yoyo);
                         }});
    }
}

void ActivityCompletePanel::ShowNextBtn() {
    // Grows from the zero scale set in PlayAni, a little past full size and back, then pulses once
    // more with the particles.
    Sequence(this)
        .Append(ScaleTo(m_NextBtn, 1.1f, 0.3f).SetEase(Ease::OutSine))
        .Append(ScaleTo(m_NextBtn, 1, 0.1f).SetEase(Ease::InSine))
        .AppendInterval(0.3f)
        .AppendCallback({this,
                         [this] {
                             PlaySound("complete_next_show");
                             m_NextParticle->Play();
                         }})
        .Append(ScaleTo(m_NextBtn, 1.1f, 0.17f).SetEase(Ease::OutSine))
        .Append(ScaleTo(m_NextBtn, 1, 0.17f).SetEase(Ease::InSine));
}

}  // namespace lumi
