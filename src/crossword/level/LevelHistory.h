#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/AnswerLayout.h"
#include "data/levels/GameData.h"
#include "engine/core/OrderedMap.h"

namespace lumi {

/// One answer of which at least one letter is revealed.
struct AnswerHistory {
    std::string answer;
    /// Positions within the answer, each once, in the order they were revealed.
    std::vector<int> indexList;
    /// The word colour given when the answer became complete; -1 until then.
    int colorIndex = -1;

    AnswerHistory() = default;
    explicit AnswerHistory(std::string answer) : answer(std::move(answer)) {}
    AnswerHistory(std::string answer, std::vector<int> indexList)
        : answer(std::move(answer)), indexList(std::move(indexList)) {}

    void SaveShowColorIndex(int index) { colorIndex = index; }
    bool Has(int index) const;
};

/// The progress of one crossword level, as the preferences keep it, and the controller's bookkeeping of the level in
/// play: which letters of which answers are revealed, which answers are complete and in what colour, and which bonus
/// words were found.
struct LevelHistory {
    std::string level;
    OrderedMap<std::string, AnswerHistory> answerDic;
    std::vector<std::string> extraList;
    /// The complete answers, in the order of completion.
    std::vector<std::string> answerList;
    std::string letterString;
    std::string answerLayout;
    /// Where the daily puzzle's reward box lies, as an `IntVector2`'s short text.
    std::optional<std::string> specialCell;
    int starCount = 0;
    std::string starLineWordAnswer;

    LevelHistory() = default;
    /// A fresh record; `answerCount` is not kept.
    LevelHistory(std::string level, std::string letterString, std::string answerLayout, int answerCount);

    /// Reads a stored record. Nothing for the empty text, "null", malformed JSON, or a record with a null list.
    static std::optional<LevelHistory> Parse(std::string_view text);
    std::string ToJson() const;

    /// Whether a stored record may go on as the progress of that level: the same level, letters and board, and every
    /// answer and position it names lies on that board.
    bool FitsLevel(const GameLevel& gameLevel) const;

    /// Whether nothing of the level has been played yet: no letter revealed, no bonus word, no star, no box placed.
    bool IsUntouched() const;
    void AddStarCount() { ++starCount; }
    bool IsComplete(const std::string& answer) const;

    /// Records revealed letters of an answer of `length` letters: one position, or all of them for -1. True when the
    /// answer has just become complete; the caller then gives it its colour with `CompleteAnswer`.
    bool AddRevealed(const std::string& answer, int length, int index);
    void CompleteAnswer(const std::string& answer, int colorIndex);
};

}  // namespace lumi
