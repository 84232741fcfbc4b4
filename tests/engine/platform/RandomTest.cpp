/*
 * Checks that Range keeps its low end and leaves out its high one, also for an empty range and the
 * widest one.
 */
#include "engine/platform/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace lumi {
namespace {

TEST(Random, ARangeHoldsItsLowEndButNotItsHighOne) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-2, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace lumi
