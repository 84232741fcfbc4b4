/*
 * Checks the points for a level against a table and the scenery gifts against their odds, by
 * counting many random draws.
 */
#include "crossword/complete/LevelRewards.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Random.h"

namespace lumi {
namespace {

TEST(LevelRewards, PointsGrowWithAnswersSceneryAndPass) {
    // The pass adds a tenth, rounded down: 18 becomes 19.8 and so 19, while 4 and 6 gain nothing.
    const struct {
        int answers, bonusWords, scenery, plain, withPass;
    } cases[] = {{4, 0, 1, 4, 4}, {6, 0, 2, 6, 6}, {6, 0, 3, 12, 13}, {7, 3, 7, 18, 19}, {12, 2, 8, 44, 48}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelPoints(c.answers, c.bonusWords, c.scenery, false), c.plain);
        EXPECT_EQ(LevelPoints(c.answers, c.bonusWords, c.scenery, true), c.withPass);
    }
}

TEST(LevelRewards, GiftsComeWithTheOddsOfTheirScenery) {
    const std::map<int, std::map<std::string, double>> odds = {
        {4, {{"+ 2 Bullseyes", 1}}},
        {6, {{"+ 2 Rockets", 1}}},
        {10, {{"+ 30 Coins", 0.7}, {"+ 50 Coins", 0.3}}},
        {11,
         {{"+ 1 Rocket", 0.01},
          {"+ 1 Bullseye", 0.03},
          {"+ 1 Hint", 0.06},
          {"+ 30 Coins", 0.63},
          {"+ 50 Coins", 0.27}}},
    };
    constexpr int kDraws = 20'000;
    Random random;
    for (const auto& [scenery, expected] : odds) {
        std::map<std::string, double> drawn;
        for (int draw = 0; draw < kDraws; ++draw) drawn[GiftLabel(DrawSceneryGift(scenery, random))] += 1.0 / kDraws;
        // Must come before the next line, whose drawn[gift] inserts missing labels. It catches a
        // gift outside the table, which the shares alone might miss.
        EXPECT_EQ(drawn.size(), expected.size()) << scenery;
        for (const auto& [gift, share] : expected) EXPECT_NEAR(drawn[gift], share, 0.008) << scenery << gift;
    }
}

}  // namespace
}  // namespace lumi
