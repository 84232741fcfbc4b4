/*
 * Drives a butterfly directly on the Canvas, without playing a level, through its flight to a
 * cell, a move to another cell and its last flight to the slider. Callbacks count arrivals, and
 * short waits place the checks before and after each landing. The second test destroys one in
 * flight and compares the number of live tweens with the count taken before it was made.
 */
#include "crossword/daily/DailyButterfly.h"
#include "crossword/daily/DailyViews.h"
#include "engine/ui/Animator.h"
#include "support/DailyPlayer.h"

namespace lumi {
namespace {

struct DailyButterflyTest : DailyTest {
    DailyButterfly& Make() { return Instantiate<DailyButterfly>(BuildDailyButterfly, Find("Canvas")); }
};

TEST_F(DailyButterflyTest, ItFacesItsCellFliesAtItsSpeedAndRestsThere) {
    OpenDaily();
    DailyButterfly& butterfly = Make();
    int arrivals = 0;
    IntVector2 arrivedAt{-1, -1};
    // The flight covers 2 units, from x 2.7 to x 0.7. It must still be under way after 0.4 seconds
    // and be over after 0.55, which bounds the speed between about 3.6 and 5 units a second.
    butterfly.FlyLetterCellAni({.V2Index = {2, 3}, .position = {0.7f, 1}, .mul = 0.8f}, {2.7f, 1},
                               {&butterfly, [&](DailyButterfly&, IntVector2 cell) {
                                    ++arrivals;
                                    arrivedAt = cell;
                                }});
    EXPECT_NEAR(butterfly.GetNode().Rotation(), 90, 0.01);
    EXPECT_EQ(butterfly.GetNode().LocalScale(), Vector2(0.8f));
    EXPECT_EQ(butterfly.ButterFlyAni->CurrentState(), "Fly");
    Wait(0.4);
    EXPECT_EQ(arrivals, 0);
    Wait(0.15);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(arrivedAt, IntVector2(2, 3));
    EXPECT_NEAR(glm::distance(butterfly.GetNode().Position(), Vector2(0.7f, 1)), 0, 1e-3);
    EXPECT_NEAR(butterfly.GetNode().Rotation(), 0, 0.01);
    EXPECT_EQ(butterfly.State(), DailyButterfly::FlyState::Stop);
    EXPECT_EQ(butterfly.ButterFlyAni->CurrentState(), "Stop");

    butterfly.ChangeLetterCellAni({.V2Index = {2, 4}, .position = {0.7f, 0.5f}, .mul = 0.8f});
    EXPECT_TRUE(butterfly.EqualsVector2({2, 4}));
    EXPECT_NEAR(glm::distance(butterfly.GetNode().Position(), Vector2(0.7f, 0.5f)), 0, 1e-4);

    int left = 0;
    // The Ref is taken while the node lives and tests false once the node is destroyed, which
    // shows that the butterfly removes itself.
    const Ref<Node> node = butterfly.GetNode();
    butterfly.FlyStarSliderAni({0, 4}, {&Find("Canvas"), [&](DailyButterfly&) { ++left; }});
    Wait(1.1);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(node);
}

TEST_F(DailyButterflyTest, OneDestroyedInFlightLeavesNothingRunning) {
    OpenDaily();
    const int before = CountLive().tweens;
    DailyButterfly& butterfly = Make();
    bool arrived = false;
    butterfly.FlyLetterCellAni({.position = {0, -2}}, {-2.7f, 1},
                               {&butterfly, [&](DailyButterfly&, IntVector2) { arrived = true; }});
    Wait(0.2);
    butterfly.GetNode().Destroy();
    // The path is about 4 units long, so an undisturbed flight would have ended well within this
    // wait.
    Wait(2);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(CountLive().tweens, before);
}

}  // namespace
}  // namespace lumi
