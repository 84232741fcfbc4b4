#pragma once

#include "crossword/daily/Calendar.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DayItem.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "frame/game/GameSceneManager.h"
#include "support/GameTest.h"

namespace lumi {

/// The real game, on the daily puzzle's calendar.
class DailyTest : public GameTest {
public:
    /// Starts the game (again) and goes to the daily scene.
    void OpenDaily() {
        Start();
        // The first screen may not be in this build; the daily scene is what these tests are about.
        std::erase_if(m_Errors = TakeLoggedErrors(),
                      [](const std::string& error) { return error.find("There is no scene") != std::string::npos; });
        EXPECT_THAT(m_Errors, testing::IsEmpty());
        Wait(1);
        GameSceneManager::Instance().LoadScene("DailyGame");
        Wait(2);
    }

    DailyGamePanel& Panel() const { return *All<DailyGamePanel>().at(0); }
    Calendar& Month() const { return *Panel().m_Calendar; }
    /// Taps the cell of a day of the shown grid.
    void TapDay(DateTime day) {
        TapAt(CenterOf(*Month().GetDayItem(DailyDataMoudle::GetDateKey(day))));
        Wait(0.5);
    }
    /// Taps away an interstitial that covers the game, if one does.
    void DismissInterstitial() {
        if (!FindAll("StandInInterstitial").empty()) TapAt({540, 960});
        Wait(0.5);
    }
    static DailyData Stored(const std::string& key) {
        const auto found = DBManager::Instance().QueryDailyData({key});
        return found.contains(key) ? found.at(key) : DailyData{};
    }

private:
    std::vector<std::string> m_Errors;
};

}  // namespace lumi
