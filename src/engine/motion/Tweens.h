#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

// The ready-made tweens. Each reads its start value when it begins, not when it is made.

namespace lumi {

/// Which of a node's positions a move is given in.
enum class Space { World, Local, Anchored };

/// Any number, vector or colour, through two functions that are called only while `target` exists.
template <class T, class Getter, class Setter>
Tween TweenTo(Ref<Object> target, Getter get, Setter set, T to, float duration) {
    return Tween(std::move(target), duration, [=] {
        const T from = get();
        return [=](float t) { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); };
    });
}

/// Hands `show` the numbers from `from` to `to`; ends with the callback's owner.
Tween TweenValue(float from, float to, float duration, Callback<void(float)> show);

Tween MoveTo(const NodeRef& node, Space space, Vector2 to, float duration);
Tween MoveXTo(const NodeRef& node, Space space, float x, float duration);
Tween MoveYTo(const NodeRef& node, Space space, float y, float duration);
/// A relative move, which adds to other relative moves of the same node.
Tween MoveBy(const NodeRef& node, Vector2 offset, float duration, Space space = Space::Local);
/// Along a cubic Bézier curve from where the node is, at an even speed before easing.
Tween MoveOnCurve(const NodeRef& node, Space space, Vector2 control1, Vector2 control2, Vector2 to, float duration);
/// From where the node is through the points, on straight lines at an even speed before easing.
Tween MoveOnPath(const NodeRef& node, Space space, std::vector<Vector2> points, float duration);
/// In arcs of the given height over the straight way.
Tween JumpTo(const NodeRef& node, Space space, Vector2 to, float height, int jumps, float duration);

Tween ScaleTo(const NodeRef& node, Vector2 to, float duration);
Tween ScaleTo(const NodeRef& node, float to, float duration);
Tween ScaleXTo(const NodeRef& node, float x, float duration);
Tween ScaleYTo(const NodeRef& node, float y, float duration);
/// Of the size delta.
Tween SizeTo(const NodeRef& node, Vector2 to, float duration);

/// Through every degree between the two angles, so that 0 to 360 is a full turn.
Tween RotateTo(const NodeRef& node, float degrees, float duration);
/// The shorter way round.
Tween TurnTo(const NodeRef& node, float degrees, float duration);
/// About the vertical axis, as a card flips.
Tween FlipTo(const NodeRef& node, float degrees, float duration);

/// Shakes that fade out and end where they began; `vibrato` is swings a second.
Tween ShakePosition(const NodeRef& node, float duration, Vector2 strength, int vibrato = 10);
Tween ShakeScale(const NodeRef& node, float duration, float strength, int vibrato = 10);
Tween ShakeRotation(const NodeRef& node, float duration, float degrees, int vibrato = 10);

Tween FadeTo(const Ref<Graphic>& graphic, float alpha, float duration);
Tween FadeTo(const Ref<CanvasGroup>& group, float alpha, float duration);
Tween ColorTo(const Ref<Graphic>& graphic, Color to, float duration);

}  // namespace lumi
