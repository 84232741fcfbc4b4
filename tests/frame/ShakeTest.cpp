/*
 * Samples a sideways shake in steps of 2 ms until its sequence ends, then checks how far it swung,
 * how long it lasts and that it stops exactly at its start.
 */
#include "frame/util/ExtensionMethod.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using ShakeTest = EngineTest;

TEST_F(ShakeTest, SwingsBothWaysAndEndsOnTimeWhereItBegan) {
    Node& node = SceneRoot().AddChild("Word");
    node.SetLocalPosition({100, 0});
    const Sequence shake = DoShakeLocalPosX(node, 0.64f, 40, 0.6f);
    EXPECT_NEAR(shake.Duration(), 0.64f, 1e-4);

    std::vector<float> places;
    while (shake.IsActive()) {
        Engine::Frame(0.002f);
        places.push_back(node.LocalPosition().x);
    }
    // The first swing reaches 100 + 40 = 140; the next is damped by 0.6 to 24, so it reaches 76.
    EXPECT_NEAR(std::ranges::max(places), 140, 0.5f);
    EXPECT_NEAR(std::ranges::min(places), 76, 0.5f);
    EXPECT_EQ(places.back(), 100);
}

}  // namespace
}  // namespace lumi
