#include "frame/effects/LineSpaceEffect.h"

namespace lumi {
namespace {

constexpr float kBurstTime = 2;

}  // namespace

void LineSpaceEffect::ShowLightParticle(Color color) {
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
    GetNode().SetLocalPosition({0, 0});
}

}  // namespace lumi
