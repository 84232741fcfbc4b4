#include <ctime>

#include "crossword/daily/DailyWordRegion.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Scene.h"
#include "frame/define/GameDefine.h"
#include "support/Bot.h"
#include "support/Monkey.h"
#include "support/Soak.h"

namespace lumi {
namespace {

/// A move that takes this much of the processor is taken to hang. Its wall time means nothing at low priority.
constexpr double kHangSeconds = 30;

/// What the game logs, rightly, when a stand-in service fails.
bool IsOutsideFailure(const std::string& error) {
    return error.find("service refused a report") != error.npos;
}

struct MonkeyPlay : GameTest {
    static bool OnDailyCalendar() {
        const auto* daily = dynamic_cast<const DailyWordRegion*>(WordRegionBase::Instance().Get());
        return ActiveSceneName() == "DailyGame" && daily && !daily->IsInGame();
    }

    /// Closes what is open and leaves whatever game is shown, by back keys and taps as a player would.
    bool ReachHome() {
        Bot bot(*this);
        for (int tries = 0; tries < 40; ++tries) {
            if (!bot.ClearWay()) continue;
            if (ActiveSceneName() == "Home") return true;
            // The swipe mode and the daily calendar take no back key: their own buttons lead out.
            if (ActiveSceneName() == "SwipeGame") {
                Tap("CloseBtn", 2);
                continue;
            }
            if (OnDailyCalendar()) {
                Tap("BackBtn", 2);
                continue;
            }
            Script().Back();
            Wait(2);
        }
        return OpenDialogs().empty() && ActiveSceneName() == "Home";
    }
};

// However it was entered, every game's screen goes back home at back keys (the swipe mode and the daily calendar at
// their back buttons): the crossword, the daily calendar and its board, and each event; a back key or button that
// comes as soon as the screen is there counts too.
TEST_F(MonkeyPlay, BackKeysLeaveEveryGameForHome) {
    struct Route {
        std::vector<std::string> taps;
        /// Otherwise the back keys come as soon as the screen has changed.
        bool settle = true;
    };
    const Route routes[] = {
        {{"LevelBtn"}},
        {{"DailyGameBtn"}},
        {{"DailyGameBtn"}, false},
        {{"DailyGameBtn", "PlayButton"}},
        {{"ActivityBtn", "WordSearch/PlayBtn"}},
        {{"ActivityBtn", "WordSwipe/PlayBtn"}},
    };
    options.now = DateTime(2026, 3, 1, 10);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.taps.back() + (route.settle ? "" : " at once"));
        StartAtLevel(30);
        for (const std::string& button : route.taps) Tap(button, route.settle ? 3 : 0);
        EXPECT_TRUE(WaitUntil([] { return ActiveSceneName() != "Home"; }));
        EXPECT_TRUE(ReachHome()) << "stuck on \"" << ActiveSceneName() << "\" with "
                                 << testing::PrintToString(OpenDialogs());
    }
}

TEST_F(MonkeyPlay, RandomInputWithFailingServicesLeavesAGameThatCanBeLeftForHome) {
    const int seed = SoakSize("SEED", 7);
    const int actions = SoakSize("MONKEY_ACTIONS", 3000);
    Store(GameDefine::PlayerMoney, 5000);
    StartAtLevel(30);
    Monkey monkey(*this, static_cast<std::uint32_t>(seed));
    for (int action = 0; action < actions; ++action) {
        const std::clock_t start = std::clock();
        monkey.Act();
        ASSERT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, kHangSeconds)
            << "seed " << seed << ", action " << action;
        auto errors = TakeLoggedErrors();
        std::erase_if(errors, IsOutsideFailure);
        ASSERT_THAT(errors, testing::IsEmpty()) << "seed " << seed << ", action " << action;
    }
    monkey.Calm();
    EXPECT_TRUE(ReachHome()) << "seed " << seed << ": stuck on \"" << ActiveSceneName() << "\" with "
                             << testing::PrintToString(OpenDialogs());
}

}  // namespace
}  // namespace lumi
