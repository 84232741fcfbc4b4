#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lumi {

class Random;

namespace WheelRules {

/// The circle and letter size of a wheel of n letters: 215 and 1 for three letters, 258 and 0.7 for eight or more.
struct Shape {
    float radius = 0;
    float scale = 1;
};
Shape ShapeFor(int letters);
/// Slot k of n lies at 90° + k × 360° / n, counter-clockwise from the top.
Vector2 SlotPosition(int slot, int letters, float radius);

/// A stored order: n numbers joined by "|" that place each of 0 .. n - 1 once. Nothing for any other text.
std::optional<std::vector<int>> ParseOrder(std::string_view text, int letters);
std::string OrderText(const std::vector<int>& order);
/// A shuffle of `old` (of the identity when there is none) that differs from it somewhere. With fewer than two
/// letters no such order exists, and the identity is kept.
std::vector<int> NewOrder(const std::vector<int>* old, int letters, Random& random);

/// The index of the nearest point; the lower index on a tie; -1 for none.
int GetNearestPosition(Vector2 point, std::span<const Vector2> letters);

/// Where a letter is taken: within `radius` of it and in the ring between `inner` and `outer` from the centre.
struct Ring {
    float radius = 0.35f;
    float inner = 0;
    float outer = 1.7f;
};
/// From the first two slots, which are neighbours; fewer than two keep `old`.
Ring RingFor(std::span<const Vector2> letters, Vector2 centre, Ring old);

/// The slots a swipe has taken, in order, with the backtrack to the one before the last.
class Selection {
public:
    enum class Change { None, Added, Removed };

    /// The finger is over slot `slot`, inside the ring.
    Change Touch(int slot);
    void Clear() { m_Slots.clear(); }
    const std::vector<int>& Slots() const { return m_Slots; }

private:
    std::vector<int> m_Slots;
};

}  // namespace WheelRules
}  // namespace lumi
