#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "frame/grid/IntVector2.h"

/// In the word search a cell is (x, y) = (row, column), counted from the top left.
namespace lumi::SearchGame {

/// Clockwise from the east, as the screen shows them.
LUMI_NAMED_ENUM(Direction, E, SE, S, SW, W, NW, N, NE);

struct AnswerData {
    std::string Answer;
    Direction m_Direction = Direction::E;
    /// One cell for each letter.
    std::vector<IntVector2> LetterDatas;
    /// What the answer list shows until the word is found: "*" stands for a hidden letter or one with a coin.
    std::string m_ShowAnswer;
};

struct LetterData {
    IntVector2 Pos;
    char Letter = 0;
};

/// One level of the word search, written "7#Farm#1#CAT|0,0|E-SUN|0,3|S|1#CATS-OXEU-WBZN-QRDV": its number, its theme,
/// its mode (which may be left out), its answers and the rows of its grid.
struct PuzzleLevel {
    static constexpr int kPlain = 0;
    static constexpr int kHiddenWords = 1;
    static constexpr int kCoinLetters = 2;

    int level = 0;
    std::string themeString;
    int m_ModeState = kPlain;
    /// Rows and columns.
    IntVector2 Size;
    OrderedMap<std::string, AnswerData> AllAnswerDataDic;
    OrderedMap<IntVector2, LetterData> AllLetterDataDic;
    /// The fillers: the cells of no answer, row by row.
    std::vector<LetterData> RemainLetterDataList;

    PuzzleLevel() = default;
    /// A text that is no level, or whose grid does not spell its answers, leaves the level empty.
    explicit PuzzleLevel(std::string_view text);

    static IntVector2 GetDirectionAddVector(Direction direction);
    /// The counter-clockwise angle of a line in that direction, in degrees above -180.
    static float GetDirectionEuler(Direction direction, bool& isStraight);
    static std::string GetHideString(int length) { return std::string(length, '*'); }
    /// Whether `showAnswer` is the answer with any number of its letters starred.
    static bool CheckIsAnswer(std::string_view showAnswer, std::string_view answer);
};

struct LevelList {
    std::vector<std::string> PuzzleLevelList;
};

}  // namespace lumi::SearchGame
