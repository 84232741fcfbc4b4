#pragma once

#include <functional>
#include <span>
#include <string>

#include "frame/grid/IntVector2.h"

// How a trace through the cells grows, shrinks and is judged when the finger lifts.

namespace lumi::LineGame {

/// A release this soon after the press forgives one letter too many.
inline constexpr float kQuickTrace = 0.5f;

/// What a cell that the finger reaches does to the trace.
struct TraceStep {
    enum Kind { Append, CutBack, Ignore } kind = Ignore;
    /// For a cut back: the position in the trace of the cell, which stays the last.
    std::size_t keep = 0;
};

TraceStep StepFor(std::span<const IntVector2> trace, IntVector2 cell);

struct TraceVerdict {
    std::string word;
    bool right = false;
    /// The last traced cell is not part of the word.
    bool dropsLast = false;
};

/// Judges the traced letters against the level's words.
TraceVerdict JudgeTrace(const std::string& traced, float seconds,
                        const std::function<bool(const std::string&)>& isWord);

}  // namespace lumi::LineGame
