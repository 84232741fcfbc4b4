/*
 * Checks how many particles a burst and a trail give, and that a trail's particles stay where they
 * were made.
 */
#include "engine/ui/ParticleSystem.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstPlaysOnceEachTimeItIsShownAndSaysWhenItIsOver) {
    const auto burst = Make<ParticleSystem>(canvas, "Burst", ParticleSettings{.burst = 12, .lifetime = 0.5f});
    int stops = 0;
    burst->onStopped.Add({&*burst, [&] { ++stops; }});
    burst->Play();
    Frame();
    EXPECT_EQ(burst->ParticleCount(), 12);
    Wait(1);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(stops, 1);

    burst->SetActive(false);
    burst->SetActive(true);
    Frame();
    EXPECT_EQ(burst->ParticleCount(), 12);
}

TEST_F(ParticleTest, ATrailStaysBehindItsNode) {
    const auto trail =
        Make<ParticleSystem>(canvas, "Trail", ParticleSettings{.trailSpacing = 10, .size = 2, .worldSpace = true});
    Wait(0.5f);
    EXPECT_EQ(trail->ParticleCount(), 0);
    trail.At(100, 0);
    Frame();
    // Moving 100 at a spacing of 10 leaves 10 particles.
    EXPECT_EQ(trail->ParticleCount(), 10);

    trail->Stop();
    trail.At(300, 0);
    Frame();
    // The particles lie between 0 and 100 in the world, which is -300 to -200 seen from the node
    // at 300: -250 give or take 50, plus 1 for half their size.
    for (const Vertex& vertex : trail->CurrentMesh(nullptr, 1, 1).vertices) EXPECT_NEAR(vertex.position.x, -250, 52);
}

}  // namespace
}  // namespace lumi
