#pragma once

#include <vector>

#include "data/levels/AnswerLayout.h"
#include "engine/core/Math.h"

namespace lumi::BoardLayout {

/// The gap between neighbouring cells, as a share of a cell.
inline constexpr float SpaceScale = 0.06f;
inline constexpr float kMaxCell = 160;

/// The edge of a cell that fits `rows` by `cols` cells with their gaps into the area; never above 160.
float GetCellSize(Vector2 area, int rows, int cols);
/// The top-left corner of a word, from the top-left corner of the area (y grows upwards, so it is at most 0), with
/// the grid centred in the area.
Vector2 WordPosition(Vector2 area, float cell, int rows, int cols, const AnswerInfo& info);
/// A word's length along its line: its cells and the gaps between them.
float WordLength(float cell, int letters);

/// How far the area is drawn in so that no cell of the board lies under `corner`, a control's rectangle in the area's
/// frame (from its top-left corner, y upwards): by nothing when none does; otherwise by the least that clears it,
/// either from the top (`y`) or from both sides alike (`x`, so the board stays in the middle), whichever leaves the
/// larger cells.
Vector2 ClearCorner(Vector2 area, const Rect& corner, int rows, int cols, const std::vector<AnswerInfo>& answers);

}  // namespace lumi::BoardLayout
