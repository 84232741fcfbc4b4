#pragma once

#include "common/Random.h"
#include "words/Vocabulary.h"

namespace lumi::content {

inline constexpr int kMainLevels = 6361;
inline constexpr int kDailyLevels = 366;

inline constexpr int kLastEverydayLevel = 200;
inline constexpr std::size_t kMostAnswers = 14;
/// A daily puzzle gives up to ten stars, one for a word, and starts with a free letter.
inline constexpr std::size_t kFewestDailyAnswers = 12;

/// After level `kLastRepeatingLevel`, an answer rests for `kRestLevels` levels before it comes again.
inline constexpr int kLastRepeatingLevel = 30;
inline constexpr int kRestLevels = 10;

/// What one level should be like.
struct LevelPlan {
    std::size_t wheelSize;
    std::size_t fewestAnswers;
    std::size_t mostAnswers;
    std::size_t shortestAnswer = kShortestAnswer;
    Familiarity rarest = Familiarity::Known;
    bool hasCoinAnswer = false;
};

/// For the levels that follow the hand-picked opening.
LevelPlan PlanMainLevel(int level, Random& random);
LevelPlan PlanDailyLevel(Random& random);

}  // namespace lumi::content
