#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "events/swipe/PuzzleLevelHistory.h"

// The rules of a swipe across the wall, free of the screen: how the path follows the finger, how a released path is
// judged, where the tiles stand and how the answer slots are arranged.

namespace lumi::SwipeGame {

enum class PressResult { Answer, AnswerRepeat, Extra, ExtraRepeat, Error };

/// The open letters of a history by the cell they stand in, each found at once. It points into that history, whose
/// letters must stay where they are while it is used, but for those it moves itself (`Trade`). Made from a const
/// history it only reads.
template <class History>
class WallCellsOf {
public:
    using Letter = std::conditional_t<std::is_const_v<History>, const PuzzleLetterData, PuzzleLetterData>;

    explicit WallCellsOf(History& history) {
        std::vector<Letter*> open;
        for (auto& [word, answer] : history.PuzzleAnswerDic) {
            if (answer.isFind) continue;
            for (Letter& letter : answer.letterList) open.push_back(&letter);
        }
        if (open.empty()) return;
        IntVector2 low = open.front()->intV2, high = low;
        for (const Letter* letter : open) {
            low = {std::min(low.x, letter->intV2.x), std::min(low.y, letter->intV2.y)};
            high = {std::max(high.x, letter->intV2.x), std::max(high.y, letter->intV2.y)};
        }
        m_Low = low;
        m_Size = high - low + IntVector2(1, 1);
        m_Cells.assign(static_cast<std::size_t>(m_Size.x) * m_Size.y, nullptr);
        // Where two letters share a cell, which only a broken wall has, the first open one counts.
        for (Letter* letter : open) {
            if (Letter*& slot = m_Cells[Slot(letter->intV2)]; !slot) slot = letter;
        }
    }

    /// The letter record that stands in the cell, or null.
    Letter* At(IntVector2 cell) const {
        const IntVector2 local = cell - m_Low;
        const bool inside = local.x >= 0 && local.y >= 0 && local.x < m_Size.x && local.y < m_Size.y;
        return inside ? m_Cells[Slot(cell)] : nullptr;
    }

    /// Two open letters trade cells.
    void Trade(PuzzleLetterData& a, PuzzleLetterData& b) requires(!std::is_const_v<History>) {
        std::swap(a.intV2, b.intV2);
        m_Cells[Slot(a.intV2)] = &a;
        m_Cells[Slot(b.intV2)] = &b;
    }

private:
    std::size_t Slot(IntVector2 cell) const {
        return static_cast<std::size_t>(cell.y - m_Low.y) * m_Size.x + (cell.x - m_Low.x);
    }

    IntVector2 m_Low;
    IntVector2 m_Size;
    std::vector<Letter*> m_Cells;
};
using WallCells = WallCellsOf<const PuzzleLevelHistory>;

/// What one step of the finger did to the path.
struct PathChange {
    std::vector<IntVector2> deselected;
    std::vector<IntVector2> selected;
    /// Empty when the path stayed as it was.
    std::string sound;
};

/// The finger entered a cell: the path becomes the straight, unbroken run from its first cell toward that one, ending
/// before the first gap. A cell off the first one's row and column changes nothing.
PathChange EnterCell(std::vector<IntVector2>& path, IntVector2 cell, const PuzzleLevelHistory& history);

struct SwipeJudgement {
    PressResult result = PressResult::Error;
    /// The path as judged: a quick swipe may lose its last tile or gain the next one.
    std::vector<IntVector2> path;
    std::optional<IntVector2> dropped;
    std::optional<IntVector2> added;
    std::string text;
    bool horizontal = true;
    /// The swipe ran along the found answer's own tiles, first letter first.
    bool exact = false;
    std::string sound;
};

/// Judges a released path. `seconds` is how long the finger was down; a path of several tiles that was faster than
/// 2000 design pixels a second (or that took no time at all) is forgiven one tile too many or too few. A path over a
/// cell without an open letter is wrong.
SwipeJudgement JudgeSwipe(const PuzzleLevelHistory& history, std::vector<IntVector2> path, double seconds);

/// For a find through other answers' tiles: the found answer's letters trade cells with the letters on the path, so
/// that its own letters stand where the finger went.
void ExchangeLetters(PuzzleLevelHistory& history, const std::vector<IntVector2>& path, const std::string& answer);

/// A released path played on the level: judged and, when it finds an answer, the find is recorded, its letters first
/// taking the path's cells (`ExchangeLetters`) unless it ran along their own tiles. What becomes of the wall then is
/// the caller's: the level is complete, or the wall falls after an exact find and is laid out anew after another.
SwipeJudgement PlaySwipe(PuzzleLevelHistory& history, std::vector<IntVector2> path, double seconds);

/// The answer that the first level's guide shows: the first swipeable one that reads along a row, else down a column,
/// else backward along a row, else any. Null when none can be swiped.
const PuzzleAnswerData* GuideAnswer(const PuzzleLevelHistory& history);

/// Where the tiles of the open answers stand, in the 1080-wide design space.
struct WallGeometry {
    explicit WallGeometry(const PuzzleLevelHistory& history);

    /// The anchored position of a tile's lower left corner.
    Vector2 TilePosition(IntVector2 cell) const { return {side * cell.x + margin, side * cell.y}; }
    Vector2 TileSize() const { return {side, side * 223 / 199}; }
    float LetterScale() const { return side / 199; }
    Vector2 ShadowSize() const { return {side * columns + 70, 45}; }

    float side = 0;
    /// Columns in use.
    int columns = 1;
    float margin = 0;
};

/// How the answer slots stand above the wall: shortest first, in rows that fit the screen's width.
struct SlotLayout {
    explicit SlotLayout(std::vector<std::string> answers);

    static float SlotWidth(std::size_t letters) { return 73.0f * static_cast<float>(letters) + 8; }

    float scale = 1;
    std::vector<std::vector<std::string>> rows;
    /// Of the bubble that spells the swipe, below the rows.
    float pressWordY = 0;
};

}  // namespace lumi::SwipeGame
