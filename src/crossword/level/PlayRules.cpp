/*
 * Holds small rules of play that keep no state: judging words, timing the rating prompt, and
 * making countdown and praise texts.
 */
#include "crossword/level/PlayRules.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Random.h"

namespace lumi {

bool IsTooShortWord(std::size_t letters, bool isLimitBonusWord) {
    return letters == 2 || (letters == 3 && isLimitBonusWord);
}

Judgement JudgeWord(std::optional<bool> answerComplete, bool inExtraList,
                    const std::function<bool()>& isDictionaryWord) {
    // Being an answer outranks being a bonus word, so the other checks are skipped.
    if (answerComplete) return {.isRight = true, .isReapte = *answerComplete};
    if (inExtraList) return {.isReapte = true, .isExtra = true};
    if (isDictionaryWord && isDictionaryWord()) return {.isExtra = true};
    return {};
}

bool IsRatingPromptDue(int shown, int days, bool anotherDay, int level, int scoreLevel) {
    switch (shown) {
        case 0:
            // With scoreLevel 20, the three prompts need levels 20, 30 and 40 and at least 3, 4
            // and 7 days.
            return days > 2 && level >= scoreLevel;
        case 1:
            return days > 3 && anotherDay && level >= scoreLevel + 10;
        case 2:
            return days > 6 && anotherDay && level >= scoreLevel + 20;
        default:
            return false;
    }
}

std::string SaleCountdownText(std::int64_t remainingSeconds) {
    // 90061 seconds is 25 hours, 1 minute and 1 second, shown as "1h 1m 1s".
    const std::int64_t hours = remainingSeconds / 3600 % 24;
    const std::int64_t minutes = remainingSeconds / 60 % 60;
    const std::int64_t seconds = remainingSeconds % 60;
    return fmt::format("{}h {}m {}s", hours, minutes, seconds);
}

std::string PickPraise(std::span<const std::string_view> words, std::string_view last, Random& random) {
    std::string word = ToUpper(random.Pick(words));
    // The comparison is with the upper-cased word, so last must be upper-case to match.
    return word == last ? ToUpper(words.front()) : word;
}

}  // namespace lumi
