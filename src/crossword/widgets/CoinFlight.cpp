/*
 * Gives every reward flight the same start, scatter, curve and landing, which the callers chain
 * into their own sequences.
 */
#include "crossword/widgets/CoinFlight.h"

#include "engine/platform/Random.h"
#include "frame/audio/AudioModule.h"

namespace lumi {

Tween FlyOnArc(const NodeRef& node, Space space, Vector2 from, Vector2 to, float duration) {
    const Vector2 third = (to - from) / 3.0f;
    // The first control point lies straight above or below the start, the second level with the
    // end: from (0, 0) to (300, 600) they are (0, 200) and (200, 600).
    return MoveOnCurve(node, space, {from.x, from.y + third.y}, {to.x - third.x, to.y}, to, duration);
}

Vector2 RandomScatter(int reach) {
    const int x = Rng().Range(-reach, reach);
    return Vector2(x, Rng().Range(-reach, reach));
}

void LandFlyer(Node& flyer) {
    PlaySound("coin_collect");
    flyer.Destroy();
}

Node& NewFlyer(const Template& build, const NodeRef& parent, Vector2 position, float scale) {
    Node& flyer = Instantiate(build, parent);
    flyer.SetPosition(position);
    flyer.SetLocalScale(scale);
    return flyer;
}

}  // namespace lumi
