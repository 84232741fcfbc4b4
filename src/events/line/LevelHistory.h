#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/ThemeLevel.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"

namespace lumi::LineGame {

enum class LetterState { Normal = 0, LetterShow = 1, WordShow = 2 };

/// One letter on the board.
struct LetterData {
    char Letter = ' ';
    /// The word it belongs to.
    std::string Answer;
    LetterState State = LetterState::Normal;
    /// 0 is the top row.
    int Row = 0;
    /// 0 is the left column.
    int Col = 0;
    /// "#RRGGBBAA"; empty for a letter that has never been coloured.
    std::string ColorStr;
};

/// For every word, its letters in word order.
using Layout = OrderedMap<std::string, std::vector<LetterData>>;

/// "#RRGGBBAA", upper case: how a letter stores the colour it shows.
std::string ColorText(Color color);

/// The level in play: its layout, what has been found and revealed, and the colours still to come. It changes through
/// the rules below; the controller writes it after each change.
struct LevelHistory {
    static constexpr int kBoardSide = 5;

    LevelHistory() = default;
    explicit LevelHistory(int level) : Level(level) {}

    /// Reads what `ToJson` wrote; nothing for a text that is malformed in any part.
    static std::optional<LevelHistory> Parse(std::string_view text);
    std::string ToJson() const;
    /// Whether this may be taken up again for that level: its words, and a layout of them that fits the board.
    bool CheckLevelHistory(const PuzzleLevel& level) const;

    bool IsFound(const std::string& word) const;
    bool IsComplete() const;
    /// The words of the layout, in its order, that are still to be found.
    std::vector<std::string> GetNoAnswerList() const;
    /// The colour that the next word found takes.
    Color TouchColor() const;

    /// Marks the word found in that colour and settles the hints on it.
    void SaveAnswer(const std::string& word, Color color);
    /// The letter that the letter hint reveals next in that word, or null. It is the word's first plain letter.
    LetterData* NextHiddenLetter(const std::string& word);
    /// Recolours the letters revealed so far in the word that the letter hint is working on. Gives their positions.
    std::vector<LetterData*> TintRevealedLetters(Color color);

    int Level = 0;
    std::vector<std::string> ExtraList;
    int Row = kBoardSide;
    int Col = kBoardSide;
    Layout LetterDataDict;
    /// In the order found.
    std::vector<std::string> AnswerList;
    /// "#rrggbb", one for each word; the k-th word found takes entry k.
    std::vector<std::string> ColorList;
    std::string CurHintLetterAnswer;
    std::string CurHintWordAnswer;
};

/// The colour stored in a letter or in the colour list; white for a text that names none.
Color ParseColor(std::string_view text);

}  // namespace lumi::LineGame
