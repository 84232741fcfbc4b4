#pragma once

#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "events/search/LetterCell.h"
#include "events/search/SearchGame.h"

// Plays the word search that is on the screen, by pointer.

namespace lumi {

/// Drags from one cell to another, and holds still before letting go so that it never counts as a flick.
inline void DragSearchCells(ScriptedGame& script, IntVector2 from, IntVector2 to) {
    const auto centerOf = [](IntVector2 pos) {
        return WindowRectOf(SearchGame::SearchGame::Instance()->CellAt(pos).GetNode()).Center();
    };
    script.Down(centerOf(from));
    script.Move(centerOf(to));
    script.Wait(1.5);
    script.Up();
}

inline void DragSearchWord(ScriptedGame& script, const std::string& word) {
    const auto cells = SearchGame::SearchGame::Instance()->GameLevel().AllAnswerDataDic.At(word).LetterDatas;
    DragSearchCells(script, cells.front(), cells.back());
}

/// Lets the board come to rest, then finds every open word. The event-complete panel follows by itself.
inline void FinishSearchLevel(ScriptedGame& script) {
    script.Wait(1);
    const auto game = SearchGame::SearchGame::Instance();
    for (const std::string& word : game->GameLevel().AllAnswerDataDic.Keys()) {
        if (game->History().CheckAnswerCanShow(word)) DragSearchWord(script, word);
    }
}

}  // namespace lumi
