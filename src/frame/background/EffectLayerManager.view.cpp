/*
 * Puts the manager on a node together with what it needs: a canvas, the screen adaptation, a
 * stretched parent for the layers, and the flakes of the dissolve. `LoadEffectLayer` uses both
 * references set here, so they must be filled in before the first landscape is loaded.
 */
#include "frame/background/EffectLayerManager.h"

#include "engine/scene/Placed.h"
#include "frame/widgets/ScreenAdaptate.h"

namespace lumi {

void BuildEffectLayerManager(Node& root) {
    auto& manager = root.Add<EffectLayerManager>();
    root.Add<Canvas>(SortLayer::Default);
    root.Add<ScreenAdaptate>();

    manager.EffectLayerParent = Group(root, "EffectLayerParent").Stretch();
    // The old landscape blows away in flakes of its own colours.
    const ParticleSettings flakes{.sprite = Sprite::Rounded(4),
                                  .colors = {kWhite, kWhite.Shaded(1.15f), kWhite.Shaded(1.4f)},
                                  .burst = 500,
                                  .rate = 1300,
                                  .duration = 1.1f,
                                  .emitter = Emitter::Box,
                                  .lifetime = {0.8f, 1.4f},
                                  .speed = {60, 260},
                                  .direction = {10, 70},
                                  .gravity = -220,
                                  .sway = 24,
                                  .size = {14, 38},
                                  .endScale = 0.2f,
                                  .rotation = {0, 90},
                                  .spin = {-200, 200},
                                  .playOnEnable = false};
    // Waits for `Dissolve` to call `Play`. Flakes are emitted for 1.1 seconds and live at most
    // 1.4, so the last is gone after 2.5 seconds, just as the 2 seconds of fading and 0.5 of
    // aftermath end.
    manager.m_SceneryParticle = Make<ParticleSystem>(root, "SceneryParticle", flakes).Stretch();
}

}  // namespace lumi
