#include "data/player/PlayerDataModule.h"
#include "engine/platform/DateTime.h"
#include "frame/define/GameDefine.h"
#include "support/Bot.h"
#include "support/Soak.h"

namespace lumi {
namespace {

using BotPlay = GameTest;

// From a new player's first start, through the guide, the home screen, the pop-ups, the stand-in ads and the
// level-complete panel, level after level.
TEST_F(BotPlay, PlaysMainLevelsOneAfterAnother) {
    const int first = SoakSize("FIRST_LEVEL", 1);
    const int count = SoakSize("LEVELS", 10);
    if (first > 1) {
        StartAtLevel(first);
    } else {
        Start();
    }
    Bot bot(*this);
    for (int level = first; level < first + count; ++level) {
        ASSERT_EQ(PlayerDataModule::Instance().CurrentLevelNumber(), level);
        const std::string fault = bot.FinishMainLevel();
        ASSERT_EQ(fault, "");
    }
}

// Each day of a leap year has its puzzle: the bot goes from the home screen to the calendar and plays the day's.
TEST_F(BotPlay, PlaysTheDailyPuzzleOfEachDay) {
    const int first = SoakSize("FIRST_DAY", 59);
    const int count = SoakSize("DAYS", 2);
    Bot bot(*this);
    for (int day = first; day < first + count; ++day) {
        Quit();
        options.now = DateTime(2028, 1, 1, 10).AddDays(day - 1);
        StartAtLevel(30);
        const std::string fault = bot.FinishDailyLevel();
        ASSERT_EQ(fault, "") << "day " << day;
    }
}

// The two events open on a Sunday, played level after level from the home screen through the event list, runs,
// their rewards and the videos that open a second run.
TEST_F(BotPlay, PlaysEventLevelsOneAfterAnother) {
    int week = SoakSize("FIRST_WEEK", 0);
    // The clock runs on while the game plays, so that each Sunday is set anew.
    const auto startOnSunday = [&] {
        Quit();
        options.now = DateTime(2026, 3, 1, 10).AddDays(7 * week);
        StartAtLevel(30);
    };
    const std::pair<ActivityType, const char*> events[] = {{ActivityType::WordSearch, GameDefine::CurrentSearchLevel},
                                                           {ActivityType::WordSwipe, GameDefine::CurrentSwipeLevel}};
    for (const auto& [event, key] : events) {
        SCOPED_TRACE(NameOf(event));
        const int first = SoakSize("FIRST_EVENT_LEVEL", 0);
        Store(key, first);
        startOnSunday();
        Bot bot(*this);
        for (int level = first; level < first + SoakSize("EVENT_LEVELS", 4); ++level) {
            std::string fault = bot.FinishEventLevel(event);
            if (!fault.empty() && !bot.CanStartEvent(event)) {
                // The day's runs are spent; the events open again on the next Sunday.
                ++week;
                startOnSunday();
                fault = bot.FinishEventLevel(event);
            }
            ASSERT_EQ(fault, "");
        }
    }
}

// The line mode, which the event list keeps closed, entered once and played level after level: its runs end in
// their reward and the event list, from which the bot enters it again.
TEST_F(BotPlay, PlaysLineLevelsOneAfterAnother) {
    const int first = SoakSize("FIRST_LINE_LEVEL", 0);
    // The seed lays the boards out.
    options.seed = SoakSize("SEED", 1);
    Store(GameDefine::CurrentLineLevel, first);
    // At an odd main level the complete panel is followed by an advert.
    StartAtLevel(31);
    Bot bot(*this);
    for (int played = 0; played < SoakSize("LINE_LEVELS", 4); ++played) {
        ASSERT_EQ(PlayerDataModule::Instance().CurrentLineLevel(), (first + played) % 5000);
        const std::string fault = bot.FinishLineLevel();
        ASSERT_EQ(fault, "");
    }
}

}  // namespace
}  // namespace lumi
