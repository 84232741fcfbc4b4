#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace lumi {

/// Seeded draws that are the same on every machine, which the standard distributions are not.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);
    Random(Random&&) noexcept;
    Random& operator=(Random&&) noexcept;
    ~Random();

    /// A different one each time, for a real game.
    static std::uint64_t SystemSeed();

    /// From `low` up to, but not including, `high`; `low` when there is nothing between them.
    int Range(int low, int high);
    float Range(float low, float high);
    /// From 0 up to, but not including, 1.
    float Unit();

    /// Throws when there are no items.
    template <class Items>
    const auto& Pick(const Items& items) {
        return *std::next(std::begin(items), Index(std::size(items)));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[Index(left)], items[left - 1]);
    }

private:
    struct Engine;  // Keeps <random> out of every file that draws a number.

    std::size_t Index(std::size_t count);

    std::unique_ptr<Engine> m_Engine;
};

/// The run's random source: `Rng().Range(0, 100)`.
Random& Rng();

}  // namespace lumi
