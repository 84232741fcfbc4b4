#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace lumi {

/// A cell of a letter grid. Cells are ordered by y, then by x.
struct IntVector2 {
    int x = 0;
    int y = 0;

    static const IntVector2 zero, one, left, right, up, down;

    constexpr IntVector2() = default;
    constexpr IntVector2(int x, int y) : x(x), y(y) {}
    explicit IntVector2(Vector2 v) : x(RoundToInt(v.x)), y(RoundToInt(v.y)) {}

    /// Reads the short text. A third number is ignored, any other count gives (0, 0), and a piece that is no number
    /// gives nothing.
    static std::optional<IntVector2> Parse(std::string_view shortString);
    /// "3,4".
    std::string ToShortString() const;
    /// "(3, 4)".
    std::string ToString() const;
    Vector2 ToVector2() const { return {x, y}; }

    void Set(int newX, int newY) { *this = {newX, newY}; }
    IntVector2 GetChange() const { return {y, x}; }
    bool IsNatural() const { return x >= 0 && y >= 0; }
    int Index(int side) const { return x * side + y; }
    float GetMagnitude() const { return glm::length(ToVector2()); }
    /// Whether `v` lies in a grid of this size; with `include` its far edges count too.
    bool CheckInRange(IntVector2 v, bool include) const {
        return v.IsNatural() && (include ? v.x <= x && v.y <= y : v.x < x && v.y < y);
    }
    int CompareTo(IntVector2 v) const { return (*this > v) - (*this < v); }
    int GetHashCode() const { return static_cast<int>(y + x * 65535u); }

    bool operator==(const IntVector2&) const = default;
    std::strong_ordering operator<=>(const IntVector2& v) const { return y != v.y ? y <=> v.y : x <=> v.x; }
    IntVector2 operator+(IntVector2 v) const { return {x + v.x, y + v.y}; }
    IntVector2 operator-(IntVector2 v) const { return {x - v.x, y - v.y}; }
    IntVector2 operator-() const { return {-x, -y}; }
    IntVector2& operator+=(IntVector2 v) { return *this = *this + v; }
    IntVector2 operator*(int factor) const { return {x * factor, y * factor}; }
    friend IntVector2 operator*(int factor, IntVector2 v) { return v * factor; }
    /// A divisor of 0 gives (0, 0).
    IntVector2 operator/(int divisor) const { return divisor ? IntVector2(x / divisor, y / divisor) : IntVector2(); }
};

inline constexpr IntVector2 IntVector2::zero{0, 0}, IntVector2::one{1, 1};
inline constexpr IntVector2 IntVector2::left{-1, 0}, IntVector2::right{1, 0};
inline constexpr IntVector2 IntVector2::up{0, 1}, IntVector2::down{0, -1};

}  // namespace lumi

template <>
struct std::hash<lumi::IntVector2> {
    std::size_t operator()(lumi::IntVector2 v) const { return static_cast<unsigned>(v.GetHashCode()); }
};
