#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "events/swipe/PuzzleLevelHistory.h"

// The rules of a swipe across the wall, free of the screen: how the path follows the finger, how a released path is
// judged, where the tiles stand and how the answer slots are arranged.

namespace lumi::SwipeGame {

enum class PressResult { Answer, AnswerRepeat, Extra, ExtraRepeat, Error };

/// The letter record that stands in a cell of the wall, or null.
const PuzzleLetterData* LetterAtCell(const PuzzleLevelHistory& history, IntVector2 cell);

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
/// 2000 design pixels a second (or that took no time at all) is forgiven one tile too many or too few.
SwipeJudgement JudgeSwipe(const PuzzleLevelHistory& history, std::vector<IntVector2> path, double seconds);

/// For a find through other answers' tiles: the found answer's letters trade cells with the letters on the path, so
/// that its own letters stand where the finger went.
void ExchangeLetters(PuzzleLevelHistory& history, const std::vector<IntVector2>& path, const std::string& answer);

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
