#pragma once

#include "engine/scene/Placed.h"
#include "engine/ui/ParticleSystem.h"
#include "skin/Theme.h"

// The particle effects that all screens share. `SetColor` tints one, and `Settings()` changes anything else.

namespace lumi::skin {

/// Whether an effect waits for `Play`, or plays each time its node is shown.
enum class Starts { OnPlay, OnShow };

/// Sparks that fly out once, to about `reach`.
Placed<ParticleSystem> SparkleBurst(const NodeRef& parent, std::string name, float reach = 160,
                                    Starts starts = Starts::OnPlay);
/// Stars that come and go all over the node's rectangle; give it a size.
Placed<ParticleSystem> Twinkle(const NodeRef& parent, std::string name, Starts starts = Starts::OnShow);
/// Coloured paper that is thrown up once and flutters down across most of the screen.
Placed<ParticleSystem> Confetti(const NodeRef& parent, std::string name, Starts starts = Starts::OnPlay);
/// Rays that swell and fade once, as a gift opens.
Placed<ParticleSystem> Flash(const NodeRef& parent, std::string name, float size = 520, Starts starts = Starts::OnPlay);
/// Sparks left behind wherever the node goes.
Placed<ParticleSystem> Trail(const NodeRef& parent, std::string name, Starts starts = Starts::OnShow);
/// A glow with slowly turning rays, to stand behind a prize.
Placed<Node> Halo(const NodeRef& parent, std::string name, float size = 520, Color color = kGold);

}  // namespace lumi::skin
