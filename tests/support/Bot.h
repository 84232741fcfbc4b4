#pragma once

#include <string>

#include "support/GameTest.h"

namespace lumi {

/// Plays the game by pointer and back key from wherever it stands: it closes whatever covers the game (stand-in
/// ads and services, pop-ups, the level-complete panel), starts the next level from the home screen, and swipes the
/// words of the board in play.
class Bot {
public:
    explicit Bot(GameTest& test) : m_Test(test) {}

    /// One move, or a short wait when nothing can be done yet.
    void Step();
    /// Plays on until the player's main level has passed the one it is at and the next board is in play. Returns
    /// what went wrong, or nothing.
    std::string FinishMainLevel();

    /// Closes sheets and dialogs until none is open; false when one would not go.
    bool ClearWay();

private:
    /// Swipes an open word of the crossword in play; false when there is none to swipe yet.
    bool SwipeCrossword();

    GameTest& m_Test;
    std::string m_LastTop;
    int m_BacksOnTop = 0;
};

}  // namespace lumi
