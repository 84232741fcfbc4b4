#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "events/line/LetterCell.h"
#include "events/line/LineGame.h"

// Plays the line mode that is on the screen, by pointer.

namespace lumi {

/// The centre of the cell at (row, column), on the screen.
inline Vector2 LineCellCenter(IntVector2 cell) {
    const LineGame::LetterCell* letter = LineGame::LineGame::Instance()->CellAt(cell.x, cell.y);
    if (!letter) throw std::runtime_error("no letter in " + cell.ToString());
    return WindowRectOf(letter->GetNode()).Center();
}

/// Presses the first cell, runs through the others in order and lets go, then lets the found word settle.
inline void TraceLineCells(ScriptedGame& script, const std::vector<IntVector2>& cells) {
    std::vector<Vector2> points;
    for (const IntVector2 cell : cells) points.push_back(LineCellCenter(cell));
    script.Down(points.at(0));
    for (std::size_t i = 1; i < points.size(); ++i) script.Move(points[i]);
    script.Up();
    script.Wait(0.6);
}

/// Traces a word of the level through its own cells.
inline void TraceLineWord(ScriptedGame& script, const std::string& word) {
    std::vector<IntVector2> cells;
    for (const auto& letter : LineGame::LineGame::Instance()->History().LetterDataDict.At(word)) {
        cells.emplace_back(letter.Row, letter.Col);
    }
    TraceLineCells(script, cells);
}

/// Traces every word not yet found. The event-complete panel follows by itself.
inline void TraceOpenLineWords(ScriptedGame& script) {
    for (const std::string& word : LineGame::LineGame::Instance()->GetNoAnswerList()) TraceLineWord(script, word);
}

}  // namespace lumi
