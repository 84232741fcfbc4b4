/*
 * Turns a container size and a grid size into cell geometry, and a path of cells into the bars
 * that join it. Measure settles the cell size, gap and scale, and CellPosition then reads those
 * results, so a board has to be measured before positions are asked of it. PlanBars keeps no state
 * and takes the cell size and gap as arguments; they must come from the same board or the bars
 * miss the cells.
 */
#include "events/line/LineBoard.h"

#include <algorithm>
#include <cstdlib>

namespace lumi::LineGame {

LineBoard LineBoard::Measure(Vector2 container, int rows, int columns) {
    LineBoard board;
    board.RowSize = std::max(rows, 1);
    board.ColumnSize = std::max(columns, 1);
    const auto fit = [](float length, int count) {
        return (length - 2 * kInset - static_cast<float>(count - 1) * kDefaultSpace) / static_cast<float>(count);
    };
    // The tighter direction decides, capped at 180. Five cells in a length of 600 give (600 - 60 -
    // 40) / 5 = 100.
    const float side = std::min(
        {fit(container.y, board.RowSize), fit(container.x, board.ColumnSize), static_cast<float>(kMaxCellSize)});
    // A tiny container would make the side zero or negative; the floor of 1 keeps the scale
    // positive.
    board.CellSize = std::max(side, 1.0f);
    board.LetterScale = board.CellSize / kMaxCellSize;
    // The gap shrinks with the cells, although the fit reckoned with the full gap, so a reduced
    // board ends slightly inside the inset.
    board.SpaceSzie = kDefaultSpace * board.LetterScale;
    const auto span = [&](int count) {
        return board.CellSize * static_cast<float>(count) + board.SpaceSzie * static_cast<float>(count - 1);
    };
    board.BoardSize = {span(board.ColumnSize), span(board.RowSize)};
    return board;
}

// The origin is the board's centre and y grows upwards. With 5 columns of 180 and gaps of 10 the
// board is 940 wide: column 0 sits at -380, column 2 at 0.
Vector2 LineBoard::CellPosition(int row, int column) const {
    const float c = CellSize;
    const float g = SpaceSzie;
    return {g * static_cast<float>(column) + c * static_cast<float>(column + 1) - BoardSize.x / 2 - c / 2,
            c / 2 + BoardSize.y / 2 - (g * static_cast<float>(row) + c * static_cast<float>(row + 1))};
}

bool IsAdjacentLetter(IntVector2 a, IntVector2 b) {
    return (a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1);
}

std::vector<BarPlan> PlanBars(std::span<const IntVector2> cells, float cellSize, float space) {
    // Half the distance between neighbouring centres, which puts the bar midway between its two
    // cells.
    const float h = (cellSize + space) / 2;
    std::vector<BarPlan> bars;
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        const IntVector2 a = cells[i];
        const IntVector2 b = cells[i + 1];
        BarPlan bar;
        if (a.x != b.x) {
            bar.turned = true;
            bar.offset = {0, b.x > a.x ? -h : h};
        } else if (a.y != b.y) {
            bar.shadow = true;
            bar.offset = {b.y > a.y ? h : -h, 0};
        }
        bars.push_back(bar);
    }
    for (std::size_t i = 0; i + 2 < cells.size(); ++i) {
        const IntVector2 a = cells[i];
        const IntVector2 b = cells[i + 1];
        const IntVector2 c = cells[i + 2];
        // In a straight run a and c differ by 2 in one coordinate; a turn leaves them one apart in
        // both.
        if (std::abs(a.x - c.x) != 1 || std::abs(a.y - c.y) != 1) continue;
        // The turn is at b; one leg is horizontal, the other vertical.
        const bool legGoesOn = b.x == c.x;
        const IntVector2 horizontal = legGoesOn ? c : a;
        const IntVector2 vertical = legGoesOn ? a : c;
        const int dir = horizontal.y > b.y ? 1 : 2;
        const bool below = vertical.x > b.x;
        // The horizontal leg's bar carries the shadow. For (0,0), (0,1), (1,1) that is bar 0,
        // which lies left of the turn with the path going down, so it gets (2, 0).
        bars[legGoesOn ? i + 1 : i].corners.emplace_back(below ? dir : 0, below ? 0 : dir);
    }
    return bars;
}

}  // namespace lumi::LineGame
