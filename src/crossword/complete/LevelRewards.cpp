/*
 * Works out the points and the gift a finished level gives. Points come from a plain formula,
 * while a gift is either fixed by the scenery or drawn from Random.
 */
#include "crossword/complete/LevelRewards.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Random.h"

namespace lumi {
namespace {

/// Each answer beyond these earns a point more.
constexpr int kPlainAnswers = 6;
constexpr float kWordPassFactor = 1.1f;

constexpr int kBullseyeScenery = 4;
constexpr int kRocketScenery = 6;
constexpr int kFirstLuckyScenery = 11;

}  // namespace

// Ten answers and 3 bonus words in scenery 5 give 3 + (10 - 6) + 10 * 2 = 27 points. With the word
// pass that is 29.7, which the cast cuts down to 29.
int LevelPoints(int answers, int bonusWords, int sceneryId, bool ownsWordPass) {
    const int perAnswer = sceneryId <= 2 ? 1 : sceneryId <= 7 ? 2 : 3;
    const int points = bonusWords + std::max(0, answers - kPlainAnswers) + answers * perAnswer;
    return ownsWordPass ? static_cast<int>(points * kWordPassFactor) : points;
}

GameRewardInfo DrawSceneryGift(int sceneryId, Random& random) {
    if (sceneryId == kBullseyeScenery) return {GameRewardType::Bullseye, 2};
    if (sceneryId == kRocketScenery) return {GameRewardType::Rocket, 2};
    if (sceneryId >= kFirstLuckyScenery) {
        // One draw is tested against rising limits, so the order of the tests matters: 1% Rocket,
        // the next 3% Bullseye, the next 6% Hint. The remaining 90% fall through to the coins.
        const float percent = random.Range(0.0f, 100.0f);
        if (percent < 1) return {GameRewardType::Rocket, 1};
        if (percent < 4) return {GameRewardType::Bullseye, 1};
        if (percent < 10) return {GameRewardType::Hint, 1};
    }
    return {GameRewardType::Coin, random.Unit() < 0.7f ? 30 : 50};
}

std::string GiftLabel(const GameRewardInfo& gift) {
    return fmt::format("+ {} {}{}", gift.m_Count, NameOf(gift.m_RewardType), gift.m_Count == 1 ? "" : "s");
}

}  // namespace lumi
