#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumi {

class Random;

/// The result of judging one swiped word.
struct Judgement {
    /// An answer of the board.
    bool isRight = false;
    /// Found already, as a complete answer or as a bonus word of this level.
    bool isReapte = false;
    /// A bonus word.
    bool isExtra = false;

    bool IsNew() const { return (isRight || isExtra) && !isReapte; }
    bool operator==(const Judgement&) const = default;
};

/// Too short to be judged at all: two letters, or three while every answer of the level has four or more.
bool IsTooShortWord(std::size_t letters, bool isLimitBonusWord);

/// Judges a lower-case word of three or more letters. `answerComplete` is empty when the word is no answer, and
/// `isDictionaryWord` is asked only when the word is neither an answer nor a bonus word found already.
Judgement JudgeWord(std::optional<bool> answerComplete, bool inExtraList,
                    const std::function<bool()>& isDictionaryWord);

/// Whether the rating prompt is due after the opening animation: `shown` prompts so far, `days` of play, whether this
/// is another day than the last prompt's, the current level and the remote threshold.
bool IsRatingPromptDue(int shown, int days, bool anotherDay, int level, int scoreLevel);

/// The sale offer button's "1h 2m 3s"; the hours go round at a day.
std::string SaleCountdownText(std::int64_t remainingSeconds);

/// A praise word, upper-cased; one equal to `last` gives way to the list's first.
std::string PickPraise(std::span<const std::string_view> words, std::string_view last, Random& random);

}  // namespace lumi
