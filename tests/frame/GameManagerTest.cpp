/*
 * Checks what the GameManager keeps across launches, such as game days and the first opening, and
 * how it routes scene loads and the back key. Launches at chosen times share the stored data, and
 * empty scenes stand in where only the routing matters. Events are counted in raised, while
 * analytics are read from the report file after the game has quit.
 */
#include "frame/game/GameManager.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameSceneManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct GameManagerTest : GameTest {
    static GameManager& Manager() { return *GameManager::Instance(); }

    void LaunchAt(DateTime utc) {
        // The running game has to end before the time changes, so that the next launch starts at
        // the new one with what was stored.
        Quit();
        options.now = utc;
        Launch();
        Wait(0.1);
    }

    /// With empty scenes in place of the real ones, so that only the routing is under test.
    void LaunchIntoEmptyScenes() {
        Launch();
        for (const char* name : {"Home", "DailyGame"}) RegisterScene(name, [](Node&) {});
    }

    static void ShowDialog(WindowEscapeType escape) {
        RegisterTemplate("Test", [=](Node& root) { root.Add<UIBase>().EscapeType = escape; });
        UIManager::Instance().ShowUI("Test");
    }

    void Count(std::string_view event) {
        Listen(event, &Manager(), [this] { ++raised; });
    }

    /// Of the runs that have ended.
    int Reported(std::string_view event) const {
        std::ifstream file(folder.Path() / "reports/engine_analytics.jsonl");
        int count = 0;
        // A line counts once however often it holds the name, and a file that cannot be opened
        // gives 0.
        for (std::string line; std::getline(file, line);) count += line.find(event) != std::string::npos;
        return count;
    }

    int raised = 0;
};

TEST_F(GameManagerTest, CountsOneGameDayForEachDayPlayedAndRemembersTheFirstOpen) {
    LaunchAt({2026, 3, 2, 10});
    // The shift leaves the top two bits of the stored 64-bit number, which must be 01.
    EXPECT_EQ(ParseInt64(Prefs().GetString("AppFirstOpen")).value() >> 62, 1);
    LaunchAt({2026, 3, 2, 23});
    EXPECT_EQ(Manager().TotalGameDay, 0);

    Store("PlayerIAP", "1");
    // One minute short of 24 hours after the first opening, but on a new date: the day counts and
    // In24Hours still holds.
    LaunchAt({2026, 3, 3, 9, 59});
    EXPECT_EQ(Manager().TotalGameDay, 1);
    EXPECT_TRUE(Manager().In24Hours());

    LaunchAt({2026, 3, 3, 12});
    // The second launch on 3 March adds nothing, and the gap up to 9 March adds one day, not six.
    LaunchAt({2026, 3, 9});
    EXPECT_EQ(Manager().TotalGameDay, 2);
    EXPECT_FALSE(Manager().In24Hours());
    EXPECT_EQ(Manager().GetFirstOpenTime().ToString(), "2026-03-02 10:00:00");
    Quit();
    // A buyer's first start of each day is reported, the others are not.
    EXPECT_EQ(Reported("aeo_purchase_everyday"), 2);
}

TEST_F(GameManagerTest, TheLoadingBarTakesAReturningPlayerHome) {
    Store("CurrentLevel", "2");
    LaunchIntoEmptyScenes();
    Count(EventName::UI_EVENT_PLAY_HOME_ANI);
    Wait(1.8);
    EXPECT_EQ(ActiveSceneName(), "Loading");
    Wait(0.4);
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_EQ(raised, 1);
}

TEST_F(GameManagerTest, LoadsAreDroppedUntilHalfASecondAfterTheLastEvenWhenItsCallbackFailed) {
    LaunchIntoEmptyScenes();
    Manager().DirecToHome(Action::Unowned([] { throw std::runtime_error("failed"); }), false, false);
    Wait(0.4);
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("failed"));
    // Comes 0.4 seconds after the load and is dropped for good: the scene is still Home at 0.7
    // seconds, when loads are accepted again.
    Manager().DirectToGame(GameType::DailyMode, "", false);
    Wait(0.3);
    EXPECT_EQ(ActiveSceneName(), "Home");

    ShowDialog(WindowEscapeType::None);
    Manager().DirectToGame(GameType::DailyMode, "", false);
    Wait(0.1);
    EXPECT_EQ(ActiveSceneName(), "DailyGame");
    // The scene load has also closed the dialog that was open.
    EXPECT_FALSE(IsOpen("Test"));
}

TEST_F(GameManagerTest, TheBackKeyGoesToTheTopDialogOrElseToAGameScene) {
    LaunchIntoEmptyScenes();
    Count(EventName::UI_EVENT_BACK_ESCAPE);
    Manager().DirecToHome({}, false, true);
    // Waits out the half second in which the next load would be dropped.
    Wait(0.7);
    Script().Back();
    EXPECT_EQ(raised, 0);

    Manager().DirectToGame(GameType::DailyMode, "", true);
    Wait(0.1);
    ShowDialog(WindowEscapeType::Close);
    // The dialog takes the key and closes, so the scene hears nothing; only the next press, with
    // no dialog open, raises the event.
    Script().Back();
    EXPECT_FALSE(IsOpen("Test"));
    Script().Back();
    ShowDialog(WindowEscapeType::None);
    // A dialog with None stays open and still keeps the key from the scene, so the count remains
    // 1.
    Script().Back();
    EXPECT_TRUE(IsOpen("Test"));
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace lumi
