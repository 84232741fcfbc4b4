#include "crossword/daily/DailyButterfly.h"
#include "crossword/daily/DailyFullStarAwardPanel.h"
#include "crossword/daily/DailyRewardBox.h"
#include "crossword/daily/DailyRewardBoxCell.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "data/player/PlayerDataModule.h"
#include "frame/dialogs/UIManager.h"
#include "support/DailyPlayer.h"

namespace lumi {
namespace {

struct DailyPlayTest : DailyTest {
    static int Wealth() {
        auto& player = PlayerDataModule::Instance();
        return player.Money() +
               1000 * (player.GetPropNum(PropType::RandomHint) + player.GetPropNum(PropType::CustomHint) +
                       player.GetPropNum(PropType::RocketHint));
    }

    /// What a card adds to `Wealth`.
    static int Worth(const DailyRewardBoxCell& card) {
        return card.Data().Type == RewardCardType::Money ? static_cast<int>(card.Data().Num) : 1000;
    }

    static DailyRewardBoxPanel& BoxPanel() {
        return *static_cast<DailyRewardBoxPanel*>(UIManager::Instance().GetUI(DailyRewardBoxPanel::kPath));
    }

    /// Plays today's puzzle from the calendar until its reward box opens.
    void PlayToTheRewardBox() {
        Tap("PlayButton", 3);
        for (int words = 0; words < 40 && !IsOpen(DailyRewardBoxPanel::kPath) && !OpenWords().empty(); ++words) {
            SwipeWord(OpenWords().front()->Answer);
            Wait(1);
        }
    }

    /// Three stars on each of the first days of March 2026, finished.
    static void StoreThreeStarDays(int days) {
        for (int day = 1; day <= days; ++day) {
            DailyData record{.Key = fmt::format("202603{:02}", day), .Star = 3, .Over = 1};
            DBManager::Instance().SaveDailyDate(record, 0);
        }
    }

    /// Opens the first card of the reward box for a video, then closes the box. Gives what the card was worth.
    int OpenOneCard() {
        Wait(4.5);
        const Ref<DailyRewardBoxCell> card = BoxPanel().CardList[0];
        const int before = Wealth();
        TapAt(CenterOf(*card));
        EXPECT_TRUE(WaitUntil([&] { return card->IsOpened(); }, 8));
        const int worth = Worth(*card);
        EXPECT_EQ(Wealth(), before + worth);
        Tap("CloseBtn", 1);
        EXPECT_FALSE(IsOpen(DailyRewardBoxPanel::kPath));
        return worth;
    }

    /// Swipes words until the condition holds or the board is solved; opens the reward box when it comes.
    void PlayUntil(const std::function<bool()>& done, bool followButterfly) {
        for (int words = 0; words < 40 && !done() && !OpenWords().empty(); ++words) {
            if (IsOpen(DailyRewardBoxPanel::kPath)) {
                m_CardsOpened += OpenOneCard() > 0;
                continue;
            }
            std::string word = followButterfly ? WordForStar() : std::string();
            if (word.empty()) word = OpenWords().front()->Answer;
            SwipeWord(word);
            Wait(1);
        }
    }

    int m_CardsOpened = 0;
};

TEST_F(DailyPlayTest, ThreeStarsByTheButterflyACardAPastDayForAVideoAndTheMonthsFirstGift) {
    options.now = *DateTime::Parse("2026-03-10T10:00:00Z");
    OpenDaily();
    StoreThreeStarDays(9);
    OpenDaily();
    EXPECT_EQ(TextOf("ProgressText"), "27/93");

    Tap("PlayButton", 3);
    ASSERT_TRUE(Board().IsInGame());
    EXPECT_TRUE(Board().CurRewardBox());
    ASSERT_TRUE(WaitUntil([&] { return !All<DailyButterfly>().empty(); }, 3));

    PlayUntil([] { return Board().StarCount() >= 10; }, true);
    EXPECT_EQ(Board().StarCount(), 10);
    PlayUntil([] { return false; }, false);
    EXPECT_EQ(m_CardsOpened, 1);

    ASSERT_TRUE(WaitUntil([&] { return IsOpen(DailyFullStarAwardPanel::kPath); }, 20));
    EXPECT_EQ(Stored("20260310"), (DailyData{.Key = "20260310", .Star = 3, .Over = 1}));
    EXPECT_EQ(TextOf("ProgressText"), "30/93");
    Wait(1);
    const int coins = PlayerDataModule::Instance().Money();
    Tap("ReceiveBtn", 3);
    EXPECT_TRUE(DailyDataMoudle::Instance().GetMonthReward({2026, 3, 1}, 1));
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + DailyFullStarAwardPanel::kCoins + 300);
    EXPECT_FALSE(Shows("Gift1Button"));
    DismissInterstitial();

    // A day of last month, never played: one video unlocks it for good.
    Tap("LastButton");
    TapDay({2026, 2, 20});
    EXPECT_TRUE(Shows("VideoImg"));
    Tap("PlayButton");
    ASSERT_TRUE(WaitUntil([] { return Board().IsInGame(); }, 8));
    EXPECT_EQ(Stored("20260220").IsFree, 1);
    Wait(3);
    EXPECT_FALSE(Board().CurRewardBox());
    EXPECT_TRUE(Board().CurStarCell());
    Tap("BackBtn", 2);
    EXPECT_FALSE(Board().IsInGame());
    EXPECT_FALSE(Shows("VideoImg"));
    EXPECT_EQ(Stored("20260220").Over, 0);
}

TEST_F(DailyPlayTest, TheBackKeyLeavesTheBoardButOnlyTheBackButtonLeavesTheCalendar) {
    StartAtLevel(20);
    Tap("DailyGameBtn", 0);
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "DailyGame"; }));
    Script().Back();
    Wait(1);
    Script().Back();
    Wait(1);
    EXPECT_EQ(ActiveSceneName(), "DailyGame");
    EXPECT_TRUE(Board().IsCanClickReturnBtn);

    Tap("PlayButton", 3);
    ASSERT_TRUE(Board().IsInGame());
    Script().Back();
    EXPECT_TRUE(WaitUntil([] { return !Board().IsInGame(); }, 5));
    Wait(1);
    EXPECT_EQ(ActiveSceneName(), "DailyGame");

    // The button leads home, even pressed while the calendar's scene is still settling.
    Tap("BackBtn", 2);
    EXPECT_TRUE(WaitUntil([] { return ActiveSceneName() == "Home"; }));
    Tap("DailyGameBtn", 0);
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "DailyGame"; }));
    Wait(0.1);
    ASSERT_TRUE(GameSceneManager::Instance().IsLoadScene());
    TapAt(CenterOf(Find("BackBtn")));
    EXPECT_TRUE(WaitUntil([] { return ActiveSceneName() == "Home"; }));
}

// A card is stored in the frame that its video ends, before the card turns: a game killed as the video closes keeps
// what the video paid for.
TEST_F(DailyPlayTest, ACardThatAVideoPaidIsKeptByAGameKilledBeforeItTurns) {
    options.now = *DateTime::Parse("2026-03-10T10:00:00Z");
    OpenDaily();
    const int start = Wealth();
    PlayUntilKilled([this] {
        OpenDaily();
        PlayToTheRewardBox();
        Wait(4.5);
        TapAt(CenterOf(*BoxPanel().CardList[0]));
        KillAsTheVideoEnds();
    });
    // The box comes back with that card open and paid once, and the other two still to open.
    OpenDaily();
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(DailyRewardBoxPanel::kPath); }, 3));
    Wait(4.5);
    const auto& cards = BoxPanel().CardList;
    EXPECT_TRUE(cards[0]->IsOpened());
    EXPECT_FALSE(cards[1]->IsOpened() || cards[2]->IsOpened());
    EXPECT_EQ(Wealth(), start + Worth(*cards[0]));
}

/// A moment at which the game is killed while the reward box is open, before any card is paid.
struct BoxKill {
    const char* name;
    void (*play)(DailyPlayTest& test);
};

void PrintTo(const BoxKill& kill, std::ostream* out) {
    *out << kill.name;
}

const BoxKill kBoxKills[] = {
    {"AsTheBoxOpens",
     [](DailyPlayTest& test) {
         GameTest::KillAfterWrite("preferences",
                                  [] { return UIManager::Instance().GetUI(DailyRewardBoxPanel::kPath) != nullptr; });
         test.PlayToTheRewardBox();
     }},
    {"WhileTheCardsAreDealt",
     [](DailyPlayTest& test) {
         test.PlayToTheRewardBox();
         test.Wait(1.5);
     }},
    {"WhileACardsVideoPlays",
     [](DailyPlayTest& test) {
         test.PlayToTheRewardBox();
         test.Wait(4.5);
         test.TapAt(GameTest::CenterOf(*DailyPlayTest::BoxPanel().CardList[0]));
         test.WaitUntil([&] { return !test.FindAll("StandInVideo").empty(); }, 3);
     }},
};

struct RewardBoxKillTest : DailyPlayTest, testing::WithParamInterface<BoxKill> {};

// Dealt cards are the player's until the panel is closed: a game killed with the box open offers them again, once.
TEST_P(RewardBoxKillTest, AGameKilledWithTheRewardBoxOpenOffersItsCardsAgainUntilThePanelIsClosed) {
    options.now = *DateTime::Parse("2026-03-10T10:00:00Z");
    PlayUntilKilled([this] {
        OpenDaily();
        GetParam().play(*this);
        KillNow();
    });
    OpenDaily();
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(DailyRewardBoxPanel::kPath); }, 3));
    OpenOneCard();
    OpenDaily();
    Wait(1);
    EXPECT_FALSE(IsOpen(DailyRewardBoxPanel::kPath));
}

INSTANTIATE_TEST_SUITE_P(Moments, RewardBoxKillTest, testing::ValuesIn(kBoxKills),
                         [](const testing::TestParamInfo<BoxKill>& info) { return info.param.name; });

// The box opens as its letter lands, a moment after the word that shows it is kept: a game killed in between opens the
// box at the next play of the board, once.
TEST_F(DailyPlayTest, AGameKilledBeforeTheBoxsLetterLandedOpensTheBoxAtTheNextPlay) {
    options.now = *DateTime::Parse("2026-03-10T10:00:00Z");
    PlayUntilKilled([this] {
        OpenDaily();
        KillAfterWrite("preferences", [] {
            const DailyRewardBox* box = Board().CurRewardBox();
            return box && Board().GetLetterCellByIntVector2(box->InV2Index, true)->IsDataShow;
        });
        PlayToTheRewardBox();
    });
    OpenDaily();
    EXPECT_FALSE(IsOpen(DailyRewardBoxPanel::kPath));
    Tap("PlayButton", 3);
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(DailyRewardBoxPanel::kPath); }, 3));
    OpenOneCard();
    Script().Back();
    Wait(2);
    Tap("PlayButton", 3);
    EXPECT_FALSE(IsOpen(DailyRewardBoxPanel::kPath));
    EXPECT_FALSE(Board().CurRewardBox());
}

// The first play of the day stores a fresh record of the level; a game killed before the free letter and the box
// came gives both at the next play.
TEST_F(DailyPlayTest, TheFirstPlayOfTheDayKilledBeforeItsFreeLetterGivesItAndTheBoxAtTheNextPlay) {
    options.now = *DateTime::Parse("2026-03-10T10:00:00Z");
    PlayUntilKilled([this] {
        OpenDaily();
        KillAfterWrite("preferences", [] {
            const WordRegionBase* board = WordRegionBase::Instance().Get();
            return board && board->History() && board->History()->IsUntouched();
        });
        Tap("PlayButton", 5);
    });
    OpenDaily();
    Tap("PlayButton", 3);
    ASSERT_TRUE(Board().IsInGame());
    EXPECT_TRUE(Board().CurRewardBox());
    std::set<std::string> revealed;
    for (const Ref<LineWord>& word : Board().LineWords()) {
        for (int i = 0; i < word->CellCount(); ++i) {
            if (word->GetCell(i)->IsDataShow) revealed.insert(word->GetCell(i)->V2Index.ToShortString());
        }
    }
    EXPECT_EQ(revealed.size(), 1u) << "The free letter, once";
}

// A past day that a video unlocks is stored in the frame the video ends, before its puzzle opens.
TEST_F(DailyPlayTest, ADayThatAVideoUnlockedStaysUnlockedForAGameKilledBeforeItOpens) {
    options.now = *DateTime::Parse("2026-03-10T10:00:00Z");
    PlayUntilKilled([this] {
        OpenDaily();
        Tap("LastButton");
        TapDay({2026, 2, 20});
        Tap("PlayButton");
        KillAsTheVideoEnds();
    });
    OpenDaily();
    EXPECT_EQ(Stored("20260220").IsFree, 1);
}

// A month's gift opens as a finished day's stars reach it. A game killed in between, with the day stored and the gift
// unopened, offers it at the next visit, once.
TEST_F(DailyPlayTest, AMonthsGiftThatTheStarsReachedIsOfferedAtTheNextVisitWhenAKilledGameDidNotOpenIt) {
    options.now = *DateTime::Parse("2026-03-11T10:00:00Z");
    OpenDaily();
    StoreThreeStarDays(10);
    const int coins = PlayerDataModule::Instance().Money();
    OpenDaily();
    Wait(4);
    EXPECT_TRUE(DailyDataMoudle::Instance().GetMonthReward({2026, 3, 1}, 1));
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + 300);

    OpenDaily();
    Wait(4);
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + 300);
}

}  // namespace
}  // namespace lumi
