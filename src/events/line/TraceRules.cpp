/*
 * Classifies each cell a finger reaches and judges the finished trace, keeping no state of its
 * own.
 */
#include "events/line/TraceRules.h"

#include <algorithm>

#include "events/line/LineBoard.h"

namespace lumi::LineGame {

TraceStep StepFor(std::span<const IntVector2> trace, IntVector2 cell) {
    if (trace.size() > 1) {
        // Earlier cells are searched before adjacency is tested, so the finger may jump back
        // anywhere along the trace.
        const auto found = std::ranges::find(trace, cell);
        if (found != trace.end()) return {TraceStep::CutBack, static_cast<std::size_t>(found - trace.begin())};
    }
    if (!trace.empty() && !IsAdjacentLetter(trace.back(), cell)) return {};
    return {TraceStep::Append};
}

TraceVerdict JudgeTrace(const std::string& traced, float seconds,
                        const std::function<bool(const std::string&)>& isWord) {
    if (isWord(traced)) return {traced, true};
    if (traced.size() > 2 && seconds < kQuickTrace) {
        // With CATS released after 0.3 seconds, CAT is tried if CATS is no word.
        std::string shorter = traced.substr(0, traced.size() - 1);
        if (isWord(shorter)) return {std::move(shorter), true, true};
    }
    return {traced, false};
}

}  // namespace lumi::LineGame
