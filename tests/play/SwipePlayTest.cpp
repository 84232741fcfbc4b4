#include "data/player/PlayerDataModule.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/PuzzleLineWord.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "support/Contrast.h"
#include "support/EventTest.h"
#include "support/SwipePlayer.h"

namespace lumi {
namespace {

namespace swipe = lumi::SwipeGame;
using Game = swipe::SwipeGame;

struct SwipePlayTest : EventTest {
    SwipePlayTest() { Store(GameDefine::PlayerMoney, 1000); }

    static Ref<Game> Swipe() { return Game::Instance(); }

    /// Enters the swipe mode from the event list and waits for its wall.
    void EnterSwipe() {
        EnterEvent(ActivityType::WordSwipe);
        ASSERT_TRUE(WaitUntil([] { return Swipe() && Swipe()->State() == Game::GameState::Start; }));
        Wait(1.5);
    }

    int Coins() const { return Player().Money(); }

    /// Goes on from the event-complete panel, past the interstitial that its button may ask for.
    void GoOn(std::string_view caption) {
        LeaveCompletePanel(caption);
        if (!FindAll("StandInInterstitial").empty()) TapAt({540, 960});
        Wait(1);
    }
};

TEST_F(SwipePlayTest, ARunIsPlayedWithEveryPropAndEndsInItsReward) {
    StartAtEventList();
    EnterSwipe();

    // The first level teaches: the guide lifts one answer after another above its mask.
    EXPECT_EQ(Swipe()->Level().themeString, "Traffic word");
    EXPECT_TRUE(Swipe()->m_GuideMask->ActiveSelf());
    std::vector<std::string> guided;
    while (!Swipe()->History().IsComplete()) {
        guided.push_back(NextSwipeWord());
        SwipeWord(Script(), guided.back());
    }
    EXPECT_THAT(guided, testing::ElementsAre("SIGNAL", "STOP", "SLOW", "JAM"));
    EXPECT_FALSE(Swipe()->m_GuideMask->ActiveSelf());
    GoOn("CONTINUE");
    EXPECT_TRUE(GameDefine::GuideSwipeLevel.Get());

    // The second level: each prop is paid for and shows on the wall or in a slot.
    ASSERT_TRUE(WaitUntil([] { return Swipe()->State() == Game::GameState::Start; }));
    Wait(1.5);
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 2");
    const int coins = Coins();
    Tap("HintLetterBtn/UseBtn", 1);
    Tap("HintCellBtn/UseBtn", 1);
    const auto hinted = [](swipe::HintType kind) {
        int count = 0;
        for (const auto& [word, answer] : Swipe()->History().PuzzleAnswerDic) {
            for (const auto& letter : answer.letterList) count += letter.hintType == kind;
        }
        return count;
    };
    EXPECT_EQ(hinted(swipe::HintType::Letter) + hinted(swipe::HintType::Both), 1);
    EXPECT_EQ(hinted(swipe::HintType::Cell) + hinted(swipe::HintType::Both), 1);
    const std::string before = Swipe()->History().ToJson();
    Tap("ChangeLayoutBtn/UseBtn", 1);
    EXPECT_NE(Swipe()->History().ToJson(), before);
    EXPECT_EQ(Coins(), coins - 100 - 75 - 50);
    EXPECT_EQ(PlayerPrefsUtil::GetString(GameDefine::SwipeGameHistory), Swipe()->History().ToJson());

    // A found word's slot opens the dictionary at it.
    SwipeWord(Script(), NextSwipeWord());
    Tap("FindContent", 1.5);
    EXPECT_TRUE(IsOpen("Prefabs/DictionaryPanel"));
    Script().Back();
    Wait(1);
    FinishSwipeLevel(Script());
    GoOn("CONTINUE");

    // The third level ends the run with its reward, and the event list opens at home.
    ASSERT_TRUE(WaitUntil([] { return Swipe()->State() == Game::GameState::Start; }));
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 3");
    const int beforeReward = Coins();
    FinishSwipeLevel(Script());
    GoOn("COLLECT");
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(ActivityPanel::kPath); }));
    EXPECT_EQ(Coins(), beforeReward + 30);
    EXPECT_EQ(Player().CurrentSwipeLevel(), 3);

    // The second run of the day starts after a video.
    Wait(1);
    EXPECT_TRUE(Shows("WordSwipe/PlayBtn/ADImg"));
    EnterEvent(ActivityType::WordSwipe);
    ASSERT_TRUE(WaitUntil([] { return Swipe() && Swipe()->State() == Game::GameState::Start; }, 20));
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
}

TEST_F(SwipePlayTest, ALevelLeftHalfwayResumesAfterARestart) {
    StartAtEventList();
    EnterSwipe();
    SwipeWord(Script(), "SIGNAL");
    const std::string saved = Swipe()->History().ToJson();
    Quit();

    StartAtEventList();
    EnterSwipe();
    EXPECT_EQ(Swipe()->History().ToJson(), saved);
    EXPECT_THAT(Swipe()->History().FindWordList, testing::ElementsAre("SIGNAL"));
    EXPECT_TRUE(Swipe()->m_AnswerRegion->GetPuzzleLineWord("SIGNAL")->IsFind());
    EXPECT_EQ(All<swipe::PuzzleLetter>().size(), 11u) << "SIGNAL's six tiles are gone";
    EXPECT_EQ(NextSwipeWord(), "STOP");
    FinishSwipeLevel(Script());
    ASSERT_TRUE(WaitUntil([this] { return Shows("CompletePanel/NextBtn"); }));
    EXPECT_FALSE(PlayerPrefsUtil::Exists(GameDefine::SwipeGameHistory));
}

// The back button leaves from every state, also in the moments between a level's last word and its complete panel,
// while the slots play their completion.
TEST_F(SwipePlayTest, TheBackButtonLeavesWhileTheLastWordSettles) {
    const double afterLastWord[] = {0.0, 0.3, 0.6};
    for (int i = 0; i < std::ssize(kLookSizes); ++i) {
        const auto [width, height] = kLookSizes[i];
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        Store(GameDefine::PlayerMoney, 1000);
        Store(GameDefine::CurrentSwipeLevel, 2);
        StartAtEventList();
        EnterSwipe();
        FinishSwipeLevel(Script());  // ends 0.8 s after the last word
        Wait(afterLastWord[i]);
        const std::string where = fmt::format("{}x{}, {} s after the last word", width, height, 0.8 + afterLastWord[i]);
        TapAt(CenterOf(Swipe()->m_BackBtn->GetNode()));
        EXPECT_TRUE(WaitUntil([this] { return ActiveSceneName() == "Home" && IsOpen(ActivityPanel::kPath); }, 5))
            << where;
        Quit();
    }
}

}  // namespace
}  // namespace lumi
