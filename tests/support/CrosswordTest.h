#pragma once

#include "support/CrossPlayer.h"
#include "support/GameTest.h"

namespace lumi {

/// A game test on the crossword board: waits for play, clears what pops up over the board, and plays levels out.
class CrosswordTest : public GameTest {
protected:
    bool InPlay() {
        return WaitUntil([] {
            const auto& board = WordRegionBase::Instance();
            return board && board->CurGameState == GameState::Start;
        });
    }

    /// Closes what pops up once the board has opened, a sale offer as a rule.
    void CloseDialogs() { CrossPlay::CloseDialogs(*this); }

    /// Swipes every open answer, and waits until the level-complete panel offers its buttons.
    void SwipeToCompletePanel() {
        ASSERT_TRUE(InPlay());
        CloseDialogs();
        for (const std::string& answer : CrossPlay::OpenAnswers()) {
            CrossPlay::SwipeOnWheel(Script(), answer);
            Wait(0.6);
        }
        ASSERT_TRUE(WaitUntil([this] { return Shows("CompletePanel/NextBtn"); }, 20));
        Wait(4);
    }
};

}  // namespace lumi
