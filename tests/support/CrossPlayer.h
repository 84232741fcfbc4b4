#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crossword/WordRegion.h"
#include "crossword/WordRegionBase.h"
#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "crossword/wheel/Pan.h"
#include "data/player/PlayerDataModule.h"
#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "engine/ui/Text.h"
#include "frame/game/GameManager.h"
#include "support/Contrast.h"
#include "support/GameTest.h"

// Plays the crossword that is on the screen, by pointer.

namespace lumi::CrossPlay {

inline WordRegionBase& Board() {
    return *WordRegionBase::Instance();
}

/// Closes what pops up once the board has opened, a sale offer as a rule.
inline void CloseDialogs(GameTest& test) {
    test.Wait(0.5);
    for (int tries = 0; tries < 5 && !OpenDialogs().empty(); ++tries) {
        test.Script().Back();
        test.Wait(1);
    }
}

/// Opens the level as the home screen's play button does, waits until its board is in play and closes what pops up
/// over it; false when the board never came into play.
inline bool OpenLevel(GameTest& test, const std::string& level) {
    PlayerDataModule::Instance().SetCurrentLevel(level);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    const bool inPlay = test.WaitUntil([&] {
        const auto* board = dynamic_cast<const WordRegion*>(WordRegionBase::Instance().Get());
        return board && board->LevelID() == level && board->CurGameState == GameState::Start;
    });
    CloseDialogs(test);
    return inPlay;
}

/// Swipes a word over the wheel: from letter to letter by way of the wheel's middle, where nothing is taken, so that
/// no letter between two others is picked up on the way.
inline void SwipeOnWheel(ScriptedGame& script, const std::string& word) {
    const Pan& pan = Board().GetPan();
    const Vector2 centre = WindowRectOf(pan.GetNode()).Center();
    std::vector<const PanLetter*> used;
    std::vector<Vector2> points;
    for (const char c : word) {
        for (const Ref<PanLetter>& letter : pan.Letters()) {
            if (letter->Letter() != c || std::ranges::count(used, letter.Get()) > 0) continue;
            used.push_back(letter.Get());
            points.push_back(WindowRectOf(letter->GetNode()).Center());
            break;
        }
    }
    script.Down(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        script.Move((points[i - 1] + centre) / 2.0f);
        script.Move(centre);
        script.Move((points[i] + centre) / 2.0f);
        script.Move(points[i]);
    }
    script.Up();
}

inline std::vector<std::string> OpenAnswers() {
    std::vector<std::string> open;
    for (const Ref<LineWord>& word : Board().LineWords()) {
        if (!word->IsDataShow) open.push_back(word->Answer);
    }
    return open;
}

/// What the board shows: each answer with its revealed positions.
inline std::vector<std::pair<std::string, std::vector<int>>> Revealed() {
    std::vector<std::pair<std::string, std::vector<int>>> shown;
    for (const Ref<LineWord>& word : Board().LineWords()) shown.emplace_back(word->Answer, word->HintList);
    return shown;
}

inline Vector2 CellCentre(const LetterCell& cell) {
    return WindowRectOf(*cell.m_CellContent).Center();
}

/// A letter of a found word as drawn: the word, the letters' colour and how it reads on what lies around its strokes.
struct FoundLetter {
    std::string answer;
    Color letters;
    float contrast = 0;
};

/// Every letter of a found word that shows on the board: where two found words cross, the one drawn last lies over the
/// other's letter.
inline std::vector<FoundLetter> FoundLetters(const Bitmap& frame, const std::vector<Ref<LetterCell>>& cells) {
    const auto drawnOrder = [](const LetterCell& cell) { return cell.GetLineWord().GetNode().SiblingIndex(); };
    std::vector<FoundLetter> found;
    for (const Ref<LetterCell>& cell : cells) {
        if (!cell->GetLineWord().IsShow || !IsShown(cell->m_Text->GetNode())) continue;
        const LetterCell* partner = cell->Partner();
        if (partner && partner->GetLineWord().IsShow && drawnOrder(*partner) > drawnOrder(*cell)) continue;
        const Color letters = cell->m_Text->GetColor();
        const float contrast = StrokeContrast(frame, WindowRectOf(*cell->m_CellContent), letters);
        found.push_back({cell->GetLineWord().Answer, letters, contrast});
    }
    return found;
}

/// Expects every letter of a found word on the board to read at 4.5:1 on what lies around its strokes; how many it
/// read.
inline std::size_t ExpectFoundLettersRead(const Bitmap& frame, const std::vector<Ref<LetterCell>>& cells,
                                          const std::string& where) {
    const std::vector<FoundLetter> found = FoundLetters(frame, cells);
    for (const FoundLetter& letter : found) EXPECT_GE(letter.contrast, 4.5f) << letter.answer << " at " << where;
    return found.size();
}

}  // namespace lumi::CrossPlay
