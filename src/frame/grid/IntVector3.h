/*
 * Extends the two-number cell with z. Division, hashing and the comparison with a flat cell go
 * through `IntVector2`, so a change there reaches this type as well.
 */
#pragma once

#include "frame/grid/IntVector2.h"

namespace lumi {

/// A cell with a third number.
struct IntVector3 {
    int x = 0;
    int y = 0;
    int z = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const IntVector3 zero, one, left, right, up, down, forward, back;

    constexpr IntVector3() = default;
    constexpr IntVector3(int x, int y, int z) : x(x), y(y), z(z) {}
    constexpr IntVector3(IntVector2 v, int z) : x(v.x), y(v.y), z(z) {}

    /// Reads two or three numbers. Any other count gives (0, 0, 0), and a piece that is no number gives nothing.
    static std::optional<IntVector3> Parse(std::string_view shortString);
    std::string ToShortString() const;
    std::string ToString() const;

    IntVector2 GetIntVector2() const { return {x, y}; }
    // Compares x and y only; z plays no part.
    bool IsInClude(IntVector2 v) const { return GetIntVector2() == v; }
    bool IsNatural() const { return x >= 0 && y >= 0 && z >= 0; }
    // With sides 4 and 5, cell (1, 2, 3) gives (1 * 4 + 2) * 5 + 3 = 33. Indexes are distinct only
    // while y stays below `sideX` and z below `sideY`, none being negative.
    int Index(int sideX, int sideY) const { return (x * sideX + y) * sideY + z; }
    float GetMagnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
    // The unsigned factor makes large products wrap instead of overflowing a signed int.
    int GetHashCode() const { return static_cast<int>(GetIntVector2().GetHashCode() * 65535u + z); }

    bool operator==(const IntVector3&) const = default;
    IntVector3 operator+(IntVector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    IntVector3 operator-(IntVector3 v) const { return *this + -v; }
    IntVector3 operator-() const { return *this * -1; }
    IntVector3 operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    friend IntVector3 operator*(int factor, IntVector3 v) { return v * factor; }
    /// A divisor of 0 gives (0, 0, 0).
    IntVector3 operator/(int divisor) const { return {GetIntVector2() / divisor, divisor ? z / divisor : 0}; }
};

inline constexpr IntVector3 IntVector3::zero{0, 0, 0}, IntVector3::one{1, 1, 1};
inline constexpr IntVector3 IntVector3::left{-1, 0, 0}, IntVector3::right{1, 0, 0};
inline constexpr IntVector3 IntVector3::up{0, 1, 0}, IntVector3::down{0, -1, 0};
inline constexpr IntVector3 IntVector3::forward{0, 0, 1}, IntVector3::back{0, 0, -1};

}  // namespace lumi

template <>
struct std::hash<lumi::IntVector3> {
    // Going through unsigned keeps a negative hash code from being sign-extended when `size_t` is
    // wider.
    std::size_t operator()(lumi::IntVector3 v) const { return static_cast<unsigned>(v.GetHashCode()); }
};
