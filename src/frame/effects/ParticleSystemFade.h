#pragma once

#include "engine/scene/Component.h"

namespace lumi {

/// Fades every shown graphic from its node down.
class ParticleSystemFade : public Component {
public:
    void FadeOut(float endValue, float time);
};

}  // namespace lumi
