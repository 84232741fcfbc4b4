#include "data/player/PlayerDataModule.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameSceneManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "support/EventTest.h"
#include "support/LinePlayer.h"
#include "support/SearchPlayer.h"
#include "support/SwipePlayer.h"

namespace lumi {
namespace {

constexpr int kCoins = 1000;

/// A mode's second level (the first is a tutorial), played as the last of its run, and a way to leave it the moment
/// its last word is found.
struct LeftLevel {
    const char* name;
    ActivityType type;
    const char* scene;
    const char* levelKey;
    int needPassLevel;
    std::function<bool()> stands;
    std::function<void(ScriptedGame&)> finish;
    /// None for a kill.
    std::function<void(GameTest&)> leave;
    int points;
    int coins;
    int hints;
};

std::string Key(ActivityType type, std::string_view suffix) {
    return fmt::format("{}_{}", NameOf(type), suffix);
}

/// What the level pays, as the game holds it.
struct Books {
    int points = 0;
    int coins = 0;
    int hints = 0;
    int passed = 0;

    static Books Of(ActivityType type) {
        const PlayerDataModule& player = PlayerDataModule::Instance();
        return {player.IntelligenceNum(), player.Money(), player.GetPropNum(PropType::RandomHint),
                player.GetActivityPassLevel(type)};
    }
    bool operator==(const Books&) const = default;
};

void PrintTo(const Books& books, std::ostream* out) {
    *out << fmt::format("{} points, {} coins, {} hints, {} levels passed", books.points, books.coins, books.hints,
                        books.passed);
}

void PrintTo(const LeftLevel& level, std::ostream* out) {
    *out << level.name;
}

const auto kSearchStands = [] {
    const auto game = SearchGame::SearchGame::Instance();
    return game && game->State() == SearchGame::SearchGame::GameState::Start;
};
const auto kSwipeStands = [] {
    const auto game = SwipeGame::SwipeGame::Instance();
    return game && game->State() == SwipeGame::SwipeGame::GameState::Start;
};
const auto kLineStands = [] {
    const auto game = LineGame::LineGame::Instance();
    return game && game->CurState() == LineGame::GameState::Start;
};

const LeftLevel kLevels[] = {
    {"SearchByTheBackKey", ActivityType::WordSearch, "SearchGame", GameDefine::CurrentSearchLevel, 3, kSearchStands,
     FinishSearchLevel, [](GameTest& test) { test.Script().Back(); }, 4, 50, 0},
    {"SwipeByAKill", ActivityType::WordSwipe, "SwipeGame", GameDefine::CurrentSwipeLevel, 3, kSwipeStands,
     FinishSwipeLevel, nullptr, 4, 30, 0},
    {"LineByTheCloseButton", ActivityType::WordLine, "LineGame", GameDefine::CurrentLineLevel, 5, kLineStands,
     TraceOpenLineWords, [](GameTest& test) { test.Tap("CloseBtn", 0); }, 5, 0, 1},
};

struct EventLevelLeftTest : EventTest, testing::WithParamInterface<LeftLevel> {
    void PlayAndLeave() {
        const LeftLevel& level = GetParam();
        StartAtLevel(30);
        GameSceneManager::Instance().LoadScene(level.scene);
        ASSERT_TRUE(WaitUntil(level.stands));
        level.finish(Script());
        level.leave ? level.leave(*this) : KillNow();
        Wait(3);
    }
};

// The level's points and the run's reward are in the books as soon as the level counts: leaving before the panel
// shows, or a kill, loses none of them, and nothing is paid twice.
TEST_P(EventLevelLeftTest, ALevelLeftAsItsLastWordIsFoundKeepsItsPointsAndTheRunsReward) {
    const LeftLevel& level = GetParam();
    Store(GameDefine::PlayerMoney, kCoins);
    Store(GameDefine::LastLoginDate, options.now.DayOfYear());
    Store(Key(level.type, GameDefine::ActivityPassLevel), level.needPassLevel - 1);
    Store(level.levelKey, 1);
    StartAtLevel(30);
    const Books before = Books::Of(level.type);
    level.leave ? PlayAndLeave() : PlayUntilKilled([this] { PlayAndLeave(); });

    Start();
    const Books paid{before.points + level.points, before.coins + level.coins, before.hints + level.hints, 0};
    EXPECT_EQ(Books::Of(level.type), paid);
    Start();
    EXPECT_EQ(Books::Of(level.type), paid);
}

INSTANTIATE_TEST_SUITE_P(Modes, EventLevelLeftTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumi
