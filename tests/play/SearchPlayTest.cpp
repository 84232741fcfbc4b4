#include "crossword/dictionary/DictionaryPanel.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/search/AnswerRegion.h"
#include "events/search/LineSpace.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/ads/AdsWrapper.h"
#include "skin/Theme.h"
#include "support/EventTest.h"
#include "support/SearchPlayer.h"

namespace lumi {
namespace {

namespace search = lumi::SearchGame;
using Game = search::SearchGame;

constexpr char kRunsStarted[] = "WordSearch_ActivityAttemptCount";

struct SearchPlayTest : EventTest {
    SearchPlayTest() { Store(GameDefine::PlayerMoney, 1000); }

    static Ref<Game> Search() { return Game::Instance(); }
    static const search::LevelHistory& History() { return Search()->History(); }
    static std::string Saved() { return PlayerPrefsUtil::GetString(GameDefine::SearchGameHistory); }
    static int RunsStarted() { return PlayerPrefsUtil::GetInt(kRunsStarted); }

    /// Waits for the board, and for it to stand still.
    void WaitForBoard() {
        ASSERT_TRUE(WaitUntil([] { return Search() && Search()->State() == Game::GameState::Start; }, 20));
        Wait(1);
    }

    void DoubleTap(std::string_view pathEnd) {
        const Vector2 place = CenterOf(Find(pathEnd));
        TapAt(place);
        TapAt(place);
    }

    /// Goes on from the event-complete panel, past the interstitial that its button may ask for. The button is pressed
    /// twice in a row, as an impatient player does.
    void GoOn(std::string_view caption) {
        ASSERT_TRUE(WaitUntil([this] {
            return Shows("CompletePanel/NextBtn") && Find("CompletePanel/NextBtn").Get<Button>()->Enabled();
        }));
        Wait(2);
        EXPECT_EQ(TextOf("CompletePanel/NextBtn/Text"), caption);
        DoubleTap("CompletePanel/NextBtn");
        Wait(1);
        if (!FindAll("StandInInterstitial").empty()) TapAt({540, 960});
        Wait(2);
    }

    static std::vector<std::string> Hinted() {
        std::vector<std::string> words;
        for (const auto& [word, answer] : History().m_AllAnswerDic) {
            if (answer.m_IsHint && !answer.m_IsShow) words.push_back(word);
        }
        return words;
    }

    static Color LetterColorAt(IntVector2 pos) { return Search()->CellAt(pos).m_LetterText->GetColor(); }
    /// A hinted start letter is lit on its dot: in a colour that reads on it, or in white edged in ink.
    static bool ReadsOnItsDot(const std::string& answer) {
        const TextStyle style = Search()->CellAt(StartOf(answer)).m_LetterText->Style();
        const Color dot = search::LineColor(History().m_AllAnswerDic.At(answer).m_Color);
        return ContrastRatio(style.color, dot) >= 4.5f || (style.color == kWhite && style.edge == skin::kInk);
    }
    static IntVector2 StartOf(const std::string& word) {
        return Search()->GameLevel().AllAnswerDataDic.At(word).LetterDatas.front();
    }
};

TEST_F(SearchPlayTest, ARunWithEveryPropEndsInItsRewardAndASecondRunFollowsAVideo) {
    StartAtEventList();
    DoubleTap("WordSearch/PlayBtn");
    WaitForBoard();
    EXPECT_EQ(RunsStarted(), 1) << "a second press on the way in starts no second run";
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
    EXPECT_EQ(TextOf("ThemeTitle"), "CYCLING");
    EXPECT_FALSE(Shows("WordOnlineBtn")) << "nothing to look up yet";

    // The hint lights a start letter with a dot, and a drag from there draws the word's line in the dot's colour.
    Tap("PropHintLetterBtn/UseBtn", 1.5);
    ASSERT_EQ(Hinted().size(), 1u);
    const std::string hinted = Hinted().front();
    EXPECT_TRUE(ReadsOnItsDot(hinted));
    ASSERT_EQ(All<search::LineSpace>().size(), 1u);
    const Color dot = All<search::LineSpace>().front()->GetColor();
    DragSearchWord(Script(), hinted);
    EXPECT_TRUE(History().m_AllAnswerDic.At(hinted).m_IsShow);
    EXPECT_EQ(search::LineColor(History().m_AllAnswerDic.At(hinted).m_Color), dot);
    EXPECT_EQ(LetterColorAt(StartOf(hinted)), kBlack);
    Wait(1);
    EXPECT_TRUE(Shows("WordOnlineBtn"));

    // The winnower dims seven fillers; the rocket hints each open word that is left.
    Tap("PropWinnowerBtn/UseBtn", 2);
    int removed = 0;
    for (const auto& [pos, filler] : History().m_RemainLetterDic) {
        removed += filler.m_IsRemove;
        EXPECT_FLOAT_EQ(LetterColorAt(pos).a, filler.m_IsRemove ? 0.1f : 1);
    }
    EXPECT_EQ(removed, 7);
    Tap("PropRocketBtn/UseBtn", 2);
    EXPECT_EQ(Hinted().size(), 3u);
    EXPECT_EQ(Player().Money(), 1000 - 100 - 150 - 200);
    EXPECT_EQ(Saved(), History().ToShortString());

    // The turn stands the board on its head; the words are still found by dragging across them on the screen.
    Tap("ShuffleBtn", 1);
    EXPECT_EQ(History().m_Forward, 1);
    EXPECT_FLOAT_EQ(Search()->m_ShuffleRect->Rotation(), 180);
    const int points = Player().IntelligenceNum();
    FinishSearchLevel(Script());
    EXPECT_EQ(Search()->State(), Game::GameState::Complete);
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(Player().IntelligenceNum(), points + 4) << "the points are in the books with the last word";
    ASSERT_TRUE(WaitUntil([this] { return !FindAll("CompletePanel/IridelParent/Iridel").empty(); }));
    EXPECT_EQ(TextOf("Iridel/Rect/NumText"), std::to_string(points))
        << "the panel counts up from the score before them";
    GoOn("CONTINUE");
    EXPECT_EQ(Player().IntelligenceNum(), points + 4);

    // The next level starts with a clean board.
    WaitForBoard();
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 2");
    EXPECT_EQ(TextOf("ThemeTitle"), "PIRATES");
    EXPECT_TRUE(All<search::LineSpace>().empty());
    EXPECT_EQ(History().m_Forward, 0);
    FinishSearchLevel(Script());
    GoOn("CONTINUE");

    // The third pays the reward once, however often its button is pressed, and the event list opens at home.
    WaitForBoard();
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 3");
    const int coins = Player().Money();
    FinishSearchLevel(Script());
    GoOn("COLLECT");
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(ActivityPanel::kPath); }));
    EXPECT_EQ(ActiveSceneName(), "Home");
    Wait(3);
    EXPECT_EQ(Player().Money(), coins + 50);
    EXPECT_EQ(Player().CurrentSearchLevel(), 3);
    EXPECT_EQ(Player().GetActivityPassLevel(ActivityType::WordSearch), 0);

    // The second run of the day follows a video.
    EXPECT_TRUE(Shows("WordSearch/PlayBtn/ADImg"));
    EXPECT_EQ(TextOf("WordSearch/AttemptCountTxt"), "AD Reward left x1");
    ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
    DoubleTap("WordSearch/PlayBtn");
    Wait(0.5);
    EXPECT_FALSE(ShowsText("Oops! The short video is not ready!")) << "the video is on its way";
    WaitForBoard();
    EXPECT_EQ(RunsStarted(), 2);
    EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
    EXPECT_EQ(Search()->GameLevel().level, 4);
}

TEST_F(SearchPlayTest, ALevelResumesAfterARestartAsItWasLeft) {
    // A level of coin letters: a found word pays its coins once.
    Store(GameDefine::CurrentSearchLevel, 7);
    StartAtEventList();
    EnterEvent(ActivityType::WordSearch);
    WaitForBoard();
    ASSERT_EQ(Search()->GameLevel().m_ModeState, search::PuzzleLevel::kCoinLetters);
    DragSearchWord(Script(), "DOZE");
    Wait(1.5);
    EXPECT_EQ(Player().Money(), 1000 + 1);
    Tap("PropHintLetterBtn/UseBtn", 1.5);
    Tap("PropWinnowerBtn/UseBtn", 2);
    Tap("ShuffleBtn", 1);
    DragSearchCells(Script(), {0, 0}, {0, 2});
    const std::string saved = Saved();
    ASSERT_EQ(saved, History().ToShortString());
    const std::string hinted = Hinted().at(0);

    // Leaving by the back key opens the event list, and the card resumes the run that is under way.
    Script().Back();
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(ActivityPanel::kPath); }));
    Quit();
    StartAtEventList();
    EXPECT_EQ(TextOf("WordSearch/PlayBtn/Text"), "CONTINUE");
    EXPECT_FALSE(Shows("WordSearch/AttemptCountTxt"));
    EnterEvent(ActivityType::WordSearch);
    WaitForBoard();
    EXPECT_EQ(RunsStarted(), 1);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(History().ToShortString(), saved);
    EXPECT_FLOAT_EQ(Search()->m_ShuffleRect->Rotation(), 180);
    EXPECT_TRUE(Shows("WordOnlineBtn"));
    EXPECT_TRUE(ReadsOnItsDot(hinted));
    EXPECT_EQ(All<search::LineSpace>().size(), 2u) << "DOZE's line and the hint's dot";
    for (const auto& [pos, filler] : History().m_RemainLetterDic) {
        EXPECT_FLOAT_EQ(LetterColorAt(pos).a, filler.m_IsRemove ? 0.1f : 1);
    }
    EXPECT_EQ(Player().Money(), 1000 + 1 - 100 - 150);

    FinishSearchLevel(Script());
    Wait(2);
    EXPECT_EQ(Player().Money(), 1000 + 1 - 100 - 150 + 2) << "the other two coin words pay theirs";
    EXPECT_EQ(Search()->State(), Game::GameState::Complete);
}

// The second run is stored in the frame its video ends, before its scene loads.
TEST_F(SearchPlayTest, ARunThatAVideoPaidForIsKeptByAGameKilledBeforeItsSceneLoads) {
    Store(kRunsStarted, 1);
    Store(GameDefine::LastLoginDate, options.now.DayOfYear());
    StartAtEventList();
    PlayUntilKilled([this] {
        StartAtEventList();
        Tap("WordSearch/PlayBtn");
        KillAsTheVideoEnds();
    });
    StartAtEventList();
    EXPECT_EQ(RunsStarted(), 2);
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("WordSearch_ActivityContinue"));
}

TEST_F(SearchPlayTest, WithoutAVideoTheSecondRunWaitsAndNothingIsSpent) {
    options.settings.adsFill = false;
    Store(kRunsStarted, 1);
    Store(GameDefine::LastLoginDate, options.now.DayOfYear());
    StartAtEventList();
    EXPECT_EQ(TextOf("WordSearch/AttemptCountTxt"), "AD Reward left x1");
    Tap("WordSearch/PlayBtn", 1);
    EXPECT_TRUE(ShowsText("Oops! The short video is not ready!"));
    Wait(3);
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_EQ(RunsStarted(), 1);
    EXPECT_FALSE(PlayerPrefsUtil::GetBool("WordSearch_ActivityContinue"));
    EXPECT_EQ(TextOf("WordSearch/AttemptCountTxt"), "AD Reward left x1");

    // A holder of the word pass needs no video.
    Store(GameDefine::WordPassIsGetPass, std::string("1"));
    StartAtEventList();
    EXPECT_FALSE(Shows("WordSearch/PlayBtn/ADImg"));
    EnterEvent(ActivityType::WordSearch);
    WaitForBoard();
    EXPECT_EQ(RunsStarted(), 2);
}

// A found word is pressed to look it up. Its touch area is a full button's, however small the word, and where that
// area reaches over a neighbouring word the neighbour keeps its own touches.
TEST_F(SearchPlayTest, AFoundWordIsLookedUpFromAroundItButNotFromItsNeighbour) {
    StartAtEventList();
    EnterEvent(ActivityType::WordSearch);
    WaitForBoard();
    struct Listed {
        std::string word;
        Rect rect;
    };
    std::vector<Listed> words;
    for (const std::string& word : History().m_AllAnswerDic.Keys()) {
        const Vector2 at = Search()->m_AnswerRegion->GetLineWordPos(word);
        for (const auto& line : All<search::LineWord>()) {
            if (line->GetNode().Position() == at) words.push_back({word, WindowRectOf(line->GetNode())});
        }
    }
    ASSERT_EQ(words.size(), History().m_AllAnswerDic.size());
    // A word of the last row, and one above it that stands over some of it.
    std::ranges::sort(words, {}, [](const Listed& listed) { return -listed.rect.min.y; });
    const Listed& below = words.front();
    const auto overlap = [&](const Rect& rect) { return below.rect.Intersect(rect).Width(); };
    const auto above = std::ranges::find_if(words, [&](const Listed& listed) {
        return listed.rect.max.y <= below.rect.min.y + 1 && overlap(listed.rect) > 20;
    });
    ASSERT_NE(above, words.end());
    ASSERT_LT(below.rect.Size().y, 110) << "the words are smaller than a button";
    const float x = std::max(below.rect.min.x, above->rect.min.x) + overlap(above->rect) / 2;
    DragSearchWord(Script(), below.word);
    DragSearchWord(Script(), above->word);
    Wait(2);

    const auto lookUp = [&](Vector2 at) {
        TapAt(at);
        Wait(1.5);
        if (!IsOpen(DictionaryPanel::kPath)) return std::string("nothing");
        std::string shown = "opened";
        for (const Listed& listed : words) {
            // The page on view is headed by its word.
            if (ShowsText("<size=56>" + ToLower(listed.word) + "<")) shown += " " + listed.word;
        }
        Script().Back();
        Wait(1.5);
        return shown;
    };
    EXPECT_EQ(lookUp({x, below.rect.max.y + 10}), "opened " + below.word) << "just below the last row";
    EXPECT_EQ(lookUp({x, above->rect.max.y - 6}), "opened " + above->word) << "the foot of the word above";
}

}  // namespace
}  // namespace lumi
