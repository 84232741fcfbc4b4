#include <set>

#include "crossword/WordRegion.h"
#include "data/player/PlayerDataModule.h"
#include "engine/scene/Scene.h"
#include "frame/game/GameManager.h"
#include "support/CrossPlayer.h"
#include "support/CrosswordTest.h"

namespace lumi {
namespace {

using namespace CrossPlay;

/// What a player does wrong, or a phone does to a game: nothing of it may crash the board, leave the buttons locked,
/// or take coins without giving their letters.
class CrosswordBadInput : public CrosswordTest {
protected:
    void Open(int level) {
        Store("PlayerMoney", 5000);
        StartAtLevel(level);
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    }

    static std::set<IntVector2> RevealedCells() {
        std::set<IntVector2> cells;
        for (const Ref<LineWord>& word : Board().LineWords()) {
            for (const int index : word->HintList) cells.insert(word->GetCell(index)->V2Index);
        }
        return cells;
    }

    static bool ButtonsFree() { return GameManager::Instance()->IsEffectBtnCanTouch; }
    static int Coins() { return PlayerDataModule::Instance().Money(); }
};

TEST_F(CrosswordBadInput, SwipesDuringTheOpeningCountForNothingAndTheButtonsComeFree) {
    Open(30);
    ASSERT_TRUE(WaitUntil([] { return WordRegionBase::Instance() && !Board().LineWords().empty(); }));
    const std::vector<std::string> answers = OpenAnswers();
    SwipeOnWheel(Script(), answers.front());
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    EXPECT_EQ(OpenAnswers(), answers);
    EXPECT_TRUE(ButtonsFree());

    // The window changes shape in the middle of the level; the wheel still takes the finger where it is drawn.
    Script().Resize(1080, 2340);
    Wait(0.5);
    SwipeOnWheel(Script(), answers.front());
    Wait(1);
    EXPECT_EQ(OpenAnswers().size(), answers.size() - 1);
}

TEST_F(CrosswordBadInput, TheBackKeyMidSwipeLeavesCleanlyAndTheLevelWaits) {
    Open(30);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    const std::string answer = OpenAnswers().front();
    SwipeOnWheel(Script(), answer);
    Wait(1);
    const auto revealed = Revealed();

    const Pan& pan = Board().GetPan();
    Script().Down(WindowRectOf(pan.Letters().front()->GetNode()).Center());
    Script().Move(WindowRectOf(pan.Letters().back()->GetNode()).Center());
    Script().Back();
    Script().Back();
    Wait(0.2);
    Script().Up();
    ASSERT_TRUE(WaitUntil([] { return ActiveSceneName() == "Home"; }));
    Wait(1);
    EXPECT_TRUE(ButtonsFree());

    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(InPlay());
    EXPECT_EQ(Revealed(), revealed);
}

TEST_F(CrosswordBadInput, TapsOnEverythingAtOnceNeverTakeCoinsWithoutLetters) {
    Open(30);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    const int coins = Coins();
    const std::size_t cells = RevealedCells().size();
    const std::vector<std::string> buttons{"RandomBtn/UseBtn", "RocketHintBtn/UseBtn", "CustomHintBtn/UseBtn",
                                           "ShuffleBtn",       "WatchADBtn",           "ExtraWordBtn/ShakeRect/Btn"};
    for (int round = 0; round < 3; ++round) {
        for (const std::string& button : buttons) {
            for (const Ref<Node>& node : FindAll(button)) TapAt(CenterOf(node));
        }
        // A tap on the board in the middle of it all: the bullseye's target, if it is waiting for one.
        const LineWord* open = Board().GetNextNeedLinkWord();
        if (open) TapAt(CellCentre(*open->GetAllShowLetterCell().back()));
    }
    Wait(3);
    CloseDialogs();
    const int spent = coins - Coins();
    const auto added = static_cast<int>(RevealedCells().size() - cells);
    EXPECT_GT(spent, 0);
    EXPECT_GT(added, 0);
    EXPECT_LE(spent, 300 * added) << "every prop paid for reveals at least one letter";
    EXPECT_TRUE(ButtonsFree());

    // Ended in the very frame of a find, the level comes back with it, and with the coins as they are.
    if (!OpenAnswers().empty()) SwipeOnWheel(Script(), OpenAnswers().front());
    const auto shown = RevealedCells();
    const int left = Coins();
    Launch();
    Wait(4);
    CloseDialogs();
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(WaitUntil([] {
        const auto& board = WordRegionBase::Instance();
        return board && board->CurGameState >= GameState::Start;
    }));
    EXPECT_EQ(RevealedCells(), shown);
    EXPECT_EQ(Coins(), left);
}

TEST_F(CrosswordBadInput, AKillAfterTheBonusCoinsArePaidDoesNotPayThemTwice) {
    Open(13);
    ASSERT_TRUE(InPlay());
    CloseDialogs();
    SwipeOnWheel(Script(), "per");
    Wait(1.5);
    for (const std::string& answer : OpenAnswers()) {
        SwipeOnWheel(Script(), answer);
        Wait(0.6);
    }
    ASSERT_TRUE(WaitUntil([] { return PlayerDataModule::Instance().PiggyBankCoins() == 2; }));
    Launch();
    Wait(4);
    CloseDialogs();
    GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
    ASSERT_TRUE(WaitUntil([this] { return Shows("CompletePanel/NextBtn"); }, 20));
    EXPECT_EQ(PlayerDataModule::Instance().PiggyBankCoins(), 2);
}

}  // namespace
}  // namespace lumi
