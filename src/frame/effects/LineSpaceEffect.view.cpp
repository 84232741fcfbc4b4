/*
 * Builds the two halves that `LineSpaceEffect` switches between, the glowing light and the burst.
 * Both start hidden and are siblings, because the light is hidden at the moment the burst is
 * shown.
 */
#include "frame/effects/LineSpaceEffect.h"

#include "engine/ui/Image.h"
#include "skin/Effects.h"

namespace lumi {

void BuildLineSpaceEffect(Node& root) {
    auto& effect = root.Add<LineSpaceEffect>();

    const auto light = Group(root, "LightParticleObj").Hidden();
    effect.m_LightParticleObj = light;
    // These two take the word's colour; the sparks, twinkle and core below are not in the list and
    // keep their own. The tail lives in world space, so its particles stay behind as the light
    // flies. The aura makes 6 particles a second that last 0.8 s, about 5 at a time.
    effect.m_Particles = {
        Make<ParticleSystem>(light, "Tail",
                             ParticleSettings{.trailSpacing = 12,
                                              .lifetime = 0.35f,
                                              .size = 70,
                                              .endScale = 0.2f,
                                              .fadeIn = 0,
                                              .fadeOut = 1,
                                              .worldSpace = true}),
        Make<ParticleSystem>(
            light, "Aura",
            ParticleSettings{
                .rate = 6, .lifetime = 0.8f, .size = 110, .endScale = 1.5f, .fadeIn = 0.25f, .prewarm = true}),
    };
    skin::Trail(light, "Sparks")->Settings().trailSpacing = 40;
    skin::Twinkle(light, "Twinkle").Size(90);
    Make<Image>(light, "Core", Sprite::Rounded(Sprite::kFullyRound, 18)).Size(52);

    // Starts whenever it is shown, so `PlayBombParticle` has only to activate it.
    effect.m_BombParticleObj = skin::SparkleBurst(root, "BombParticleObj", 130, skin::Starts::OnShow).Hidden();
}

}  // namespace lumi
