/*
 * Plays crossword levels through the game's own scenes: each test prepares a stored player, enters
 * a level, swipes and taps as a player would, then checks the board, the wallet, the dialogs or
 * the saved preferences. Entry is usually StartAtLevel, then DirectToGame, then a wait for InPlay,
 * because the board must be up before a swipe can count. CloseDialogs follows where a dialog would
 * be in the way, and is left out where the dialog is the subject. Rewards and reveals arrive after
 * animations, so inputs are followed by waits. Where a test launches the game again, what it
 * checks afterwards has to come from storage.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "crossword/WordRegion.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "crossword/wheel/WheelRules.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "sdk/local/LocalAnalytics.h"
#include "support/Contrast.h"
#include "support/CrossPlayer.h"
#include "support/CrosswordTest.h"

namespace lumi {
namespace {

using namespace CrossPlay;

using testing::ElementsAreArray;
using testing::HasSubstr;

// Adds to the shared crossword fixture the way from one level into the next and a reading of the
// wallet.
class CrosswordPlay : public CrosswordTest {
protected:
    /// Swipes every open answer and goes on through the level-complete panel.
    void FinishLevel() {
        // The remaining answers must all be found first, since the button tapped next belongs to
        // the panel that ends the level.
        SwipeToCompletePanel();
        Tap("NextBtn", 1);
        // The stand-in interstitial goes at a tap.
        TapAt({540, 960});
        Wait(1);
    }

    // Reads the wallet itself, not the counter on screen; the two differ while coins are still
    // flying.
    int Coins() const { return PlayerDataModule::Instance().Money(); }
};

// Nothing is stored beforehand, so the start itself has to lead into the first level, without the
// DirectToGame call that the other tests make.
TEST_F(CrosswordPlay, ANewPlayerIsGuidedThroughTheFirstLevelAndGoesOn) {
    Start();
    ASSERT_EQ(ActiveSceneName(), "CrossGame");
    ASSERT_TRUE(InPlay());
    const auto& guide = GuideCrossModeController::Instance();
    ASSERT_TRUE(guide->IsRunning());
    EXPECT_TRUE(ShowsText("Swipe the word"));

    // Only the guided word counts while the guide runs.
    const std::string guided = guide->GuidedAnswer();
    // Kept to compare with later: a refused swipe leaves the number of open answers as it is, an
    // accepted one lowers it by one.
    const std::vector<std::string> answers = OpenAnswers();
    const auto other = std::ranges::find_if(answers, [&](const std::string& a) { return a != guided; });
    // Guards the dereference below: the level needs a second open answer besides the guided one.
    ASSERT_NE(other, answers.end());
    SwipeOnWheel(Script(), *other);
    Wait(1);
    EXPECT_EQ(OpenAnswers().size(), answers.size());

    SwipeOnWheel(Script(), guided);
    Wait(1.2);
    EXPECT_EQ(OpenAnswers().size(), answers.size() - 1);
    EXPECT_TRUE(ShowsText("Great! Swipe the word"));
    FinishLevel();
    ASSERT_TRUE(InPlay());
    EXPECT_EQ(Board().GetGameLevel(), "2");
    EXPECT_EQ(PlayerDataModule::Instance().CurrentLevel(), "2");
    EXPECT_FALSE(guide->IsRunning());
    FinishLevel();
    ASSERT_TRUE(InPlay());
    EXPECT_EQ(Board().GetGameLevel(), "3");
}

// Follows one balance through three props and a restart. The starting coins must cover all three
// prices, as each charge is checked to the exact coin.
TEST_F(CrosswordPlay, PropsRevealLettersForTheirPriceAndALevelComesBackAsItWas) {
    Store("PlayerMoney", 2000);
    StartAtLevel(40);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    // Adds up the revealed positions word by word. The checks only ask whether this sum grew, so
    // the number of letters a prop gives is left open.
    const auto count = [] {
        int shown = 0;
        for (const auto& [answer, indexes] : Revealed()) shown += static_cast<int>(indexes.size());
        return shown;
    };
    const int before = count();
    const int coins = Coins();

    Tap("RandomBtn/UseBtn", 1.6);
    EXPECT_GT(count(), before);
    EXPECT_EQ(Coins(), coins - PlayerDataModule::GetPropPrice(PropType::RandomHint));

    // The bullseye costs nothing until a cell is chosen, and nothing when it is cancelled.
    Tap("CustomHintBtn/UseBtn", 0.5);
    // The flag tells that the board is waiting for a target cell; cancelling has to clear it with
    // the balance unchanged.
    EXPECT_TRUE(Board().m_IsCustomChecked);
    Tap("CancelCustomHintBtn", 0.5);
    EXPECT_FALSE(Board().m_IsCustomChecked);
    EXPECT_EQ(Coins(), coins - PlayerDataModule::GetPropPrice(PropType::RandomHint));
    Tap("CustomHintBtn/UseBtn", 0.5);
    const LineWord& open = *Board().GetNextNeedLinkWord();
    const auto cells = open.GetAllShowLetterCell();
    const auto hidden = std::ranges::find_if(cells, [](const Ref<LetterCell>& c) { return !c->IsDataShow; });
    // Counted anew after the random hint, so that any growth from here on belongs to the bullseye.
    const int shownBefore = count();
    TapAt(CellCentre(**hidden));
    Wait(1.6);
    EXPECT_GT(count(), shownBefore);
    const int afterBullseye = coins - PlayerDataModule::GetPropPrice(PropType::RandomHint) -
                              PlayerDataModule::GetPropPrice(PropType::CustomHint);
    EXPECT_EQ(Coins(), afterBullseye);

    const int beforeRocket = count();
    Tap("RocketHintBtn/UseBtn", 2.5);
    EXPECT_GT(count(), beforeRocket);
    // Taken once the rocket's wait is over, so the letters it gave are part of what the restart
    // must bring back.
    const auto revealed = Revealed();

    // A restart brings the level back with every letter where it was, and the coins as they were.
    Launch();
    Wait(4);
    CloseDialogs();
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    EXPECT_EQ(Board().GetGameLevel(), "40");
    EXPECT_EQ(Revealed(), revealed);
    // The rocket's price is checked only here, after the restart, which proves both that it was
    // charged and that the charge was saved.
    EXPECT_EQ(Coins(), afterBullseye - PlayerDataModule::GetPropPrice(PropType::RocketHint));
}

TEST_F(CrosswordPlay, ARestoredLevelShowsNothingOfTheBoardBeforeItsColumnOpens) {
    StartAtLevel(30);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    // Found words whose crossing letters lie over the other words' cells; one word is left to find.
    for (const Ref<LineWord>& word : Board().LineWords()) {
        const auto cells = word->GetAllShowLetterCell();
        // Stops with one answer open, because finding the last one would complete the level and
        // leave no board to restore.
        if (OpenAnswers().size() <= 1) break;
        // A word without a partnered cell adds no crossing letter, so it is left unfound.
        if (std::ranges::none_of(cells, [](const Ref<LetterCell>& cell) { return cell->Partner(); })) continue;
        SwipeOnWheel(Script(), word->Answer);
        Wait(1);
    }
    const auto crossingLetters = [this] {
        return std::ranges::count_if(All<LetterCell>(), [](const Ref<LetterCell>& cell) {
            return cell->IsCover() && IsShown(cell->m_Text->GetNode());
        });
    };
    // Without at least one such letter the frame check after the restart would have nothing to
    // catch.
    EXPECT_GT(crossingLetters(), 0);

    Launch();
    Wait(4);
    CloseDialogs();
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    // Frame by frame through the opening: a letter shows only where its square has appeared.
    const auto letterOverEmpty = [this] {
        const auto& board = WordRegionBase::Instance();
        // Also true when the board is gone or has reached Start, so the wait ends either at a
        // misplaced letter or at the end of the opening. The state check after the wait tells the
        // two apart.
        if (!board || board->CurGameState == GameState::Start) return true;
        return std::ranges::any_of(All<LetterCell>(), [](const Ref<LetterCell>& cell) {
            // A covering cell is judged by its partner's square, since its letter lies over that
            // one; other cells are judged by their own.
            const LetterCell& square = cell->IsCover() && cell->Partner() ? *cell->Partner() : *cell;
            return IsShown(cell->m_Text->GetNode()) && !IsShown(*square.m_CellContent);
        });
    };
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "CrossGame" && WordRegionBase::Instance(); }));
    ASSERT_TRUE(WaitUntil(letterOverEmpty));
    EXPECT_EQ(Board().CurGameState, GameState::Start);
    // The crossing letters of found words show again once the board is open.
    EXPECT_GT(crossingLetters(), 0);
}

TEST_F(CrosswordPlay, APlayerBackAfterDaysIsReportedOncePerMilestone) {
    // Five days lie past the one-day and three-day milestones but short of seven, so the first two
    // flags must be used up and the third still set.
    const DateTime firstOpen = options.now - TimeSpan::FromDays(5);
    // The one is widened to 64 bits before the shift, as shifting a plain int by 62 would be
    // undefined.
    Store("AppFirstOpen", std::to_string(firstOpen.Ticks() | (std::int64_t{1} << 62)));
    StartAtLevel(3);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    EXPECT_FALSE(GameDefine::IsFristActiveOneDay.Get());
    EXPECT_FALSE(GameDefine::IsFirstActiveThreeDay.Get());
    EXPECT_TRUE(GameDefine::IsFirstActiveSevenDay.Get());
}

// The coins of the alone answer reach the wallet as its letters are revealed, and the counter as they land: a kill
// while they fly keeps them, and none is paid twice.
TEST_F(CrosswordPlay, TheAloneAnswersCoinsArePaidOnceAndKeptThroughAKillWhileItsLettersFly) {
    // A failed assertion in here returns from the lambda only, not from the test that called it.
    const auto enter = [this](int level) {
        StartAtLevel(level);
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
        ASSERT_TRUE(InPlay());
        CloseDialogs();
    };
    const auto revealed = [this] { return WaitUntil([] { return Board().GetAloneLineWord()->IsDataShow; }, 2); };
    enter(36);
    int coins = Coins();
    std::string alone = Board().GetAloneLineWord()->Answer;
    SwipeOnWheel(Script(), alone);
    ASSERT_TRUE(revealed());
    // The answer pays one coin per letter: a five-letter answer raises the wallet by 5.
    EXPECT_EQ(Coins(), coins + std::ssize(alone));
    EXPECT_EQ(TextOf("CoinText"), std::to_string(coins)) << "the counter waits for the letters";
    Wait(3);
    EXPECT_EQ(Coins(), coins + std::ssize(alone));
    EXPECT_EQ(TextOf("CoinText"), std::to_string(Coins()));

    enter(43);
    // Both values are read in an undisturbed visit, so the check after the kill compares with the
    // balance before the swipe.
    coins = Coins();
    alone = Board().GetAloneLineWord()->Answer;
    PlayUntilKilled([&] {
        enter(43);
        SwipeOnWheel(Script(), alone);
        // Killed only once the letters count as revealed; an earlier kill would come before the
        // payment under test.
        if (revealed()) KillNow();
    });
    Start();
    EXPECT_EQ(Coins(), coins + std::ssize(alone));
}

// CloseDialogs is left out here, as it would close the very panel the test looks for.
TEST_F(CrosswordPlay, LevelTwelveGreetsWithItsGift) {
    StartAtLevel(12);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    Wait(0.5);
    EXPECT_TRUE(IsOpen("Prefabs/HandselCoinsPanel"));
}

// Level 23 is the first whose words all have four letters or more: its tip on bonus words comes first, and the sale
// offer that is due at its start follows once the tip is confirmed.
TEST_F(CrosswordPlay, TheBonusWordTipHoldsTheLevelsOfferBackUntilItIsConfirmed) {
    for (const auto& [width, height] : kLookSizes) {
        // Each size gets a player of its own, so a tip already confirmed in one round cannot be
        // missing in the next. Quit comes at the end of the round, before the folder is removed.
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        StartAtLevel(23);
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
        ASSERT_TRUE(InPlay());
        const std::string where = fmt::format("{}x{}", width, height);
        ASSERT_TRUE(WaitUntil([this] { return Shows("ShowTipGuide/TipPanel/GotIT"); }, 3)) << where;
        // Gives the offer time to appear too early; checking at once could miss it.
        Wait(1);
        EXPECT_FALSE(IsOpen("Prefabs/SaleDialog")) << where << ": over the tip";
        Tap("ShowTipGuide/TipPanel/GotIT", 0);
        EXPECT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/SaleDialog"); }, 2)) << where;
        Quit();
    }
}

TEST_F(CrosswordPlay, TheBackButtonOfTheLevelCompletePanelGoesHomeWithTheLevelPassed) {
    StartAtLevel(30);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    SwipeToCompletePanel();
    Tap("BackBtn", 1);
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "Home"; }));
    EXPECT_EQ(PlayerDataModule::Instance().CurrentLevel(), "31");
    EXPECT_TRUE(GameManager::Instance()->IsEffectBtnCanTouch);
}

TEST_F(CrosswordPlay, TheFirstPassAboveLevelFiftyTellsTheAttributionOfACompletedLevelOnce) {
    StartAtLevel(50);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    // Three levels are finished, two of them above fifty, yet a single report may result.
    for (int level = 50; level <= 52; ++level) FinishLevel();
    // The reports are flushed before reading; the file holds one JSON object per line.
    std::ifstream file(Run::Get<LocalAttribution>().Flush());
    std::vector<std::string> standard;
    for (std::string line; std::getline(file, line);) {
        const auto report = nlohmann::json::parse(line);
        if (report["kind"] == "standard") standard.push_back(report["name"]);
    }
    EXPECT_THAT(standard, ElementsAreArray({"LevelComplete"}));
    EXPECT_EQ(Prefs().GetInt(GameDefine::GameComplete), 1);
}

TEST_F(CrosswordPlay, TheWheelKeepsItsOrderShufflesAndTeachesTheIdle) {
    StartAtLevel(30);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    // The lowercased letters of the level are the preference key under which the wheel's order is
    // kept.
    const std::string letters = ToLower(Board().CurGameLevel()->letterString);
    const std::string order = Prefs().GetString(letters);
    EXPECT_TRUE(WheelRules::ParseOrder(order, static_cast<int>(letters.size())));
    Tap("ShuffleBtn", 1);
    const std::string shuffled = Prefs().GetString(letters);
    EXPECT_NE(shuffled, order);

    // Taps on the wheel that spell nothing, between the letters or on one: each counts once, the fifth shows how to
    // play.
    const Vector2 middle = CenterOf(Board().GetPan().GetNode());
    const Vector2 letter = CenterOf(Board().GetPan().Letters().front()->GetNode());
    for (const Vector2 target : {middle, letter}) {
        for (int tap = 1; tap <= 5; ++tap) {
            // Checked before each tap, so the tip must still be absent after four taps and present
            // after the fifth.
            EXPECT_FALSE(ShowsText("Swipe the letters")) << "before tap " << tap;
            TapAt(target);
            Wait(0.2);
        }
        EXPECT_TRUE(ShowsText("Swipe the letters"));
        // The tip has to be gone before the second target starts, whose first check expects none.
        Wait(3);
    }

    // Forty seconds without progress: the tip sparkles on a prop button.
    Wait(41);
    const Node* tip = Find("RandomPropTipEffect").Parent();
    ASSERT_NE(tip, nullptr);
    EXPECT_THAT(tip->Name(), testing::EndsWith("Btn"));
}

TEST_F(CrosswordPlay, TheLevelsPastTheStoredOnesPlay) {
    StartAtLevel(6362);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    FinishLevel();
    ASSERT_TRUE(InPlay());
    // The cast to a reference throws if the board is of another type, so a wrong board fails the
    // test here.
    EXPECT_EQ(dynamic_cast<WordRegion&>(Board()).LevelID(), "6363");
}

TEST_F(CrosswordPlay, TheTenthLevelOffersASaleAndTheCoinBarOpensTheShop) {
    StartAtLevel(10);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/SaleDialog"); }, 3));
    // The sale dialog must be closed before the coin bar is tapped, so that the shop is opened by
    // that tap alone.
    Tap("Content/CloseButton", 2);
    ASSERT_TRUE(OpenDialogs().empty());
    Tap("MoneyButton/ShoppingButton", 1);
    EXPECT_TRUE(IsOpen("Prefabs/ShopPanel"));
}

TEST_F(CrosswordPlay, ASeasonedPlayerIsAskedForARatingAtTheSecondLevelOfAVisit) {
    Store(GameDefine::TotalGameDay, 5);
    StartAtLevel(30);
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    // Finishing one level makes the next the second of this visit, which is when the rating panel
    // is due.
    FinishLevel();
    ASSERT_TRUE(InPlay());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/GuideScorePanel"); }, 3));
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::GuideScoreNum), 1);
}

}  // namespace
}  // namespace lumi
