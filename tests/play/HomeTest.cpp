/*
 * Plays the home screen from its buttons: which of them a level opens, what each one leads to, and
 * how the screen leaves and comes back. Most tests start at level 30, where all the gated buttons
 * are open, tap a button, wait out the animation and then compare the open dialogs or the active
 * scene. What must survive a restart, such as a pressed badge or a seen pop-up, is checked by
 * starting the game again on the same stored data.
 */
#include "data/player/PlayerDataModule.h"
#include "drive/Commands.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "frame/dialogs/UIManager.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

struct HomeTest : GameTest {
    /// At the player's level, with whatever popped up closed.
    void StartHome(int level) { StartAtLevel(level); }
};

TEST_F(HomeTest, TheLevelOpensTheButtons) {
    struct Case {
        int level;
        bool social, daily, pass, events;
    };
    // Each level adds to the one before: at 16 the daily game joins the social buttons of level 2,
    // and at 26 the pass and the events join both.
    for (const Case& gate :
         {Case{2, true, false, false, false}, Case{16, true, true, false, false}, Case{26, true, true, true, true}}) {
        SCOPED_TRACE(gate.level);
        StartHome(gate.level);
        EXPECT_EQ(ActiveSceneName(), "Home");
        EXPECT_EQ(TextOf("LevelBtn/Text"), "LEVEL " + std::to_string(gate.level));
        for (const char* button : {"UserBtn", "TaskBtn", "RankListBtn"}) EXPECT_EQ(Shows(button), gate.social);
        EXPECT_EQ(Shows("DailyGameBtn"), gate.daily);
        EXPECT_EQ(Shows("WordPassBtn"), gate.pass);
        EXPECT_EQ(Shows("ActivityBtn"), gate.events);
        EXPECT_TRUE(Shows("SettingBtn"));
    }
}

TEST_F(HomeTest, TheEventBadgeWaitsForTheNextUtcDayAfterAPress) {
    StartHome(30);
    EXPECT_TRUE(Shows("EventMark"));
    Tap("ActivityBtn", 1.5);
    EXPECT_TRUE(IsOpen("Prefabs/ActivityPanel"));
    EXPECT_FALSE(Shows("LevelBtn"));

    // Closing the page brings the screen back with its buttons working.
    Tap("Content/CloseBtn", 1.5);
    EXPECT_FALSE(IsOpen("Prefabs/ActivityPanel"));
    EXPECT_TRUE(Shows("LevelBtn"));
    EXPECT_FALSE(Shows("EventMark"));

    // A restart on the same day must not bring the badge back, so the press has to be in the
    // stored data and not just in the running screen.
    StartHome(30);
    EXPECT_FALSE(Shows("EventMark"));
    Quit();
    // The clock is moved between two runs, so the next start falls on the following day.
    options.now = options.now.AddDays(1);
    StartHome(30);
    EXPECT_TRUE(Shows("EventMark"));
}

TEST_F(HomeTest, TheSignInPopsUpOnceADayAndTheSeasonStartAfterIt) {
    StartAtLevel(2);
    Quit();
    Start();
    EXPECT_FALSE(IsOpen("Prefabs/WordPassStartPanel"));

    // Moves the player from level 2, where no season start shows, to level 30 before the next
    // start.
    Store("CurrentLevel", "30");
    Store("show_daily_reward", "1");
    Start();
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre("Prefabs/WeeklySignInPanel"));
    // The sign-in was shown by the start before, on the same day, so this start leaves the place
    // to the season panel.
    Start();
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre("Prefabs/WordPassStartPanel"));
}

TEST_F(HomeTest, EveryButtonOpensItsFeatureAndTheScreenComesBackAfterIt) {
    const std::pair<const char*, const char*> routes[] = {
        {"SettingBtn", "Prefabs/SettingPanel"},
        {"ShopBtn/ShoppingButton", "Prefabs/ShopPanel"},
        {"WeeklySignInBtn", "Prefabs/WeeklySignInPanel"},
        {"ExploreBtn", "Prefabs/ExplorePanel"},
        {"TaskBtn", "Prefabs/QuestListPanel"},
        {"ActivityBtn", "Prefabs/ActivityPanel"},
        {"WordPassBtn/Btn", "Prefabs/WordPassPanel"},
        {"UserBtn", "Prefabs/PlayerInfoPanel"},
        {"RankListBtn", "Prefabs/RankListPanel"},
    };
    StartHome(30);
    for (const auto& [button, dialog] : routes) {
        SCOPED_TRACE(dialog);
        Tap(button, 1.5);
        EXPECT_TRUE(IsOpen(dialog));
        // The pass offers itself on its first opening, and leaving the shop without buying offers free coins.
        for (int backs = 0; backs < 3 && !OpenDialogs().empty(); ++backs) {
            Script().Back();
            Wait(1.5);
        }
        EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
        EXPECT_TRUE(Shows("LevelBtn"));
    }
}

TEST_F(HomeTest, ASecondRouteDuringTheLeaveAnimationReplacesTheFirst) {
    StartHome(30);
    // Both places are taken while the buttons stand still, since the first tap sets them sliding.
    const Vector2 explore = CenterOf(Find("ExploreBtn"));
    const Vector2 events = CenterOf(Find("ActivityBtn"));
    TapAt(explore);
    // The event button stays pressable while it starts to slide away.
    Wait(0.05);
    TapAt(events);
    Wait(1.5);
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre("Prefabs/ActivityPanel"));
}

TEST_F(HomeTest, TheLevelButtonLeavesForTheCrossword) {
    StartHome(5);
    // An empty scene stands in for the crossword, so only the way out of the home screen is under
    // test.
    RegisterScene("CrossGame", [](Node&) {});
    Tap("LevelBtn", 1.5);
    EXPECT_EQ(ActiveSceneName(), "CrossGame");
}

// The script's scene command takes the game's own way home, entry animation and all.
TEST_F(HomeTest, AHomeLoadedByTheScriptComesIn) {
    StartHome(30);
    // Going to another scene first makes the home screen load anew, so its entry animation has to
    // run.
    for (const char* scene : {"DailyGame", "Home"}) {
        ASSERT_THAT(Answer(Script(), std::string("scene ") + scene), testing::HasSubstr("\"ok\":true"));
        Wait(3);
    }
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_TRUE(Shows("LevelBtn"));
    EXPECT_TRUE(Shows("SettingBtn"));
    Tap("SettingBtn", 1);
    EXPECT_TRUE(IsOpen("Prefabs/SettingPanel"));
}

TEST_F(HomeTest, CoinsEarnedFromAnOfferWaitForTheNextHomeScreen) {
    // Today's sign-in pop-up was seen, so the home screen comes back with nothing over it.
    Store("LastSignInPopupDay", options.now.DayOfYear());
    StartHome(30);
    const int start = PlayerDataModule::Instance().Money();
    UIManager::Instance().ShowUI("Prefabs/FreeCoinsPanel");
    Tap("OffersButton", 1);
    Tap("AcceptButton", 1);
    // The offerwall asks for the balance while the free-coins dialog is still open, so the coins wait.
    Wait(5);
    Tap("CloseButton", 1);
    // Closing the free-coins dialog returns to a home screen that was there all along, which does
    // not count as the next one: the reward must still wait.
    EXPECT_FALSE(IsOpen("Prefabs/CoinsRewardPanel"));

    Tap("LevelBtn", 3);
    ASSERT_EQ(ActiveSceneName(), "CrossGame");
    // Dialogs over the board may take a back press each before one leaves the level, hence several
    // tries.
    for (int backs = 0; backs < 5 && ActiveSceneName() != "Home"; ++backs) {
        Script().Back();
        Wait(2);
    }
    ASSERT_EQ(ActiveSceneName(), "Home");
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/CoinsRewardPanel"); }, 3));
    Wait(1);
    Tap("ClaimBtn", 2);
    EXPECT_EQ(PlayerDataModule::Instance().Money(), start + 50);
}

}  // namespace
}  // namespace lumi
