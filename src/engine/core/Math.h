#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace lumi {

/// The game is flat, so every position, size and scale has two components. y points up.
using Vector2 = glm::vec2;

/// The nearest integer; halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// From `from` to `to` by `t`, which is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

/// The unit vector at an angle, counted counter-clockwise from the x axis.
inline Vector2 DirectionAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

inline float AngleOf(Vector2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// An upright rectangle, from its lower-left to its upper-right corner.
struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    static Rect Around(Vector2 center, Vector2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    /// The point at a share of the width and height.
    Vector2 At(Vector2 share) const { return min + Size() * share; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A map from one plane to another: where the two axes and the origin land.
struct Affine {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin{0};

    Vector2 operator()(Vector2 point) const { return origin + x * point.x + y * point.y; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// A map that has collapsed has no inverse; it gives one that sends everything to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace lumi
