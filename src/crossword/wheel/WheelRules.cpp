/*
 * Holds the wheel's geometry, the stored form of its letter order and the rules of a swipe, apart
 * from any scene object. ShapeFor and SlotPosition place the letters, and RingFor derives from
 * those places the zone in which a finger takes one. An order is a permutation of slot numbers,
 * which OrderText writes and ParseOrder checks on the way back.
 */
#include "crossword/wheel/WheelRules.h"

#include <algorithm>
#include <charconv>
#include <numbers>

#include "engine/core/Strings.h"
#include "engine/platform/Random.h"

namespace lumi::WheelRules {
namespace {

constexpr float MinRadius = 215, MaxRadius = 258;
constexpr float MaxScale = 1, MinScale = 0.7f;

}  // namespace

Shape ShapeFor(int letters) {
    // Runs from 0 at three letters to 1 at eight and is held there beyond. Five letters give 0.4,
    // so a radius of 232.2 and a scale of 0.88.
    const float t = std::clamp(static_cast<float>(letters - 3) / 5, 0.0f, 1.0f);
    return {MinRadius + (MaxRadius - MinRadius) * t, MaxScale + (MinScale - MaxScale) * t};
}

Vector2 SlotPosition(int slot, int letters, float radius) {
    // Slot 0 is at the top and the rest follow counterclockwise, with y pointing up. Of four
    // slots, slot 1 is at 180 degrees, on the left. The max avoids a division by zero.
    const float degrees = 90 + static_cast<float>(slot) * 360 / static_cast<float>(std::max(letters, 1));
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return radius * Vector2(std::cos(radians), std::sin(radians));
}

std::optional<std::vector<int>> ParseOrder(std::string_view text, int letters) {
    const std::vector<std::string> parts = Split(text, '|');
    if (std::ssize(parts) != letters || letters == 0) return std::nullopt;
    std::vector<int> order;
    for (const std::string& part : parts) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        order.push_back(value);
    }
    // Sorted, a valid order reads 0, 1, 2 and so on, so "2|0|1" passes and "0|0|1" fails at its
    // second entry.
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    for (int i = 0; i < letters; ++i) {
        if (sorted[i] != i) return std::nullopt;
    }
    return order;
}

std::string OrderText(const std::vector<int>& order) {
    std::string text;
    for (const int slot : order) {
        if (!text.empty()) text += '|';
        text += std::to_string(slot);
    }
    return text;
}

std::vector<int> NewOrder(const std::vector<int>* old, int letters, Random& random) {
    std::vector<int> order;
    if (old && std::ssize(*old) == letters) {
        order = *old;
    } else {
        for (int i = 0; i < letters; ++i) order.push_back(i);
    }
    // Fewer than two letters have no other order, and the loop below would never end.
    if (letters < 2) return order;
    const std::vector<int> before = order;
    while (order == before) random.Shuffle(order);
    return order;
}

int GetNearestPosition(Vector2 point, std::span<const Vector2> letters) {
    int nearest = -1;
    float best = 0;
    for (int i = 0; i < std::ssize(letters); ++i) {
        const float distance = glm::distance(point, letters[i]);
        if (nearest == -1 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

// With neighbours 3 apart and 2 from the centre, radius is 1.5, inner is 2 - 0.8 = 1.2 and outer
// is 2.95. Fewer than two letters leave no gap to measure, so the old ring is kept.
Ring RingFor(std::span<const Vector2> letters, Vector2 centre, Ring old) {
    if (letters.size() < 2) return old;
    Ring ring;
    ring.radius = glm::distance(letters[0], letters[1]) / 2;
    ring.inner = glm::distance(letters[0], centre) - 1.6f * ring.radius / 3;
    ring.outer = ring.radius + ring.inner + 0.25f;
    return ring;
}

Selection::Change Selection::Touch(int slot) {
    // Tested before the general search, which would also find this slot and report no change.
    // After 0, 1, 2, touching 1 removes 2, touching 0 does nothing and touching 3 adds it.
    if (m_Slots.size() >= 2 && m_Slots[m_Slots.size() - 2] == slot) {
        m_Slots.pop_back();
        return Change::Removed;
    }
    if (std::ranges::find(m_Slots, slot) != m_Slots.end()) return Change::None;
    m_Slots.push_back(slot);
    return Change::Added;
}

}  // namespace lumi::WheelRules
