/*
 * Checks the letter wheel's rules as plain functions: stored letter orders, wheel size by letter
 * count, and the selection that a swipe builds up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "crossword/wheel/WheelRules.h"
#include "engine/platform/Random.h"

namespace lumi::WheelRules {
namespace {

using testing::ElementsAre;

TEST(WheelOrder, OnlyAPermutationOfTheRightLengthIsKept) {
    EXPECT_THAT(*ParseOrder("2|0|1", 3), ElementsAre(2, 0, 1));
    // Rejected in turn for length, a non-number, a repeat, an index past 2, no text, a trailing
    // separator, a negative index and a space.
    for (const std::string_view bad : {"1|0", "2|x|0", "0|0|1", "0|1|3", "", "0|1|2|", "-1|0|1", "1 |0|2"}) {
        EXPECT_FALSE(ParseOrder(bad, 3)) << bad;
    }
    EXPECT_EQ(OrderText({2, 0, 1}), "2|0|1");
}

TEST(WheelOrder, ANewOrderAlwaysMovesALetterAndTinyWheelsStayPut) {
    Random random(4);
    for (int i = 0; i < 30; ++i) {
        // Without a current order, the natural one is the order to avoid.
        const std::vector<int> order = NewOrder(nullptr, 3, random);
        EXPECT_NE(order, (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(ParseOrder(OrderText(order), 3));
    }
    const std::vector<int> two{0, 1};
    EXPECT_THAT(NewOrder(&two, 2, random), ElementsAre(1, 0));
    EXPECT_THAT(NewOrder(nullptr, 1, random), ElementsAre(0));
    EXPECT_TRUE(NewOrder(nullptr, 0, random).empty());
}

TEST(WheelShape, GrowsWithTheLettersUpToEight) {
    EXPECT_FLOAT_EQ(ShapeFor(3).radius, 215);
    EXPECT_FLOAT_EQ(ShapeFor(3).scale, 1);
    // Five is two letters over three: 215 + 2 × 8.6 and 1 - 2 × 0.06. Ten letters get the values
    // of eight.
    EXPECT_NEAR(ShapeFor(5).radius, 232.2f, 1e-3);
    EXPECT_NEAR(ShapeFor(5).scale, 0.88f, 1e-5);
    EXPECT_FLOAT_EQ(ShapeFor(10).radius, 258);
    EXPECT_FLOAT_EQ(ShapeFor(10).scale, 0.7f);
    EXPECT_NEAR(SlotPosition(0, 3, 215).y, 215, 1e-3);
    // Slot 0 is at the top and the numbers run anticlockwise, so slot 1 has a negative x.
    EXPECT_NEAR(SlotPosition(1, 3, 215).x, -215 * std::sqrt(3.0f) / 2, 1e-3);
}

TEST(WheelSwipe, BacktracksOnlyToTheLetterBeforeTheLast) {
    Selection selection;
    EXPECT_EQ(selection.Touch(0), Selection::Change::Added);
    EXPECT_EQ(selection.Touch(0), Selection::Change::None);
    selection.Touch(3);
    selection.Touch(5);
    // Slot 0 is selected but not next to last, so nothing changes; 3 is, and touching it drops 5.
    EXPECT_EQ(selection.Touch(0), Selection::Change::None);
    EXPECT_EQ(selection.Touch(3), Selection::Change::Removed);
    EXPECT_THAT(selection.Slots(), ElementsAre(0, 3));
    EXPECT_EQ(GetNearestPosition({1, 0}, std::vector<Vector2>{{0, 0}, {2, 0}}), 0) << "ties go to the lower index";
    EXPECT_EQ(GetNearestPosition({1, 0}, {}), -1);
    const std::vector<Vector2> slots{{0, 2}, {2, 0}};
    // The slots lie 2 from the centre and √8 apart, so the radius is about 1.414, inner 1.246 and
    // outer 2.910.
    const Ring ring = RingFor(slots, {0, 0}, {});
    EXPECT_NEAR(ring.radius, std::sqrt(8.0f) / 2, 1e-5);
    EXPECT_NEAR(ring.inner, 2 - 1.6f * ring.radius / 3, 1e-5);
    EXPECT_NEAR(ring.outer, ring.radius + ring.inner + 0.25f, 1e-5);
}

}  // namespace
}  // namespace lumi::WheelRules
