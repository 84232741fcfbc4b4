/*
 * Checks how grid vectors are read from text, ordered, rounded and divided.
 */
#include <gmock/gmock.h>

#include "frame/grid/IntVector3.h"

namespace lumi {
namespace {

TEST(IntVector, ReadsItsShortTextAndTreatsABrokenOneAsAbsent) {
    // Empty pieces are skipped, so ",3,, +4," gives 3 and 4. One or four numbers give zero, while
    // a piece that is no number or does not fit an int gives no vector.
    const std::pair<const char*, std::optional<IntVector2>> cases[] = {
        {"-2,10", IntVector2(-2, 10)},   {",3,, +4,", IntVector2(3, 4)}, {"3,4,5", IntVector2(3, 4)},
        {"3", IntVector2::zero},         {"1,2,3,4", IntVector2::zero},  {"3,x", std::nullopt},
        {"3,99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(IntVector2::Parse(text), expected) << text;
    EXPECT_EQ(IntVector3::Parse(IntVector3(3, 4, -5).ToShortString()), IntVector3(3, 4, -5));
}

TEST(IntVector, OrdersByRowFirstAndRoundsHalvesToEven) {
    // Row 1 comes before row 2 whatever the columns; x decides only within a row.
    EXPECT_EQ(IntVector2(5, 1).CompareTo({0, 2}), -1);
    EXPECT_EQ(IntVector2(3, 2).CompareTo({1, 2}), 1);
    EXPECT_EQ(IntVector2(Vector2(2.5f, 3.5f)), IntVector2(2, 4));
    // Dividing by zero yields the zero vector.
    EXPECT_EQ(IntVector2(7, -7) / 0, IntVector2::zero);
}

}  // namespace
}  // namespace lumi
