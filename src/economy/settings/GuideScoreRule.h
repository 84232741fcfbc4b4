#pragma once

#include <optional>

#include "engine/platform/DateTime.h"

namespace lumi {

/// What decides whether the rating prompt comes at the start of a level.
struct GuideScoreState {
    /// Prompts shown so far.
    int shownCount = 0;
    /// Days after the first on which the game was started.
    int totalGameDay = 0;
    int level = 0;
    /// The level at which prompts begin.
    int firstLevel = 20;
    bool isAnswered = false;
    std::optional<DateTime> lastShown;
    DateTime now;
};

/// At most three prompts: the first on the third play day, each later one on another UTC day, days and ten levels
/// further on.
bool ShouldShowGuideScore(const GuideScoreState& state);

/// For a level reached by the next button of the level-complete panel (never a replay, never the first level after
/// entering the crossword): shows the prompt when it is due, records it, and says whether it did.
bool TryShowGuideScore(int level);

}  // namespace lumi
