#pragma once

#include "events/swipe/PuzzleLevelHistory.h"

namespace lumi::SwipeGame {

/// Whether the open answers can all be swiped away, one exact find after another, with the wall falling after each.
bool CanClearWall(const PuzzleLevelHistory& history);

/// The letters that stand in a cell more than once, or off the board, or in the air; empty for a sound wall.
std::vector<IntVector2> WallFaults(const PuzzleLevelHistory& history);

}  // namespace lumi::SwipeGame
