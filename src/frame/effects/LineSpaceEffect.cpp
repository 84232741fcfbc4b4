/*
 * Switches a light between its glow and its burst and makes it ready for use again, while moving
 * it is left to the caller. A separate function picks where a light lands, so that lights do not
 * fall on one another.
 */
#include "frame/effects/LineSpaceEffect.h"

#include "engine/platform/Random.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

constexpr float kBurstTime = 2;

}  // namespace

void LineSpaceEffect::ShowLightParticle(Color color) {
    // Coloured before the node is shown, so that the first particles have the word's colour
    // already.
    for (const auto& particles : m_Particles) particles->SetColor(color);
    m_LightParticleObj->SetActive(true);
}

void LineSpaceEffect::PlayBombParticle() {
    m_LightParticleObj->SetActive(false);
    m_BombParticleObj->SetActive(true);
    StartRoutine(ResetAfterBurst());
}

Routine LineSpaceEffect::ResetAfterBurst() {
    co_await Seconds(kBurstTime);
    m_LightParticleObj->SetActive(false);
    m_BombParticleObj->SetActive(false);
    // Undoes the flight, so the next use starts from the parent again.
    GetNode().SetLocalPosition({0, 0});
}

float SpreadLightX(float x, const std::vector<float>& taken) {
    // With a light at 1.1, an x of 1.0 is too near and a step of 0.5 gives 0.5 or 1.5; an x of 1.3
    // is returned unchanged. The new place is not compared with the taken ones again.
    if (std::ranges::none_of(taken, [x](float other) { return std::abs(other - x) < 0.2f; })) return x;
    const float limit = 0.8f * Screen::ToWorld(Screen::Size()).x;
    const float step = Rng().Range(0.4f, 0.8f);
    return std::clamp(Rng().Unit() < 0.5f ? x + step : x - step, -limit, limit);
}

}  // namespace lumi
