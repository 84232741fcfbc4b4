#pragma once

#include <random>
#include <vector>

#include "sdk/local/LocalService.h"
#include "support/GameTest.h"

namespace lumi {

/// Random input for the whole game: taps (mostly on things that take them), drags, back keys, pauses, clock jumps
/// and waits, while the stand-in services fail, stall and answer late at random. The same seed makes the same moves.
class Monkey {
public:
    Monkey(GameTest& test, std::uint32_t seed);

    void Act();
    /// Every service answers again, at once.
    void Calm();

private:
    int Below(int bound) { return std::uniform_int_distribution<>(0, bound - 1)(m_Random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }
    Vector2 AnyPlace();
    void Tap();
    void Drag();
    void Pause();
    void JumpClock();
    void UpsetServices();

    GameTest& m_Test;
    std::mt19937 m_Random;
    std::vector<LocalService*> m_Services;
};

}  // namespace lumi
