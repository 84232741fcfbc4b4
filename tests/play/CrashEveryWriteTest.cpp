#include <fmt/ranges.h>

#include <random>

#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "engine/platform/WriteWatch.h"
#include "engine/scene/Scene.h"
#include "frame/define/GameDefine.h"
#include "play/Books.h"
#include "sdk/local/LocalStore.h"
#include "support/Bot.h"
#include "support/CrossPlayer.h"
#include "support/Soak.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

/// Long enough after a move for all that it sets off to have happened: flights, panels, rewards, the services'
/// answers.
constexpr double kQuiet = 6;

/// A write of the whole game, and where the game stood when it was made.
struct Write {
    std::string what;
    /// The move under way, and the scene it was made on.
    int move = 0;
    std::string scene;
    DateTime at;
    Books books;
};

/// Plays one whole game by pointer, the same each time: it buys a coin pack, no ads and the pass, takes a coin gift and
/// an offer's coins, signs in, plays a crossword level with each prop and the piggy bank, the daily puzzle and an
/// event level, and claims tasks, a chest and pass rewards. The game is first played through once, taking stock of
/// the books before each move and after each write; then, for each write, it is played again in a child process that
/// is killed right after that write, and started again on what it left. The books must then stand as they stood before
/// the move under way or after it: what was earned or paid for is there exactly once, or the move can be made again.
class CrashEveryWrite : public GameTest {
public:
    CrashEveryWrite() {
        options.now = DateTime(2026, 3, 1, 10);
        options.dataDir = playerFolder.Path();
    }
    ~CrashEveryWrite() override { Quit(); }

    /// Plays the whole game, taking stock after each move.
    void PlayGame() {
        move = 0;
        Launch();
        Wait(4);
        EndMove();
        Bot bot(*this);
        bot.afterStep = [this] { EndMove(); };
        ASSERT_TRUE(bot.ClearWay());

        SignIn();
        BuyFromShop("CoinItem1/BuyBtn");
        BuyFromShop("NoAdsItem/BuyBtn");
        TakeGiftAndOffer();
        BuyPass();

        Tap("LevelBtn", 3);
        EndMove();
        ASSERT_TRUE(bot.ClearWay());
        UseProps();
        ASSERT_EQ(bot.FinishMainLevel(), "");
        GoHome(bot);
        ASSERT_EQ(bot.FinishDailyLevel(), "");
        GoHome(bot);
        ASSERT_EQ(bot.FinishEventLevel(ActivityType::WordSearch), "");
        GoHome(bot);
        ClaimTasks();
        ClaimPassRewards();
    }

    /// Waits for what the move set off, and takes stock.
    void EndMove() {
        Wait(kQuiet);
        if (counting) before.push_back(ReadBooks(playerFolder.Path()));
        ++move;
    }

    void TapAndEnd(std::string_view name, double thenWait = 0.5) {
        try {
            Tap(name, thenWait);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("{}, on \"{}\" with {}", error.what(), ActiveSceneName(), fmt::join(OpenDialogs(), ", ")));
        }
        EndMove();
    }

    void SignIn() {
        TapAndEnd("WeeklySignInBtn", 2);
        TapAndEnd("SignInBtn", 2);
        TapAndEnd("ClaimBtn", 1.5);
    }

    /// Opens the shop and drags its list up until the item is on the screen.
    void OpenShop(std::string_view item) {
        TapAndEnd("ShopBtn/ShoppingButton", 1);
        for (int drags = 0; drags < 6 && !Shows(item); ++drags) {
            std::vector<Vector2> points;
            for (float y = 1500; y >= 700; y -= 50) points.push_back({540, y});
            Stroke(points);
            EndMove();
        }
    }

    void BuyFromShop(std::string_view item) {
        OpenShop(item);
        TapAndEnd(item);
        TapAndEnd("AcceptButton", 1);
        TapAndEnd("OKBtn", 2);
    }

    /// Leaving the shop without buying offers free coins: for a video, and for an offer.
    void TakeGiftAndOffer() {
        OpenShop("CoinItem1/BuyBtn");
        TapAndEnd("BackButton", 2);
        TapAndEnd("WatchButton", 5);
        TapAndEnd("OffersButton", 1);
        TapAndEnd("AcceptButton", 1);
        // The offer's coins wait for the next home screen, where the bot takes them.
        TapAndEnd("CloseButton", 1);
    }

    void BuyPass() {
        TapAndEnd("WordPassBtn/Btn", 1.5);
        TapAndEnd("BuyBtn");
        TapAndEnd("AcceptButton", 1);
        TapAndEnd("OKBtn", 2);
        Script().Back();
        EndMove();
    }

    void UseProps() {
        TapAndEnd("RandomBtn/UseBtn", 1.6);
        TapAndEnd("CustomHintBtn/UseBtn");
        const LineWord& open = *CrossPlay::Board().GetNextNeedLinkWord();
        const auto cells = open.GetAllShowLetterCell();
        const auto hidden = std::ranges::find_if(cells, [](const Ref<LetterCell>& c) { return !c->IsDataShow; });
        TapAt(CrossPlay::CellCentre(**hidden));
        EndMove();
        TapAndEnd("RocketHintBtn/UseBtn", 2.5);
        TapAndEnd("PiggyBankBtn", 5);
    }

    void GoHome(Bot& bot) {
        for (int backs = 0; backs < 6 && ActiveSceneName() != "Home"; ++backs) {
            // The daily calendar leaves only by its own button.
            if (ActiveSceneName() == "DailyGame" && OpenDialogs().empty()) {
                Tap("BackBtn", 2);
            } else {
                Script().Back();
            }
            EndMove();
            bot.ClearWay();
        }
        ASSERT_EQ(ActiveSceneName(), "Home");
    }

    /// Claims every task that is done, down the daily list, and opens the first chest.
    void ClaimTasks() {
        TapAndEnd("TaskBtn", 2);
        for (int screen = 0; screen < 2; ++screen) {
            for (const char* row : {"m_LevelTask", "m_DailyLevelTask", "m_EnergyTask", "m_HintTask", "m_BullseyesTask",
                                    "m_RocketTask", "m_BonusTask", "m_WordTask", "m_PiggyBankTask", "m_AdRewardTask",
                                    "m_PurchaseTask", "m_DailyRewardTask", "m_EventLevelsTask"}) {
                const std::string button = std::string(row) + "/CompleteButton";
                if (Shows(button) && TextOf(button + "/Text") == "CLAIM") TapAndEnd(button);
            }
            std::vector<Vector2> points;
            for (float y = 1700; y >= 500; y -= 100) points.push_back({540, y});
            Stroke(points);
            EndMove();
        }
        TapAndEnd("Reward1/Chest/Btn", 1);
        TapAndEnd("ShowGetReward/Rect/CollectBtn");
        TapAndEnd("CloseBtn", 1);
    }

    void ClaimPassRewards() {
        TapAndEnd("WordPassBtn/Btn", 1.5);
        TapAndEnd("Row1/CommonObj/FreeItem/Btn", 1);
        if (Shows("PassShowGetReward/Rect/CollectBtn")) TapAndEnd("PassShowGetReward/Rect/CollectBtn");
        TapAndEnd("Row1/CommonObj/PurchaseItem/Btn", 1);
        if (Shows("PassShowGetReward/Rect/CollectBtn")) TapAndEnd("PassShowGetReward/Rect/CollectBtn");
    }

    /// Puts the player's folder back as it was before the game.
    void ResetFolder() {
        fs::remove_all(playerFolder.Path());
        fs::copy(originFolder.Path(), playerFolder.Path(), fs::copy_options::recursive);
    }

    /// Goes back to the board that was in play, as the player would after a restart; false when there was none.
    bool Resume(std::string_view scene) {
        Bot bot(*this);
        bot.ClearWay();
        if (scene == "CrossGame") {
            Tap("LevelBtn", 3);
        } else if (scene == "DailyGame") {
            Tap("DailyGameBtn", 3);
            Tap("PlayButton", 3);
        } else if (scene == "SearchGame") {
            Tap("ActivityBtn", 2);
            Tap(NameOf(ActivityType::WordSearch) + "/PlayBtn", 3);
        } else {
            return false;
        }
        Wait(2 * kQuiet);
        return true;
    }

    /// Plays the game in a child process that is killed right after the write, and starts it again on what it left.
    void KillAfter(std::size_t write) {
        ResetFolder();
        PlayUntilKilled([this, write] {
            options.prepare = [this, write] {
                Run::Provide(
                    std::make_shared<WriteWatch>(WriteWatch{[this, write, count = 0u](std::string_view what) mutable {
                        if (count++ < write) return;
                        // The same moves make the same writes, or the kill would not fall where the books say.
                        if (what != writes[write].what || ReadBooks(playerFolder.Path()) != writes[write].books) {
                            fmt::print(stderr, "Write {} was of {}, not of {}\n", write, what, writes[write].what);
                            _exit(5);
                        }
                        KillNow();
                    }}));
            };
            PlayGame();
        });
        options.prepare = {};
        options.now = writes[write].at;
        Launch();
        Wait(4);
        ASSERT_TRUE(WaitUntil([] { return Run::Get<LocalStore>().Pending().empty(); }, 10));
        Wait(kQuiet);
        const int at = writes[write].move;
        const auto balanced = [&](const Books& books) { return books == before[at] || books == before[at + 1]; };
        Books after = ReadBooks(playerFolder.Path());
        // A level whose last word was kept ends when the player comes back to it.
        if (!balanced(after) && Resume(writes[write].scene)) after = ReadBooks(playerFolder.Path());
        Quit();
        if (balanced(after)) return;
        ADD_FAILURE() << fmt::format(
            "Killed after write {} ({}) in move {}, the game started again with books that stand neither as before "
            "the move nor as after it.\nFrom before:\n{}From after:\n{}",
            write, writes[write].what, at, BooksDiff(before[at], after), BooksDiff(before[at + 1], after));
    }

    TempFolder originFolder;
    TempFolder playerFolder;
    bool counting = false;
    int move = 0;
    /// The books before each move, and after the last.
    std::vector<Books> before;
    std::vector<Write> writes;
};

TEST_F(CrashEveryWrite, AGameKilledAfterAnyWriteStartsAgainWithItsBooksWhole) {
    // A player at level 30 with a prop of each kind and coins in the piggy bank, whose sign-in pop-up has been seen.
    options.dataDir = originFolder.Path();
    Store(GameDefine::CurrentLevel, "30");
    Store(GameDefine::PlayerMoney, 500);
    Store(GameDefine::RandomHintPropNum, 1);
    Store(GameDefine::CustomHintPropNum, 1);
    Store(GameDefine::RocketHintPropNum, 1);
    Store(GameDefine::PiggyBankCoins, 60);
    Store(GameDefine::LastSignInPopupDay, options.now.DayOfYear());
    Launch();
    Quit();
    const DateTime start = options.now;
    options.dataDir = playerFolder.Path();

    // Once through, to count the writes and take stock.
    ResetFolder();
    counting = true;
    before.push_back(ReadBooks(playerFolder.Path()));
    options.prepare = [this] {
        Run::Provide(std::make_shared<WriteWatch>(WriteWatch{[this](std::string_view what) {
            writes.push_back({std::string(what), move, ActiveSceneName(), UtcNow(), ReadBooks(playerFolder.Path())});
        }}));
    };
    PlayGame();
    ASSERT_FALSE(HasFatalFailure());
    // The writes of the orderly end are not the game's to lose.
    const std::size_t played = writes.size();
    Quit();
    counting = false;

    // Then killed after a sample of the writes, spread over the whole game; scripts/soak kills after every one.
    const std::size_t kills = std::min<std::size_t>(SoakSize("WRITE_KILLS", 12), played);
    std::mt19937 random(SoakSize("SEED", 1));
    const std::size_t offset = random() % (played / kills);
    for (std::size_t kill = 0; kill < kills; ++kill) {
        options.now = start;
        const std::size_t write = kills == played ? kill : offset + kill * played / kills;
        SCOPED_TRACE(fmt::format("write {} of {}", write, played));
        KillAfter(write);
    }
    fmt::print("{} moves made {} writes; the game was killed after {} of them, and its books checked each time\n",
               before.size() - 1, played, kills);
}

}  // namespace
}  // namespace lumi
