#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/ScriptedGame.h"

namespace lumi {

/// The real game played by pointer for the long benchmarks, every frame timed, and drawn to the end when asked.
class TimedPlayer {
public:
    /// `paced` frames take at least a 60th of a second, as the game's own do, so that work the game does aside has the
    /// time it would have.
    TimedPlayer(const ScriptOptions& options, bool draw, bool paced = false);

    void Frame();
    void Wait(double seconds);
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Back();

    /// Waits until a node whose path ends so stands still where a tap reaches it, and taps it; false when none
    /// came within the limit.
    bool Tap(std::string_view pathEnd, double limit = 10);
    bool Shows(std::string_view pathEnd) const;
    /// Backs out of whatever dialogs are open, as a player who wants the screen beneath.
    void CloseDialogs();
    /// Swipes every open answer of the crossword on the screen, goes on through the level-complete panel and waits
    /// for the next board; false when it never came.
    bool FinishCrossLevel();

    /// A stretch of play and its longest frame: by the wall's clock, and by the time the frame took on the game's
    /// own thread, which another program's turn on a busy machine does not lengthen; and the most memory held
    /// resident meanwhile.
    struct Step {
        std::string name;
        double longestMs = 0;
        double longestThreadMs = 0;
        double peakMb = 0;
    };

    /// The longest frame since the last `ResetLongest`, and what was being done then.
    double LongestMs() const { return m_Longest; }
    const std::string& LongestStep() const { return m_LongestStep; }
    void ResetLongest() {
        m_Longest = 0;
        m_LongestByStep.clear();
    }
    /// Each step since the last `ResetLongest`, in the order they came.
    const std::vector<Step>& LongestByStep() const { return m_LongestByStep; }
    void SetStep(std::string step);

    ScriptedGame& Script() { return m_Script; }

private:
    void SwipeOnWheel(const std::string& word);

    ScriptedGame m_Script;
    bool m_Draw;
    bool m_Paced;
    std::string m_Step;
    double m_Longest = 0;
    std::string m_LongestStep;
    std::vector<Step> m_LongestByStep;
};

}  // namespace lumi
