/*
 * Delivers answers after a delay, or holds them while stalled.
 */
#include "sdk/local/LocalService.h"

#include "engine/motion/Tween.h"
#include "engine/platform/Device.h"

namespace lumi {

void LocalService::Resume() {
    m_Stalled = false;
    // Held answers wait out the latency again.
    for (auto& answer : std::exchange(m_Held, {})) Answer(std::move(answer));
}

void LocalService::Answer(std::function<void()> answer) {
    // Stalling is checked on delivery, so it also catches answers already under way.
    const auto deliver = [this, answer = std::move(answer)] { m_Stalled ? m_Held.push_back(answer) : answer(); };
    DelayedCall(latency, {this, deliver}).IgnoreTimeScale();
}

bool LocalService::Reachable() const {
    return !fails && ThisDevice().reachable;
}

}  // namespace lumi
