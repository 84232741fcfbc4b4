/*
 * Draws up the plan for a level before its board is made: wheel size, number of answers, rarest
 * word and coins. Main levels look up their stage by number and get harder from there, while daily
 * levels share one recipe. The draws from `random` follow a fixed order, so adding or moving one
 * can change the plans after it.
 */
#include "words/Ramp.h"

#include <algorithm>

namespace lumi::content {
namespace {

constexpr int kLastCommonLevel = 500;
constexpr int kLastFiveLetterLevel = 100;
constexpr double kCoinAnswerChance = 0.3;
constexpr double kNoShortAnswerChance = 0.22;

/// A stretch of levels: the wheel sizes it draws from, and the most answers a five-letter wheel has in it.
struct Stage {
    // Included in the stage. The table must ascend by it for the binary search.
    int lastLevel;
    // One digit per size; a repeated digit makes its size more likely.
    std::string_view wheelSizes;
    std::size_t answersOnFiveLetters;
};

constexpr Stage kStages[] = {
    {25, "5", 4},
    {45, "5", 5},
    {70, "5", 6},
    {kLastFiveLetterLevel, "5", 7},
    {160, "5566", 7},
    {300, "556667", 7},
    {800, "5666677", 8},
    {2000, "566667777", 8},
    {kMainLevels, "566666677777777", 8},
};

constexpr std::size_t kAnswersPerFurtherLetter = 3;

}  // namespace

LevelPlan PlanMainLevel(int level, Random& random) {
    // Finds the first stage that ends at or after the level: 25 is in the first, 26 in the second.
    // A level above `kMainLevels` has no stage.
    const Stage& stage = *std::ranges::lower_bound(kStages, level, {}, &Stage::lastLevel);
    const std::size_t wheelSize = random.Pick(stage.wheelSizes) - '0';
    // Seven letters in the stage up to level 800 give 8 + 2 * 3 = 14. A wheel size below 5 would
    // wrap around.
    const std::size_t ceiling = stage.answersOnFiveLetters + (wheelSize - 5) * kAnswersPerFurtherLetter;

    LevelPlan plan{.wheelSize = wheelSize};
    if (level <= kLastFiveLetterLevel) {
        plan.mostAnswers = ceiling;
        // Up to level 25 the ceiling is 4, and so is the minimum, which leaves exactly four
        // answers.
        plan.fewestAnswers = std::max<std::size_t>(ceiling - 1, 4);
    } else {
        plan.mostAnswers = ceiling - random.Below(wheelSize - 3);
        plan.fewestAnswers = wheelSize;
        // Without the shortest words fewer answers are left, so both limits drop too.
        if (random.Chance(kNoShortAnswerChance)) {
            ++plan.shortestAnswer;
            --plan.fewestAnswers;
            plan.mostAnswers -= wheelSize - 5;
        }
    }
    // Later levels keep the plan's default, `Known`.
    if (level <= kLastCommonLevel) {
        plan.rarest = level <= kLastEverydayLevel ? Familiarity::Everyday : Familiarity::Common;
    }
    plan.hasCoinAnswer = random.Chance(kCoinAnswerChance);
    return plan;
}

LevelPlan PlanDailyLevel(Random& random) {
    return {.wheelSize = kLargestWheel - random.Below(2),
            .fewestAnswers = kFewestDailyAnswers,
            .mostAnswers = kFewestDailyAnswers + random.Below(kMostAnswers - kFewestDailyAnswers + 1),
            .rarest = Familiarity::Common,
            .hasCoinAnswer = random.Chance(kCoinAnswerChance)};
}

}  // namespace lumi::content
