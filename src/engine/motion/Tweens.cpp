/*
 * Builds tweens in two stages: one function runs as the tween begins and reads where its target
 * stands, and the function it returns turns a progress `t` into a value and writes it back. Moves,
 * turns and shakes go through `Animate`, single coordinates through `AnimateAxis` on top of it,
 * and whole properties through `TweenProperty` and `TweenTo`. Two tweens that write the same whole
 * property overwrite each other, while `MoveBy` adds its steps to what it finds and the axis
 * tweens leave the other coordinate alone.
 */
#include "engine/motion/Tweens.h"

#include <numbers>

#include "engine/motion/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace lumi {
namespace {

// The number of straight pieces that stand in for a curve, which makes one point more than this.
constexpr int kCurveSamples = 24;

Vector2 PositionIn(const Node& node, Space space) {
    if (space == Space::World) return node.Position();
    return space == Space::Local ? node.LocalPosition() : node.AnchoredPosition();
}

void SetPositionIn(Node& node, Space space, Vector2 position) {
    if (space == Space::World) return node.SetPosition(position);
    space == Space::Local ? node.SetLocalPosition(position) : node.SetAnchoredPosition(position);
}

/// `begin` gets the node and gives the function that shows a progress. Both run only while the node exists.
template <class Begin>
Tween Animate(const NodeRef& node, float duration, Begin begin) {
    // The node is also the tween's own target, which is why a plain pointer is enough in the
    // capture.
    return Tween(node.Get(), duration, [target = node.Get(), begin] { return begin(*target); });
}

/// One coordinate of a vector, which leaves the other free for another tween.
template <class Getter, class Setter>
Tween AnimateAxis(const NodeRef& node, int axis, float to, float duration, Getter get, Setter set) {
    return Animate(node, duration, [=](Node& target) {
        // `from` is read once, as the tween begins; the vector itself is read again at each step.
        // With x going from 10 to 30, a `t` of 0.5 writes x = 20 beside whatever y another tween
        // has just set.
        return [=, &target, from = std::invoke(get, target)[axis]](float t) {
            Vector2 value = std::invoke(get, target);
            value[axis] = std::lerp(from, to, t);
            std::invoke(set, target, value);
        };
    });
}

Tween MoveAxisTo(const NodeRef& node, Space space, int axis, float to, float duration) {
    return AnimateAxis(
        node, axis, to, duration, [=](const Node& target) { return PositionIn(target, space); },
        [=](Node& target, Vector2 position) { SetPositionIn(target, space, position); });
}

Tween ScaleAxisTo(const NodeRef& node, int axis, float to, float duration) {
    return AnimateAxis(node, axis, to, duration, &Node::LocalScale,
                       [](Node& target, Vector2 scale) { target.SetLocalScale(scale); });
}

/// Moves the node along straight lines through the points, at an even speed.
auto Follow(Node& node, Space space, std::vector<Vector2> points) {
    // The length of the way up to each point: (0,0), (3,4), (3,10) give 0, 5, 11. A `t` of 0.5 is
    // then 5.5 along, in the second piece.
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    }
    return [&node, space, points = std::move(points), distances = std::move(distances)](float t) {
        // A progress below 0 stays at the start. Without this the search could find index 0, and
        // `next - 1` would wrap round.
        const float distance = std::max(0.0f, t) * distances.back();
        // The first point farther than `distance`, so the piece that ends there has a length above
        // zero and the division below is sound even when points repeat.
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        // Reached at the end, beyond it, and on a way of no length.
        if (next >= points.size()) return SetPositionIn(node, space, points.back());
        const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        SetPositionIn(node, space, Lerp(points[next - 1], points[next], share));
    };
}

/// Hands `show` a swing between -1 and 1 that dies away.
template <class Begin>
Tween Shake(const NodeRef& node, float duration, int vibrato, Begin begin) {
    // Each swing is half a sine wave. 0.5 seconds at 10 a second make 5 swings; at least two are
    // made, so that the shake goes to both sides.
    const float swings = std::max(2.0f, std::round(duration * static_cast<float>(vibrato)));
    const auto swinging = [=](Node& target) {
        return [swings, show = begin(target)](float t) {
            // The factor `1 - t` shrinks the swings and is 0 at the end, which puts the target
            // back exactly at rest. Of 5 swings the first is at its middle at `t` = 0.1, where it
            // shows 0.9.
            show(std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t));
        };
    };
    // Even progress keeps the swings evenly spaced; the formula above already does the fading.
    return Animate(node, duration, swinging).SetEase(Ease::Linear);
}

template <class Target, class T>
Tween TweenProperty(const Ref<Target>& target, T (Target::*get)() const, void (Target::*set)(T), T to, float duration) {
    Target* object = target.Get();
    return TweenTo(
        object, [=] { return (object->*get)(); }, [=](T value) { (object->*set)(value); }, to, duration);
}

}  // namespace

Tween TweenValue(float from, float to, float duration, Callback<void(float)> show) {
    // Taken in a statement of its own because `show` is moved away in the call below.
    const Ref<Object> owner = Tweener::OwnerOr(show.Owner());
    return TweenTo(
        owner, [=] { return from; }, std::move(show), to, duration);
}

Tween MoveTo(const NodeRef& node, Space space, Vector2 to, float duration) {
    // With no jumps the arc is 0 and a straight move is left. The ease set here replaces the
    // linear one from `JumpTo`.
    return JumpTo(node, space, to, 0, 0, duration).SetEase(Ease::OutQuad);
}

Tween MoveXTo(const NodeRef& node, Space space, float x, float duration) {
    return MoveAxisTo(node, space, 0, x, duration);
}

Tween MoveYTo(const NodeRef& node, Space space, float y, float duration) {
    return MoveAxisTo(node, space, 1, y, duration);
}

Tween MoveBy(const NodeRef& node, Vector2 offset, float duration, Space space) {
    return Animate(node, duration, [=](Node& target) {
        return [=, &target, done = 0.0f](float t) mutable {
            // Adds only the progress made since the last step: for an offset of 10, going from 0.3
            // to 0.5 adds 2. This lets other moves change the position in between, and the steps
            // sum to the whole offset when `t` reaches 1.
            SetPositionIn(target, space, PositionIn(target, space) + offset * (t - std::exchange(done, t)));
        };
    });
}

Tween MoveOnCurve(const NodeRef& node, Space space, Vector2 control1, Vector2 control2, Vector2 to, float duration) {
    return Animate(node, duration, [=](Node& target) {
        const Vector2 from = PositionIn(target, space);
        std::vector<Vector2> points;
        // Equal steps of `t` are not equal distances on a curve, so the points only give its shape
        // and `Follow` sets the speed. The first is exactly `from` and the last exactly `to`.
        for (int i = 0; i <= kCurveSamples; ++i) {
            const float t = static_cast<float>(i) / kCurveSamples;
            const float u = 1 - t;
            points.push_back(u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * to);
        }
        return Follow(target, space, std::move(points));
    });
}

Tween MoveOnPath(const NodeRef& node, Space space, std::vector<Vector2> points, float duration) {
    return Animate(node, duration, [space, points = std::move(points)](Node& target) {
        // The start goes into a copy, which keeps the captured points as they were given. With no
        // points the path is the start alone and the node stays there.
        auto path = points;
        path.insert(path.begin(), PositionIn(target, space));
        return Follow(target, space, std::move(path));
    });
}

Tween JumpTo(const NodeRef& node, Space space, Vector2 to, float height, int jumps, float duration) {
    const auto jumping = [=](Node& target) {
        return [=, &target, from = PositionIn(target, space)](float t) {
            // How far the current jump has come, from 0 to 1. It is 0 again at each landing and at
            // the end, as `jumps` is whole.
            const float arc = glm::fract(t * static_cast<float>(jumps));
            // `4 * arc * (1 - arc)` is a parabola that peaks at 1 halfway. With 2 jumps the node
            // is at full height at `t` = 0.25 and back on the straight way at 0.5.
            SetPositionIn(target, space, glm::mix(from, to, t) + Vector2(0, 4 * height * arc * (1 - arc)));
        };
    };
    return Animate(node, duration, jumping).SetEase(Ease::Linear);
}

Tween ScaleTo(const NodeRef& node, Vector2 to, float duration) {
    return TweenProperty<Node, Vector2>(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween ScaleTo(const NodeRef& node, float to, float duration) {
    return ScaleTo(node, Vector2(to), duration);
}

Tween ScaleXTo(const NodeRef& node, float x, float duration) {
    return ScaleAxisTo(node, 0, x, duration);
}

Tween ScaleYTo(const NodeRef& node, float y, float duration) {
    return ScaleAxisTo(node, 1, y, duration);
}

Tween SizeTo(const NodeRef& node, Vector2 to, float duration) {
    return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, duration);
}

// The angles are taken as plain numbers: from 350 to 10 the node turns back through 340 degrees,
// where `TurnTo` goes 20 forward.
Tween RotateTo(const NodeRef& node, float degrees, float duration) {
    return TweenProperty(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween TurnTo(const NodeRef& node, float degrees, float duration) {
    return Animate(node, duration, [=](Node& target) {
        // Brings the difference into -180 to 180: from 350 to 10 it is -340, which becomes 20.
        const float turn = std::remainder(degrees - target.Rotation(), 360.0f);
        // Counts back from the goal, so the rotation ends as exactly `degrees`. In the example it
        // runs from -10, the same direction as 350, to 10.
        return [=, &target](float t) { target.SetRotation(degrees - turn * (1 - t)); };
    });
}

Tween FlipTo(const NodeRef& node, float degrees, float duration) {
    // Only coordinate 1 of the tilt changes.
    return AnimateAxis(node, 1, degrees, duration, &Node::Tilt, &Node::SetTilt);
}

Tween ShakePosition(const NodeRef& node, float duration, Vector2 strength, int vibrato) {
    return Shake(node, duration, vibrato, [=](Node& target) {
        // Each step writes the resting position plus the swing, so other changes to the anchored
        // position during the shake are overwritten.
        return [=, &target, rest = target.AnchoredPosition()](float swing) {
            target.SetAnchoredPosition(rest + strength * swing);
        };
    });
}

Tween ShakeScale(const NodeRef& node, float duration, float strength, int vibrato) {
    return Shake(node, duration, vibrato, [=](Node& target) {
        return [=, &target, rest = target.LocalScale()](float swing) {
            // The height changes by half as much and the other way: a strength of 0.2 at full
            // swing adds 0.2 to x and takes 0.1 from y.
            target.SetLocalScale(rest + Vector2(strength, -strength / 2) * swing);
        };
    });
}

Tween ShakeRotation(const NodeRef& node, float duration, float degrees, int vibrato) {
    return Shake(node, duration, vibrato, [=](Node& target) {
        return [=, &target, rest = target.Rotation()](float swing) { target.SetRotation(rest + degrees * swing); };
    });
}

Tween FadeTo(const Ref<Graphic>& graphic, float alpha, float duration) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween FadeTo(const Ref<CanvasGroup>& group, float alpha, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

// Each step sets the whole colour, so two of these on one graphic do not mix.
Tween ColorTo(const Ref<Graphic>& graphic, Color to, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

}  // namespace lumi
