#pragma once

#include "words/Board.h"
#include "words/Ramp.h"

#include <optional>
#include <vector>

namespace lumi::content {

/// A word that a board may use. The lower its cost, the sooner it is tried.
struct Candidate {
    const Answer* answer;
    double cost;
};

/// Lays out many boards from the words of one wheel and returns the best: the fullest, then the most familiar and
/// compact. None when no board meets the plan.
std::optional<Layout> ComposeBoard(const std::vector<Candidate>& candidates, const LevelPlan& plan, Random& random);

}  // namespace lumi::content
