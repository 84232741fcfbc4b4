#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "frame/grid/IntVector2.h"

// Where the cells of the board and the bars between them go. Positions are x is the row, y the column.

namespace lumi::LineGame {

/// The cell size that a container allows, and where each cell sits in it, from its centre.
struct LineBoard {
    static constexpr float kInset = 30;
    static constexpr int kMaxCellSize = 180;
    static constexpr float kDefaultSpace = 10;

    /// Fits `rows` × `columns` cells into a container of that size, with the inset all round.
    static LineBoard Measure(Vector2 container, int rows, int columns);

    Vector2 CellPosition(int row, int column) const;

    int RowSize = 5;
    int ColumnSize = 5;
    float CellSize = kMaxCellSize;
    /// The gap between cells.
    float SpaceSzie = kDefaultSpace;
    /// Of a cell template made at the largest size.
    float LetterScale = 1;
    Vector2 BoardSize{0};
};

/// Side by side in a row or a column.
bool IsAdjacentLetter(IntVector2 a, IntVector2 b);

/// The bar that joins two cells of a path, in the space of the cells.
struct BarPlan {
    /// From the first cell's centre.
    Vector2 offset{0};
    /// A bar between rows is turned a quarter.
    bool turned = false;
    /// The straight shadow of a horizontal bar.
    bool shadow = false;
    /// The corner shadows of the turns at its ends, in path order: black and white directions, 1 when the bar lies to
    /// the right of the turn, 2 when to its left, 0 for none of that colour.
    std::vector<std::pair<int, int>> corners;
};

/// Bar i joins cells i and i + 1.
std::vector<BarPlan> PlanBars(std::span<const IntVector2> cells, float cellSize, float space);

}  // namespace lumi::LineGame
