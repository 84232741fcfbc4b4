#pragma once

#include <functional>
#include <string>

#include "data/records/Activity.h"
#include "support/GameTest.h"

namespace lumi {

/// Plays the game by pointer and back key from wherever it stands: it closes whatever covers the game (stand-in
/// ads and services, pop-ups, the level-complete panel), starts the next level from the home screen, and swipes the
/// words of the board in play.
class Bot {
public:
    explicit Bot(GameTest& test) : m_Test(test) {}

    /// One move, or a short wait when nothing can be done yet; then `afterStep`.
    void Step();
    /// Plays today's daily puzzle to its end, from wherever the game stands. Returns what went wrong, or nothing.
    std::string FinishDailyLevel();
    /// Plays the next level of an event (the word search or the swipe mode) to its end, from wherever the game
    /// stands, by way of the event list. Returns what went wrong, or nothing.
    std::string FinishEventLevel(ActivityType event);
    /// Plays the line mode's level to its end and on, through the event-complete panel, until the next level's board
    /// is in play. The event list keeps the mode closed, so the bot enters its scene itself, again whenever the game
    /// has left it. Returns what went wrong, or nothing.
    std::string FinishLineLevel();
    /// Whether the event list would start a run of the event today.
    static bool CanStartEvent(ActivityType event);
    /// Plays on until the player's main level has passed the one it is at and the next board is in play. Returns
    /// what went wrong, or nothing.
    std::string FinishMainLevel();

    /// Closes sheets and dialogs until none is open; false when one would not go.
    bool ClearWay();

    /// Runs after each move, for a test that takes stock between them.
    std::function<void()> afterStep;

private:
    void Move();
    /// Swipes an open word of the crossword in play; false when there is none to swipe yet.
    bool SwipeCrossword();
    /// Finds a word of the event in play; false when there is no board to play.
    static bool PlayEvent(ScriptedGame& script);
    /// Takes errors logged since the last check into the fault.
    static void AddErrors(std::string& fault, std::string_view where);

    /// The home screen's button for what the bot is playing.
    std::string m_Goal = "LevelBtn";
    /// The event whose card the event list is to start, if any.
    ActivityType m_Event = ActivityType::None;

    GameTest& m_Test;
    std::string m_LastTop;
    int m_BacksOnTop = 0;
};

}  // namespace lumi
