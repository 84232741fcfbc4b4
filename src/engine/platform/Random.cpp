/*
 * Draws from a seeded Mersenne Twister by plain arithmetic, so equal seeds and equal calls give
 * equal numbers.
 */
#include "engine/platform/Random.h"

#include <random>
#include <stdexcept>

#include "engine/core/Run.h"

namespace lumi {

struct Random::Engine {
    std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : m_Engine(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
Random::~Random() = default;

std::uint64_t Random::SystemSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits, as the span from -2000000000 to 2000000000 does not fit an int.
    return static_cast<int>(low + static_cast<std::int64_t>(Index(std::int64_t{high} - low)));
}

float Random::Range(float low, float high) {
    return low + (high - low) * Unit();
}

float Random::Unit() {
    // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215 /
    // 16777216, just below 1.
    return static_cast<float>(m_Engine->next() >> 40) * 0x1p-24f;
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) throw std::out_of_range("There is nothing to draw from");
    return m_Engine->next() % count;
}

Random& Rng() {
    return Run::Get<Random>();
}

}  // namespace lumi
