#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyRewardBoxCell.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "data/database/DBManager.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "engine/platform/WriteWatch.h"
#include "engine/scene/Scene.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameSceneManager.h"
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
    /// The file, and of the preferences the keys that the write changed.
    std::string kind;
    /// The move under way, and the scene it was made on.
    int move = 0;
    std::string scene;
    DateTime at;
    Books books;
};

/// The file, and what the write changed in it: of the preferences the keys, of a ledger each row without its id (a
/// purchase's product and state, say).
std::string KindOf(std::string_view what, const Books& from, const Books& to) {
    std::string kind(what);
    for (const std::string& name : ChangedEntries(from, to)) {
        if (what == "preferences" && name.starts_with("pref ")) kind += " " + name.substr(5);
        if (!what.ends_with(".json") || !name.starts_with(std::string(what) + " ")) continue;
        const auto found = to.find(name);
        auto row = nlohmann::json::parse(found == to.end() ? "null" : found->second, nullptr, false);
        if (row.is_array() && !row.empty()) row.erase(0);
        kind += " " + row.dump();
    }
    return kind;
}

/// Plays one whole game by pointer, the same each time: the sign-in, a social login, a crossword level with each prop,
/// a bonus word and the full piggy bank, the sale that the level offered, a coin pack, no ads, a bundle, a restore, a
/// coin gift and an offer's coins, the pass, the daily puzzle's first play, its reward box and a card for a video, the
/// month's gift, a level of the word search, the swipe mode and the line mode, and the tasks, chests and pass rows
/// that all that earned. The game is first played through once, taking stock of the whole save before each move and
/// after each write. Then it is played again, and right after each chosen write the player's folder is copied as a kill
/// at that moment would leave it; a game started on the copy must hold the books of before the move under way or of
/// after it, or come to them when the player goes back to the board: what was earned or paid for is there exactly
/// once, or the move can be made again. The short form chooses a write of each kind; scripts/soak chooses them all.
class CrashEveryWrite : public GameTest {
public:
    CrashEveryWrite() {
        options.now = DateTime(2026, 3, 15, 10);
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
        LogInSocially();

        // The level offers a sale, which the shop then lists.
        Tap("LevelBtn", 3);
        EndMove();
        ASSERT_TRUE(bot.ClearWay());
        UseProps();
        FindBonusWord();
        ASSERT_EQ(bot.FinishMainLevel(), "");
        GoHome(bot);

        // Before any purchase, leaving the shop offers a video.
        TakeGiftAndOffer();
        // The shop's sale row is the one "BuyButton" among its items' "BuyBtn"s.
        BuyFromShop("BuyButton");
        BuyFromShop("CoinItem1/BuyBtn");
        BuyFromShop("NoAdsItem/BuyBtn");
        BuyFromShop("PackageItem1/BuyBtn");
        RestorePurchases();
        BuyPass();
        PlayDaily(bot);
        GoHome(bot);
        for (const ActivityType event : {ActivityType::WordSearch, ActivityType::WordSwipe}) {
            ASSERT_EQ(bot.FinishEventLevel(event), "");
            GoHome(bot);
        }
        ASSERT_EQ(bot.FinishLineLevel(), "");
        GoHome(bot);
        ClaimTasks();
        ClaimPassRewards();
    }

    /// Waits for what the move set off, and takes stock.
    void EndMove() {
        Wait(kQuiet);
        if (counting) {
            before.push_back(ReadBooks(playerFolder.Path()));
            scenes.push_back(ActiveSceneName());
        }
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
        // The bank is full, so a video breaks it.
        TapAndEnd("PiggyBankBtn", 5);
    }

    /// Level 30's wheel is F, M, E, A and L; "meal" is no answer of its board.
    void FindBonusWord() {
        CrossPlay::SwipeOnWheel(Script(), "meal");
        EndMove();
        ASSERT_EQ(TextOf("ExtraWordBtn/ShakeRect/Btn/Count/NumText"), "1");
    }

    void LogInSocially() {
        TapAndEnd("UserBtn", 1.5);
        TapAndEnd("FacebookLoginBtn");
        TapAndEnd("LoginButton", 1);
        TapAndEnd("StandInLogin/Card/AcceptButton", 3);
    }

    void RestorePurchases() {
        TapAndEnd("SettingBtn", 1);
        TapAndEnd("RestoreBtn", 1);
        TapAndEnd("CloseBtn", 1);
    }

    /// The month's first gift, due on the calendar; the day's first play, with its free letter and reward box; a card
    /// of the box for a video; and the rest of the board.
    void PlayDaily(Bot& bot) {
        TapAndEnd("DailyGameBtn", 3);
        ASSERT_TRUE(bot.ClearWay());
        TapAndEnd("PlayButton", 3);
        for (int words = 0; words < 40 && !IsOpen(DailyRewardBoxPanel::kPath); ++words) {
            const auto open = CrossPlay::OpenAnswers();
            ASSERT_FALSE(open.empty()) << "the board ended before its reward box opened";
            CrossPlay::SwipeOnWheel(Script(), open.front());
            EndMove();
        }
        auto& box = *static_cast<DailyRewardBoxPanel*>(UIManager::Instance().GetUI(DailyRewardBoxPanel::kPath));
        TapAt(CenterOf(*box.CardList[0]));
        EndMove();
        TapAndEnd("CloseBtn", 1);
        ASSERT_EQ(bot.FinishDailyLevel(), "");
    }

    void GoHome(Bot& bot) {
        for (int backs = 0; backs < 6 && ActiveSceneName() != "Home"; ++backs) {
            // The daily calendar and the swipe mode leave only by their own buttons.
            if (ActiveSceneName() == "DailyGame" && OpenDialogs().empty()) {
                Tap("BackBtn", 2);
            } else if (ActiveSceneName() == "SwipeGame" && OpenDialogs().empty()) {
                Tap("CloseBtn", 2);
            } else {
                Script().Back();
            }
            EndMove();
            bot.ClearWay();
        }
        ASSERT_EQ(ActiveSceneName(), "Home");
    }

    /// Claims every task that is done, down the daily list and then the weekly one, and opens the first chest of each.
    void ClaimTasks() {
        TapAndEnd("TaskBtn", 2);
        for (const char* tab : {"DailyTabBtn", "WeeklyTabBtn"}) {
            TapAndEnd(tab, 1);
            for (int screen = 0; screen < 2; ++screen) {
                for (const char* row :
                     {"m_LevelTask", "m_DailyLevelTask", "m_EnergyTask", "m_HintTask", "m_BullseyesTask",
                      "m_RocketTask", "m_BonusTask", "m_WordTask", "m_PiggyBankTask", "m_AdRewardTask",
                      "m_PurchaseTask", "m_DailyRewardTask", "m_EventLevelsTask"}) {
                    const std::string button = std::string(row) + "/CompleteButton";
                    if (Shows(button) && TextOf(button + "/Text") == "CLAIM") TapAndEnd(button);
                }
                Drag(1700, 500);
            }
            TapAndEnd("Reward1/Chest/Btn", 1);
            TapAndEnd("ShowGetReward/Rect/CollectBtn");
            Drag(500, 1700);
        }
        TapAndEnd("CloseBtn", 1);
    }

    /// Drags a list by the pointer from one height to another.
    void Drag(float from, float to) {
        std::vector<Vector2> points;
        for (float y = from; from > to ? y >= to : y <= to; y += from > to ? -100 : 100) points.push_back({540, y});
        Stroke(points);
        EndMove();
    }

    /// The free and the paid reward of each row that the season has reached.
    void ClaimPassRewards() {
        TapAndEnd("WordPassBtn/Btn", 1.5);
        for (const char* row : {"Row1", "Row2", "Row3"}) {
            for (const char* track : {"FreeItem", "PurchaseItem"}) {
                TapAndEnd(fmt::format("{}/CommonObj/{}/Btn", row, track), 1);
                if (Shows("PassShowGetReward/Rect/CollectBtn")) TapAndEnd("PassShowGetReward/Rect/CollectBtn");
            }
        }
    }

    /// Puts the player's folder back as it was before the game.
    void ResetFolder() {
        fs::remove_all(playerFolder.Path());
        fs::copy(originFolder.Path(), playerFolder.Path(), fs::copy_options::recursive);
    }

    /// Goes back to the board that was in play, or that the move led to, as the player would after a restart; false
    /// when there was none.
    bool Resume(std::string_view scene) {
        Bot bot(*this);
        bot.ClearWay();
        if (scene == "CrossGame") {
            Tap("LevelBtn", 3);
        } else if (scene == "DailyGame") {
            // The calendar gives what a finished day earned; only a day under way is played on.
            Tap("DailyGameBtn", 3);
            bot.ClearWay();
            const std::string today = DailyDataMoudle::GetDateKey(LocalNow());
            const auto days = DBManager::Instance().QueryDailyData({today});
            if (!days.contains(today) || days.at(today).Over == 0) Tap("PlayButton", 3);
        } else if (scene == "SearchGame" || scene == "SwipeGame") {
            Tap("ActivityBtn", 2);
            Tap(NameOf(scene == "SearchGame" ? ActivityType::WordSearch : ActivityType::WordSwipe) + "/PlayBtn", 3);
        } else if (scene == "LineGame") {
            // The event list keeps the line mode closed; it is entered as the bot enters it.
            GameSceneManager::Instance().LoadScene("LineGame");
            Wait(3);
        } else {
            return false;
        }
        Wait(2 * kQuiet);
        return true;
    }

    /// Plays the game once more and keeps, right after each of these writes, a copy of the player's folder as a kill
    /// at that moment would leave it: every file as it stands, with nothing of what the game holds in memory. The game
    /// makes all of its writes on this thread, so nothing changes while the copy is made.
    void PlayAndKeep(const std::set<std::size_t>& kept, const fs::path& copies) {
        ResetFolder();
        options.prepare = [this, &kept, &copies] {
            Run::Provide(
                std::make_shared<WriteWatch>(WriteWatch{[&, count = std::size_t{0}](std::string_view what) mutable {
                    const std::size_t write = count++;
                    if (!kept.contains(write)) return;
                    // The same moves make the same writes, or the copy would not stand where the books say.
                    const Books books = Held(ReadBooks(playerFolder.Path()));
                    if (write >= writes.size() || what != writes[write].what || books != Held(writes[write].books)) {
                        ADD_FAILURE() << fmt::format(
                            "Write {} was of {}, and not as in the first game:\n{}", write, what,
                            write < writes.size() ? BooksDiff(Held(writes[write].books), books) : "");
                        return;
                    }
                    const fs::path copy = copies / std::to_string(write);
                    fs::create_directories(copy);
                    for (const fs::directory_entry& entry : fs::directory_iterator(playerFolder.Path())) {
                        const fs::path to = copy / entry.path().filename();
                        // The dictionary is only ever read, and large.
                        if (entry.path().filename() == "config.db") {
                            fs::create_hard_link(entry.path(), to);
                        } else {
                            fs::copy(entry.path(), to, fs::copy_options::recursive);
                        }
                    }
                }}));
        };
        PlayGame();
        Quit();
        options.prepare = {};
    }

    /// Starts the game again on what a kill right after the write left, and checks its books.
    void CheckRestart(std::size_t write, const fs::path& copy) {
        options.dataDir = copy;
        options.now = writes[write].at;
        Launch();
        Wait(4);
        ASSERT_TRUE(WaitUntil([] { return Run::Get<LocalStore>().Pending().empty(); }, 10));
        Wait(kQuiet);
        const int at = writes[write].move;
        const Books from = Held(before[at]);
        const Books to = Held(before[at + 1]);
        const auto balanced = [&](const Books& books) { return books == from || books == to; };
        Books after = Held(ReadBooks(copy));
        // A level whose last word was kept ends when the player comes back to it.
        if (!balanced(after) && (Resume(writes[write].scene) || Resume(scenes[at + 1]))) {
            after = Held(ReadBooks(copy));
        }
        const std::string shown = fmt::format("\"{}\" with {}", ActiveSceneName(), fmt::join(OpenDialogs(), ", "));
        Quit();
        options.dataDir = playerFolder.Path();
        if (balanced(after)) return;
        ADD_FAILURE() << fmt::format(
            "Killed after write {} ({}) in move {}, the game started again with books that stand neither as before "
            "the move nor as after it, and ended on {}.\nFrom before:\n{}From after:\n{}",
            write, writes[write].kind, at, shown, BooksDiff(from, after), BooksDiff(to, after));
    }

    TempFolder originFolder;
    TempFolder playerFolder;
    bool counting = false;
    int move = 0;
    /// The books before each move, and after the last, and the scene that was in play.
    std::vector<Books> before;
    std::vector<std::string> scenes;
    std::vector<Write> writes;
};

TEST_F(CrashEveryWrite, AGameKilledAfterAnyWriteStartsAgainWithItsBooksWhole) {
    // On a Sunday, when the events open: a player at level 30 with a prop of each kind and a full piggy bank, whose
    // sign-in pop-up has been seen, three levels into the word pass's season, a day short of four weekly tasks, and
    // a star short of the month's first gift.
    options.dataDir = originFolder.Path();
    Store(GameDefine::CurrentLevel, "30");
    Store(GameDefine::PlayerMoney, 500);
    Store(GameDefine::RandomHintPropNum, 1);
    Store(GameDefine::CustomHintPropNum, 1);
    Store(GameDefine::RocketHintPropNum, 1);
    Store(GameDefine::PiggyBankCoins, PlayerDataModule::COINS_FULL);
    Store(GameDefine::LastSignInPopupDay, options.now.DayOfYear());
    Launch();
    Wait(4);
    auto& player = PlayerDataModule::Instance();
    for (int level = 0; level < 3; ++level) player.SetWordPassExp(player.GetCurrentNeedExp());
    for (const TaskType task : {TaskType::WeekTaskDailyReward, TaskType::WeekTaskDailyChallenge,
                                TaskType::WeekTaskBullseye, TaskType::WeekTaskRocket}) {
        player.UpdateTask(task, 6);
    }
    for (int day = 1; day <= 10; ++day) {
        DailyData record{.Key = fmt::format("202603{:02}", day), .Star = day < 10 ? 3 : 2, .Over = 1};
        DBManager::Instance().SaveDailyDate(record, 0);
    }
    Wait(1);
    Quit();
    const DateTime start = options.now;
    options.dataDir = playerFolder.Path();

    // Once through, to count the writes and take stock.
    ResetFolder();
    counting = true;
    before.push_back(ReadBooks(playerFolder.Path()));
    scenes.emplace_back();
    options.prepare = [this] {
        Run::Provide(std::make_shared<WriteWatch>(WriteWatch{[this](std::string_view what) {
            Books books = ReadBooks(playerFolder.Path());
            const Books& last = writes.empty() ? before.front() : writes.back().books;
            writes.push_back(
                {std::string(what), KindOf(what, last, books), move, ActiveSceneName(), UtcNow(), std::move(books)});
        }}));
    };
    PlayGame();
    ASSERT_FALSE(HasFatalFailure());
    // The writes of the orderly end are not the game's to lose.
    const std::size_t played = writes.size();
    Quit();
    counting = false;

    // Then killed after one write of each kind, chosen by the seed; scripts/soak kills after every one.
    std::map<std::string, std::vector<std::size_t>> kinds;
    for (std::size_t write = 0; write < played; ++write) kinds[writes[write].kind].push_back(write);
    std::vector<std::size_t> chosen;
    if (const int only = SoakSize("WRITE", -1); only >= 0) {
        chosen.push_back(only);
    } else if (SoakSize("EVERY_WRITE", 0) != 0) {
        for (std::size_t write = 0; write < played; ++write) chosen.push_back(write);
    } else {
        std::mt19937 random(SoakSize("SEED", 1));
        for (const auto& [kind, of] : kinds) chosen.push_back(of[random() % of.size()]);
        std::ranges::sort(chosen);
    }
    // Played again for each batch of kills, so that few copies of the folder are kept at once.
    constexpr std::size_t kBatch = 50;
    for (std::size_t first = 0; first < chosen.size(); first += kBatch) {
        const std::set<std::size_t> batch(chosen.begin() + first,
                                          chosen.begin() + std::min(first + kBatch, chosen.size()));
        const TempFolder copies;
        options.now = start;
        PlayAndKeep(batch, copies.Path());
        ASSERT_FALSE(HasFatalFailure());
        for (const std::size_t write : batch) {
            SCOPED_TRACE(fmt::format("write {} of {}", write, played));
            CheckRestart(write, copies.Path() / std::to_string(write));
            fs::remove_all(copies.Path() / std::to_string(write));
        }
    }
    std::set<std::string> compared;
    for (const Books& books : before) {
        for (const auto& [name, value] : Held(books)) compared.insert(name);
    }
    fmt::print(
        "{} moves made {} writes of {} kinds; the game was killed after {} of them, and its books of {} "
        "entries checked each time\n",
        before.size() - 1, played, kinds.size(), chosen.size(), compared.size());
}

}  // namespace
}  // namespace lumi
