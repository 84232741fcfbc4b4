/*
 * Starts one linear fade for each active graphic at or below the node.
 */
#include "frame/effects/ParticleSystemFade.h"

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Graphic.h"

namespace lumi {

void ParticleSystemFade::FadeOut(float endValue, float time) {
    for (const auto& graphic : GetNode().GetAllInChildren<Graphic>()) {
        // Decided once, at the call: a graphic that is activated later keeps its alpha.
        if (!graphic->GetNode().ActiveInHierarchy()) continue;
        FadeTo(graphic, endValue, time).SetEase(Ease::Linear);
        Log("1111");
    }
}

}  // namespace lumi
