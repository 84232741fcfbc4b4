#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/ThemeLevel.h"
#include "engine/core/OrderedMap.h"
#include "frame/grid/IntVector2.h"

namespace lumi::SwipeGame {

/// The hints given for one letter; stored as its number.
enum class HintType { Default = 0, Letter = 1, Cell = 2, Both = 3 };

/// One letter of one answer, and the cell of the wall it stands in now.
struct PuzzleLetterData {
    std::string answer;
    char letter = ' ';
    /// The letter's place in its answer, 0 for the first.
    int index = 0;
    IntVector2 intV2;
    HintType hintType = HintType::Default;

    PuzzleLetterData() = default;
    PuzzleLetterData(const std::string& answer, int index, IntVector2 cell)
        : answer(answer), letter(answer.at(index)), index(index), intV2(cell) {}

    bool IsLetterHinted() const { return hintType == HintType::Letter || hintType == HintType::Both; }
    bool IsCellHinted() const { return hintType == HintType::Cell || hintType == HintType::Both; }
};

/// One answer as it lies in the wall: a run along a row or up a column, perhaps split by later answers.
struct PuzzleAnswerData {
    std::string answer;
    /// Where the run started when it was last placed; kept for the saved state only.
    IntVector2 intVector2;
    bool isHorizontal = true;
    /// Reads left to right in a row, top to bottom in a column.
    bool isForward = true;
    bool isFind = false;
    /// In position order: from the start cell rightward or upward.
    std::vector<PuzzleLetterData> letterList;

    /// Whether position order runs against reading order.
    bool IsReversed() const { return isHorizontal != isForward; }
    /// Turns the letters round when the new direction reverses them. The caller then gives them their cells.
    void SetNewLayout(IntVector2 start, bool horizontal, bool forward);
    /// The letter whose index in the answer that is.
    PuzzleLetterData* LetterAt(int index);
    const PuzzleLetterData* LetterAt(int index) const;
};

using PuzzleAnswerMap = OrderedMap<std::string, PuzzleAnswerData>;

/// The level in play: where every letter lies, what is found and what is hinted. One copy exists, the controller's: it
/// hands the views what they show from it, and saves it after each change.
class PuzzleLevelHistory {
public:
    PuzzleLevelHistory() = default;
    PuzzleLevelHistory(int level, int width, float letterSize, PuzzleAnswerMap answers)
        : Level(level), PuzzleAnswerDic(std::move(answers)), WidthMaxNum(width), LetterSize(letterSize) {}

    /// Reads the stored text; nothing, with a logged error, when it is not JSON of this shape.
    static std::optional<PuzzleLevelHistory> Parse(std::string_view text);
    std::string ToJson() const;
    /// Whether this is unfinished play of exactly these answers: every letter in its place on the board, one to a
    /// cell, standing on the floor or on another letter.
    bool FitsLevel(const std::vector<std::string>& answers) const;

    std::vector<const PuzzleAnswerData*> GetNotFindAnswer() const;
    /// Whether the answer is open and still lies as one unbroken run, so that it can be swiped.
    bool CheckAnswerCanPress(const std::string& answer) const;
    std::vector<const PuzzleAnswerData*> GetCanPressAnswerList() const;
    /// Records a find (an index outside the word) or a letter's hint of that kind.
    void AddPuzzleAnswer(const std::string& answer, int index, HintType hintType);
    void UpdateFindWordList();
    bool IsComplete() const { return GetNotFindAnswer().empty(); }

    int Level = 0;
    PuzzleAnswerMap PuzzleAnswerDic;
    /// Nothing in this mode adds to it; carried for the dictionary.
    std::vector<std::string> ExtraList;
    /// In the order found.
    std::vector<std::string> FindWordList;
    /// The board is this many cells wide, and the wall at most this high.
    int WidthMaxNum = 0;
    /// The side of a tile in the 1080-wide design space.
    float LetterSize = 0;
};

/// The design width that the wall's tiles share: a tile is this divided by the board's width.
inline constexpr float kBoardWidth = 980;

/// The first level, which teaches the mode on a wall of its own.
const ThemeLevel& TutorialLevel();
/// Its wall, with nothing found.
PuzzleLevelHistory TutorialLevelHistory();

}  // namespace lumi::SwipeGame
