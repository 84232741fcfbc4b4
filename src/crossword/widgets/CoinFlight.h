#pragma once

#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"

// The one curve on which coins, props and experience fly to their counters.

namespace lumi {

/// A copy of the template at a world position.
Node& NewFlyer(const Template& build, const NodeRef& parent, Vector2 position, float scale = 1);

/// Flies the node to `to` on an arc that leaves `from` upright and arrives level.
Tween FlyOnArc(const NodeRef& node, Space space, Vector2 from, Vector2 to, float duration);

/// A random offset of whole units, from -`reach` up to `reach` - 1 each way.
Vector2 RandomScatter(int reach);

/// What ends a flight: the chime, and the flyer goes.
void LandFlyer(Node& flyer);

}  // namespace lumi
