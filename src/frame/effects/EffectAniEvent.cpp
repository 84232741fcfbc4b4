/*
 * Ties the end of the node's particles and animations to two callbacks that receive the node;
 * either component may be absent.
 */
#include "frame/effects/EffectAniEvent.h"

#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"

namespace lumi {

void EffectAniEvent::Awake() {
    if (auto* particles = GetNode().Get<ParticleSystem>()) {
        // The callback is read when the event comes, so an owner can still set it after `Awake`.
        particles->onStopped.Add({this, [this] { HandleParticleSystemStoppedEvent(GetNode()); }});
    }
    if (auto* animator = GetNode().Get<Animator>()) {
        animator->onCompleted.Add({this, [this](const std::string&) { HandleAnimatonCompletedEvent(GetNode()); }});
    }
}

}  // namespace lumi
