/*
 * Runs the points counter: a number that may lag behind the stored total, and one time line that
 * pops, swells and counts. Each new motion kills the one before it, so showing, hiding or counting
 * interrupts whatever the ring was doing. The last number shown is where the next count-up starts.
 */
#include "crossword/widgets/Iridel.h"

#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"

namespace lumi {
namespace {

constexpr float kTiny = 0.001f;
constexpr float kPopTime = 0.3f;
constexpr int kMostSteps = 15;
/// So many lights make the ring swell to its largest.
constexpr float kLightsForFullSwell = 10;

int Total() {
    return PlayerDataModule::Instance().IntelligenceNum();
}

}  // namespace

void Iridel::Init(int uncounted) {
    ShowNum(Total() - uncounted);
    m_Particle->SetActive(false);
    Shrink();
}

void Iridel::Show() {
    Shrink();
    NewMotion().Append(ScaleTo(m_Rect, 1, kPopTime));
}

void Iridel::Hide() {
    m_Particle->SetActive(false);
    NewMotion().Append(ScaleTo(m_Rect, kTiny, kPopTime)).OnComplete({this, [this] { SetActive(false); }});
}

void Iridel::Shrink() {
    // Killed first, since a `Hide` still in progress would go on scaling the ring and then
    // deactivate the node.
    m_Motion.Kill();
    m_Rect->SetLocalScale(kTiny);
    SetActive(true);
}

Sequence Iridel::NewMotion() {
    m_Motion.Kill();
    return m_Motion = Sequence(this);
}

void Iridel::ShowNum(int number) {
    m_ShowNum = number;
    m_NumText->SetText(std::to_string(number));
}

void Iridel::UpdateNum() {
    ShowNum(Total());
}

void Iridel::UpdateNum(int count, float interval) {
    m_Particle->SetActive(true);
    const int start = m_ShowNum;
    const int target = Total();
    const float duration = count * interval;
    const auto show = [this, start, target](float share) {
        // Measured from the fixed start, so rounding does not add up from frame to frame: 100 to
        // 107 shows 103 at half time.
        ShowNum(start + static_cast<int>((target - start) * double{share}));
    };
    // Five lights swell the ring to 1.1, ten or more to 1.2.
    NewMotion()
        .Append(ScaleTo(m_Rect, Lerp(1.0f, 1.2f, std::clamp(count / kLightsForFullSwell, 0.0f, 1.0f)), duration))
        .Join(TweenValue(0, 1, duration, {this, show}))
        .AppendCallback({this, [this, target] { ShowNum(target); }})
        .Append(ScaleTo(m_Rect, 1, kPopTime));
}

float Iridel::OldNumberUp(float interval) {
    // A shown number at or above the total gives no steps and a time of 0.
    const int steps = std::clamp(Total() - m_ShowNum, 0, kMostSteps);
    StartRoutine(StepUp(Total(), steps, interval));
    return steps * interval;
}

Routine Iridel::StepUp(int target, int steps, float interval) {
    PlaySound("complete_intelligent_effect");
    co_await Seconds(0.3f);
    NewMotion().Append(ScaleTo(m_Rect, 1.1f, steps * interval)).Append(ScaleTo(m_Rect, 1, 1));
    // The shown number stays the old one until the end, for whoever asks meanwhile.
    for (int shown = m_ShowNum; steps > 0; --steps) {
        co_await Seconds(interval);
        // Divides what is left by the steps left, so the last step lands on the target: a gap of
        // 20 in 15 steps rises ten times by 1, then five times by 2.
        shown += (target - shown) / steps;
        m_NumText->SetText(std::to_string(shown));
        PlaySound("complete_number_up");
    }
    co_await Seconds(0.05f);
    ShowNum(target);
}

LightPath Iridel::GetRandomPath(float startY) const {
    const Vector2 center = m_Rect->Position();
    // Takes the scale of the outer node, not of `m_Rect`, so a swell in progress does not move the
    // end points.
    const float radius = Radius * GetNode().WorldScale().x;
    const float angle = Rng().Range(0.0f, 180.0f);
    const Vector2 end = center + radius * DirectionAt(angle);
    // The light climbs close to the centre line, on the side of its end point, then comes in from
    // outside the ring.
    return {end,
            {center.x + (angle <= 90 ? 2 : -2), Lerp(startY, center.y, 2.0f / 3)},
            end + 0.5f * radius * DirectionAt(angle - 30)};
}

}  // namespace lumi
