#pragma once

#include <string>
#include <vector>

#include "data/levels/SearchLevel.h"
#include "engine/core/Math.h"

// The geometry of the board and of a drag across it. Lengths are in canvas units; a cell is (row, column).

namespace lumi::SearchGame {

/// The most room that the board takes. Above it a band stays free for the word being traced and the praise banner
/// under that, so that neither covers a cell.
inline constexpr float LetterPanelWidth = 1012;
inline constexpr float LetterPanelHeight = 974;

/// How a grid of letters sits on the board.
struct BoardLayout {
    explicit BoardLayout(IntVector2 size);

    /// Between the board's edge and the cells.
    float margin;
    float cellSide;
    Vector2 gridSize;
};

/// The distance between two neighbouring cells in that direction, in cell sides.
float StepLength(Direction direction);

/// The straight run of cells that a drag covers.
struct Selection {
    Direction direction = Direction::E;
    /// How far the capsule reaches beyond the start cell. It follows the finger, while the cells snap.
    float length = 0;
    /// The start cell first.
    std::vector<IntVector2> cells;
    std::string text;
};

/// `drag` is the way from the press to the pointer on a board that stands upright.
Selection Select(const PuzzleLevel& level, IntVector2 start, Vector2 drag, float cellSide);

/// The text that a released selection stands for: a flick may miss the end of an answer by one cell either way.
std::string ReleasedText(const PuzzleLevel& level, const Selection& selection, float distance, float seconds);

}  // namespace lumi::SearchGame
