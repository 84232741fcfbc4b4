#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>
#include <utility>

namespace lumi::content {

/// Seeded draws that give the same values with every compiler. The standard fixes the engine's output but not that of
/// its distributions or of `std::shuffle`, so those are done here.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_Engine(seed) {}

    /// One stream for each name and index, so that changing one item leaves the others as they were.
    explicit Random(std::string_view name, std::uint64_t index = 0) : m_Engine(Hash(name) + index) {}

    /// From 0 up to, but not including, `count`.
    std::size_t Below(std::size_t count) { return m_Engine() % count; }

    /// From `low` to `high`, both included.
    int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }

    /// From 0 up to, but not including, 1.
    double Unit() { return static_cast<double>(m_Engine() >> 11) * 0x1p-53; }

    double Real(double low, double high) { return low + (high - low) * Unit(); }

    bool Chance(double probability) { return Unit() < probability; }

    template <class Items>
    const auto& Pick(const Items& items) {
        return items[Below(std::size(items))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t left = std::size(items); left > 1; --left) {
            std::swap(items[left - 1], items[Below(left)]);
        }
    }

private:
    /// FNV-1a; `std::hash` differs between libraries.
    static std::uint64_t Hash(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const unsigned char byte : text) {
            hash = (hash ^ byte) * 0x100000001b3;
        }
        return hash;
    }

    std::mt19937_64 m_Engine;
};

}  // namespace lumi::content
