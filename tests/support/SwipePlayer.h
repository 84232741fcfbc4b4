#pragma once

#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "events/swipe/LetterRegion.h"
#include "events/swipe/PuzzleLetter.h"
#include "events/swipe/SwipeGame.h"

// Plays the swipe mode that is on the screen, by pointer.

namespace lumi {

/// The centre of the tile that stands in a cell, on the screen.
inline Vector2 SwipeTileCenter(IntVector2 cell) {
    const auto tiles = SwipeGame::SwipeGame::Instance()->GetNode().GetAllInChildren<SwipeGame::PuzzleLetter>();
    for (const auto& tile : tiles) {
        if (tile->Cell() == cell && !tile->IsDoomed()) return WindowRectOf(tile->GetNode()).Center();
    }
    throw std::runtime_error("no tile in " + cell.ToString());
}

/// Presses the word's first letter, runs over the others in reading order and lets go, then lets the wall settle.
inline void SwipeWord(ScriptedGame& script, const std::string& word) {
    const SwipeGame::PuzzleAnswerData& answer = SwipeGame::SwipeGame::Instance()->History().PuzzleAnswerDic.At(word);
    script.Down(SwipeTileCenter(answer.LetterAt(0)->intV2));
    for (int i = 1; i < std::ssize(word); ++i) script.Move(SwipeTileCenter(answer.LetterAt(i)->intV2));
    script.Up();
    script.Wait(0.8);
}

/// The answer that the guide shows, or else the first that can be swiped.
inline std::string NextSwipeWord() {
    const auto game = SwipeGame::SwipeGame::Instance();
    if (game->m_GuideMask->ActiveSelf()) {
        if (const auto* guided = game->m_LetterRegion->GetGuiAnswerData()) return guided->answer;
    }
    return game->History().GetCanPressAnswerList().at(0)->answer;
}

/// Swipes every word of the level. The event-complete panel follows by itself.
inline void FinishSwipeLevel(ScriptedGame& script) {
    script.Wait(1.2);
    while (!SwipeGame::SwipeGame::Instance()->History().IsComplete()) SwipeWord(script, NextSwipeWord());
}

}  // namespace lumi
