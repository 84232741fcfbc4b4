#pragma once

#include "engine/scene/Node.h"

namespace lumi {

/// Passes on that the particles or an animation of its node have ended.
class EffectAniEvent : public Component {
public:
    Callback<void(Node&)> HandleParticleSystemStoppedEvent;
    Callback<void(Node&)> HandleAnimatonCompletedEvent;

protected:
    void Awake() override;
};

}  // namespace lumi
