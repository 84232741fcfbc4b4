#pragma once

#include <vector>

#include "engine/ui/ParticleSystem.h"

namespace lumi {

/// The light that a found word turns into at the end of a level. It glows in the word's colour, is flown to the points
/// counter and bursts there.
class LineSpaceEffect : public Component {
public:
    void ShowLightParticle(Color color);
    /// Bursts, and is hidden and back at its parent's pivot two seconds later.
    void PlayBombParticle();

    Ref<Node> m_LightParticleObj;
    std::vector<Ref<ParticleSystem>> m_Particles;
    Ref<Node> m_BombParticleObj;

private:
    Routine ResetAfterBurst();
};

void BuildLineSpaceEffect(Node& root);

/// Where a light dropping at world x lands: there, unless it would fall within 0.2 of a light that already has, in
/// which case a random step of 0.4 to 0.8 to either side, kept within the screen.
float SpreadLightX(float x, const std::vector<float>& taken);

}  // namespace lumi
