/*
 * Checks the layout arithmetic of the map list through plain functions, with no scene or game.
 */
#include <gtest/gtest.h>

#include "economy/explore/ExploreMap.h"

namespace lumi::ExploreMap {
namespace {

TEST(ExploreMapTest, TheListStartsAtTheRowOfTheUnlockedScenery) {
    struct Case {
        int rows;
        int scenery;
        int start;
    };
    // Five sceneries share a row, so scenery 6 is in row 1. The start stops four rows before the
    // end: 400 is in row 79 but starts at 76, and three rows start at 0.
    const Case cases[] = {{80, 1, 0},    {80, 5, 0}, {80, 6, 1}, {80, 385, 76}, {80, 386, 76},
                          {80, 400, 76}, {80, 0, 0}, {3, 15, 0}, {1, 1, 0}};
    for (const Case& test : cases) {
        EXPECT_EQ(StartRow(test.rows, test.scenery), test.start) << test.rows << " " << test.scenery;
    }
    EXPECT_EQ(RowCount(400), 80);
    EXPECT_EQ(RowCount(401), 81);
}

TEST(ExploreMapTest, TitlesHeightsAndLetters) {
    EXPECT_EQ(RowTitle(1, 45, 5), "Levels 1-45");
    EXPECT_EQ(RowTitle(6362, 0, 1), "Levels 6362+");
    EXPECT_EQ(GroupHeight(9), 570);
    EXPECT_EQ(GroupHeight(8), 380);
    EXPECT_EQ(GroupHeight(0), 0);
    EXPECT_NEAR(LetterPosition(0, 4).x, 0, 1e-4);
    EXPECT_NEAR(LetterPosition(0, 4).y, 58, 1e-4);
    // Four letters stand a quarter turn apart at radius 58, the second to the left of the first.
    EXPECT_NEAR(LetterPosition(1, 4).x, -58, 1e-4);
}

}  // namespace
}  // namespace lumi::ExploreMap
