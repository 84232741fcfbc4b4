#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "events/swipe/PuzzleLevelHistory.h"

// What becomes of the wall of the level in play: the first layout, the fall after a find, and a new layout of what is
// left. Each keeps every open letter; none saves.

namespace lumi::SwipeGame {

/// A new wall for the level: the answers go to the generator in a shuffled order. Nothing when it has none.
std::optional<PuzzleLevelHistory> CreatePuzzleLayout(const ThemeLevel& level, Random& random);

/// After an exact find: the letters above fall into its place and empty columns close. True when the wall changed.
bool DropNewPuzzleLayout(PuzzleLevelHistory& history, const std::string& found);

/// Lays the open answers out anew in the given order, which the caller shuffles; their letters keep their hints.
/// When they no longer fit on the board, the board grows and its tiles shrink to match.
void CreateNewPuzzleLayout(PuzzleLevelHistory& history, const std::vector<std::string>& order, Random& random);

}  // namespace lumi::SwipeGame
