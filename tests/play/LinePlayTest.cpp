/*
 * Plays the line mode on its real board: each test stores a level index, coins or a half-played
 * level, enters the mode, traces words or uses props, and then reads the game's history, its cells
 * and the player's balance. The history is the centre of it, holding each word's letters with
 * their cells and colours, the words found and the hinted ones, and it is stored as JSON, so a
 * test can plant a state before entering or compare it across a restart. Stored values must be in
 * place before the mode is entered. Waits matter as well, because the board goes through animated
 * states before it takes the next word.
 */
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "events/line/LetterCell.h"
#include "events/line/LineGame.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameSceneManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "support/GameTest.h"
#include "support/LinePlayer.h"

namespace lumi {
namespace {

using LineGame::GameState;
using LineGame::LetterState;

/// Level 0 laid out so that PEACH can also be traced through P and E of GRAPE, and then GRAPE through P and E of
/// PEACH.
constexpr char kBorrowingLayout[] =
    R"({"Level":0,"ExtraList":[],"Row":5,"Col":5,"LetterDataDict":{)"
    R"("APPLE":[{"Letter":"A","Answer":"APPLE","State":0,"Row":0,"Col":0,"ColorStr":null},)"
    R"({"Letter":"P","Answer":"APPLE","State":0,"Row":0,"Col":1,"ColorStr":null},)"
    R"({"Letter":"P","Answer":"APPLE","State":0,"Row":0,"Col":2,"ColorStr":null},)"
    R"({"Letter":"L","Answer":"APPLE","State":0,"Row":0,"Col":3,"ColorStr":null},)"
    R"({"Letter":"E","Answer":"APPLE","State":0,"Row":0,"Col":4,"ColorStr":null}],)"
    R"("LEMON":[{"Letter":"L","Answer":"LEMON","State":0,"Row":1,"Col":4,"ColorStr":null},)"
    R"({"Letter":"E","Answer":"LEMON","State":0,"Row":1,"Col":3,"ColorStr":null},)"
    R"({"Letter":"M","Answer":"LEMON","State":0,"Row":1,"Col":2,"ColorStr":null},)"
    R"({"Letter":"O","Answer":"LEMON","State":0,"Row":1,"Col":1,"ColorStr":null},)"
    R"({"Letter":"N","Answer":"LEMON","State":0,"Row":1,"Col":0,"ColorStr":null}],)"
    R"("GRAPE":[{"Letter":"G","Answer":"GRAPE","State":0,"Row":3,"Col":0,"ColorStr":null},)"
    R"({"Letter":"R","Answer":"GRAPE","State":0,"Row":2,"Col":0,"ColorStr":null},)"
    R"({"Letter":"A","Answer":"GRAPE","State":0,"Row":2,"Col":1,"ColorStr":null},)"
    R"({"Letter":"P","Answer":"GRAPE","State":0,"Row":2,"Col":2,"ColorStr":null},)"
    R"({"Letter":"E","Answer":"GRAPE","State":0,"Row":3,"Col":2,"ColorStr":null}],)"
    R"("PEACH":[{"Letter":"P","Answer":"PEACH","State":0,"Row":3,"Col":1,"ColorStr":null},)"
    R"({"Letter":"E","Answer":"PEACH","State":0,"Row":4,"Col":1,"ColorStr":null},)"
    R"({"Letter":"A","Answer":"PEACH","State":0,"Row":4,"Col":2,"ColorStr":null},)"
    R"({"Letter":"C","Answer":"PEACH","State":0,"Row":4,"Col":3,"ColorStr":null},)"
    R"({"Letter":"H","Answer":"PEACH","State":0,"Row":4,"Col":4,"ColorStr":null}]},)"
    R"("AnswerList":[],"ColorList":["#D6444E","#9CC654","#56A1D5","#A863D3"],)"
    R"("CurHintLetterAnswer":"","CurHintWordAnswer":""})";
// As row and column: P and E come from GRAPE at (2, 2) and (3, 2), and A, C and H are PEACH's own
// on row 4.
const std::vector<IntVector2> kBorrowedPeach{{2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}};
// G, R and A are GRAPE's own, and P and E are those of PEACH at (3, 1) and (4, 1), which are free
// once PEACH has been traced through GRAPE's.
const std::vector<IntVector2> kBorrowedGrape{{3, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}};

/// A player who has unlocked the events, in the line mode.
struct LinePlay : GameTest {
    // Valid only while the line scene is loaded, since the instance is dereferenced unchecked.
    // Call it after Enter().
    static LineGame::LineGame& Game() { return *LineGame::LineGame::Instance(); }
    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }

    /// Starts the game, or starts it again, and enters the mode; waits until the board stands.
    void Enter() {
        StartAtLevel(30);
        GameSceneManager::Instance().LoadScene("LineGame");
        ASSERT_TRUE(WaitUntil([] {
            // The instance may still be missing while the scene loads, so it is tested before its
            // state is read.
            const auto game = LineGame::LineGame::Instance();
            return game && game->CurState() == GameState::Start;
        }));
        Wait(0.5);
    }

    void TraceCells(const std::vector<IntVector2>& cells) { TraceLineCells(Script(), cells); }
    void TraceWord(const std::string& word) { TraceLineWord(Script(), word); }
    void FinishLevel() { TraceOpenLineWords(Script()); }

    /// Waits for the event-complete panel's button, presses it, taps away the advert that may follow, and waits.
    void LeaveCompletePanel(std::string_view caption) {
        ASSERT_TRUE(WaitUntil([this] { return Shows("CompletePanel/NextBtn"); }));
        EXPECT_EQ(TextOf("CompletePanel/NextBtn/Text"), caption);
        Tap("CompletePanel/NextBtn", 1);
        if (Shows("StandInInterstitial")) TapAt(CenterOf(Find("StandInInterstitial")));
        Wait(2);
    }

    // The level in progress as raw JSON, for comparing whole states. It is empty once the level is
    // complete.
    static std::string Saved() { return PlayerPrefsUtil::GetString(GameDefine::LineGameHistory); }
};

// Levels are stored from 0 and shown from 1, so the run plays indexes 0 to 4 under the titles
// LEVEL 1 to LEVEL 5 and leaves the stored index at 5.
TEST_F(LinePlay, ARunOfFiveLevelsEndsInItsRewardAfterTheTutorial) {
    Enter();
    EXPECT_EQ(TextOf("ThemeTitle"), "FRESH FRUIT");
    EXPECT_TRUE(Shows("Finger")) << "the first level shows how to trace";
    const int hints = Player().GetPropNum(PropType::RandomHint);

    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(TextOf("LevelText"), "LEVEL " + std::to_string(level + 1));
        FinishLevel();
        EXPECT_EQ(Game().CurState(), GameState::GameComplete);
        // Finishing the first level marks the tutorial as done, which is why the finger is gone at
        // the end.
        if (level == 0) {
            EXPECT_TRUE(GameDefine::GuideLineGameSuccess.Get());
        }
        LeaveCompletePanel(level < 4 ? "CONTINUE" : "COLLECT");
        if (level < 4) {
            // The next level is laid out in the same scene, and its words can be traced only once
            // the state is back at Start.
            ASSERT_TRUE(WaitUntil([] { return Game().CurState() == GameState::Start; }));
        }
    }
    EXPECT_TRUE(WaitUntil([this] { return IsOpen("Prefabs/ActivityPanel"); }));
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_EQ(Player().GetPropNum(PropType::RandomHint), hints + 1);
    EXPECT_EQ(Player().CurrentLineLevel(), 5);
    EXPECT_FALSE(Shows("Finger"));
}

TEST_F(LinePlay, EveryPropIsPaidForAndKeepsWhatWasFound) {
    // Index 1 is the second level, so the tutorial of the first stays out of the way.
    Store(GameDefine::CurrentLineLevel, 1);
    Store(GameDefine::PlayerMoney, 1000);
    Enter();
    // The letter hint reveals a word from its first letter on, in the tracing colour, which its revealed letters
    // keep following as other words are found.
    Tap("PropHintLetterBtn/UseBtn", 0.6);
    const std::string hinted = Game().History().CurHintLetterAnswer;
    ASSERT_FALSE(hinted.empty());
    const auto& revealed = Game().History().LetterDataDict.At(hinted).front();
    EXPECT_EQ(revealed.State, LetterState::LetterShow);
    // The list holds colours as "#RRGGBB" and a letter stores its colour with the alpha added.
    // With nothing found yet, the tracing colour is the first of the list.
    EXPECT_EQ(revealed.ColorStr, Game().History().ColorList.at(0) + "FF");
    const auto open = Game().GetNoAnswerList();
    // Any open word but the hinted one will do: if the hinted word is first in the list, the last
    // is taken. This find moves the tracing colour on to the second entry.
    TraceWord(open.front() == hinted ? open.back() : open.front());
    EXPECT_EQ(Game().History().LetterDataDict.At(hinted).front().ColorStr, Game().History().ColorList.at(1) + "FF");

    // The word hint shows the word being revealed, once at a time.
    Tap("PropHintWordBtn/UseBtn", 0.6);
    EXPECT_EQ(Game().History().CurHintWordAnswer, hinted);
    EXPECT_TRUE(Shows("WordTipProp"));
    EXPECT_EQ(TextOf("WordTipPropText"), hinted);
    EXPECT_FALSE(Game().CheckCanUseHintWord());
    // One letter hint at 100 and one word hint at 200 leave 700 coins.
    EXPECT_EQ(Player().Money(), 1000 - 100 - 200);

    // Letter by letter to the last, which finds the word in the tracing colour.
    for (std::size_t letter = 1; letter < hinted.size(); ++letter) Tap("PropHintLetterBtn/UseBtn", 0.6);
    Wait(0.5);
    EXPECT_TRUE(Game().History().IsFound(hinted));
    // Still the second colour: only one other word had been found when the last letter was
    // revealed, and the find keeps the colour it was traced in.
    EXPECT_EQ(Game().History().LetterDataDict.At(hinted).back().ColorStr, Game().History().ColorList.at(1) + "FF");
    EXPECT_FALSE(Shows("WordTipProp"));

    // The shuffle moves the letters and keeps the finds.
    const std::string before = Saved();
    Tap("PropShuffleBtn/UseBtn", 1);
    EXPECT_NE(Saved(), before);
    // The traced word and the one finished by hints. Each of their letters must sit on a cell
    // shown as found, wherever the shuffle has put it.
    EXPECT_EQ(Game().History().AnswerList.size(), 2u);
    for (const std::string& word : Game().History().AnswerList) {
        for (const auto& letter : Game().History().LetterDataDict.At(word)) {
            EXPECT_EQ(Game().CellAt(letter.Row, letter.Col)->State(), LetterState::WordShow);
        }
    }
    // Each letter of the hinted word cost 100, the word hint 200 and the shuffle 50. For a word of
    // five letters that leaves 1000 - 200 - 500 - 50 = 250.
    EXPECT_EQ(Player().Money(), 1000 - 200 - 100 * static_cast<int>(hinted.size()) - 50);
}

TEST_F(LinePlay, AWordTracedThroughOtherWordsIsFoundAndTheBoardLaidOutAgain) {
    Store(GameDefine::LineGameHistory, std::string(kBorrowingLayout));
    // The planted layout is for level 0, the tutorial level, so the tutorial is marked as done
    // beforehand.
    Store(GameDefine::GuideLineGameSuccess.key.data(), 1);
    Enter();
    TraceCells(kBorrowedPeach);
    EXPECT_TRUE(Game().History().IsFound("PEACH"));
    // The find counts at once, but the board stays in this state until the letters have been laid
    // out again, and returns to Start within half a second.
    EXPECT_EQ(Game().CurState(), GameState::UsePropAni);
    Wait(0.5);
    EXPECT_EQ(Game().CurState(), GameState::Start);
    for (const auto& letter : Game().History().LetterDataDict.At("PEACH")) {
        EXPECT_EQ(Game().CellAt(letter.Row, letter.Col)->State(), LetterState::WordShow);
    }
    // GRAPE lost two of its cells to PEACH. After the new layout its letters must lie on unfound
    // cells, so that the word can still be traced.
    for (const auto& letter : Game().History().LetterDataDict.At("GRAPE")) {
        EXPECT_EQ(Game().CellAt(letter.Row, letter.Col)->State(), LetterState::Normal);
    }
}

// While the first word's cells still pop, the second is traced through its own: the level is complete before the
// first word's re-layout would begin.
TEST_F(LinePlay, TheLastWordFoundThroughOtherWordsCellsEndsTheLevelForGood) {
    auto history = LineGame::LevelHistory::Parse(kBorrowingLayout).value();
    // The colour is asked for anew for each word, as it depends on how many are found: APPLE gets
    // the first of the list and LEMON the second.
    for (const char* word : {"APPLE", "LEMON"}) history.SaveAnswer(word, history.TouchColor());
    Store(GameDefine::LineGameHistory, history.ToJson());
    Store(GameDefine::GuideLineGameSuccess.key.data(), 1);
    Store(GameDefine::PlayerMoney, 500);
    Enter();
    ASSERT_EQ(Game().History().AnswerList.size(), 2u) << "the stored state fits its level";

    // The points are worked out for both words beforehand, and the strokes follow each other with
    // no wait, so that the second falls within the animation of the first.
    std::vector<Vector2> peach, grape;
    for (const IntVector2 pos : kBorrowedPeach) peach.push_back(LineCellCenter(pos));
    for (const IntVector2 pos : kBorrowedGrape) grape.push_back(LineCellCenter(pos));
    Stroke(peach);
    Stroke(grape);
    EXPECT_TRUE(Game().History().IsComplete());
    // Longer than the half second in which a new layout would have put the board back to Start, so
    // a late one would show up here as a wrong state.
    Wait(0.6);
    EXPECT_EQ(Game().CurState(), GameState::GameComplete);
    EXPECT_FALSE(Game().CheckCanUseShuffle());
    EXPECT_FALSE(Game().CheckCanUseHintLetter());
    EXPECT_FALSE(Game().CheckCanUseHintWord());
    // Neither a press on the shuffle nor the back key may disturb a completed level: the scene
    // stays, and the balance checked below shows that nothing was charged.
    TapAt(CenterOf(Find("PropShuffleBtn/UseBtn")));
    Script().Back();
    Wait(0.5);
    EXPECT_EQ(ActiveSceneName(), "LineGame");
    // Completing the level clears its saved state and moves the index from 0 to 1 before the
    // panel's button is pressed, so neither depends on that press.
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(Player().CurrentLineLevel(), 1);
    LeaveCompletePanel("CONTINUE");
    EXPECT_EQ(Player().Money(), 500);
    EXPECT_TRUE(WaitUntil([] { return Game().CurState() == GameState::Start; }));
    EXPECT_EQ(Game().Level().level, 1);
}

// The second Enter() starts the game again, so everything compared after it comes from the stored
// data: the finds in their order, the hinted word, the next colour and the cells shown as found.
TEST_F(LinePlay, ALevelResumesAfterARestartWithItsFindsAndHint) {
    Store(GameDefine::CurrentLineLevel, 2);
    Store(GameDefine::PlayerMoney, 1000);
    Enter();
    const auto words = Game().History().LetterDataDict.Keys();
    TraceWord(words[0]);
    TraceWord(words[1]);
    Tap("PropHintWordBtn/UseBtn", 0.6);
    const std::string before = Saved();
    const std::string hinted = Game().History().CurHintWordAnswer;

    Enter();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Game().History().AnswerList, std::vector<std::string>(words.begin(), words.begin() + 2));
    EXPECT_EQ(TextOf("WordTipPropText"), hinted);
    EXPECT_TRUE(Shows("WordTipProp"));
    // Two words are found, so the next trace takes the third colour, at index 2.
    EXPECT_EQ(Game().History().TouchColor(), *Color::Parse(Game().History().ColorList.at(2)));
    for (const auto& letter : Game().History().LetterDataDict.At(words[1])) {
        EXPECT_EQ(Game().CellAt(letter.Row, letter.Col)->State(), LetterState::WordShow);
    }

    // A tap on a found cell looks its word up; one on another cell does nothing.
    const auto& open = Game().History().LetterDataDict.At(words[2]).front();
    TapAt(LineCellCenter({open.Row, open.Col}));
    Wait(0.5);
    EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
    const auto& found = Game().History().LetterDataDict.At(words[1]).front();
    TapAt(LineCellCenter({found.Row, found.Col}));
    Wait(0.5);
    EXPECT_TRUE(IsOpen("Prefabs/DictionaryPanel"));
    TraceWord(words[2]);
    EXPECT_FALSE(Game().History().IsFound(words[2])) << "the board is still while a dialog is open";
    // Closes the dictionary, after which the board takes traces again and the remaining words can
    // be found.
    Script().Back();
    Wait(1);
    FinishLevel();
    EXPECT_EQ(Game().CurState(), GameState::GameComplete);
}

// The last level has index 4999. A stored 5000 finds no level, which is logged once, and is set
// back to 4999; completing that level wraps the index round to 0.
TEST_F(LinePlay, AnIndexPastTheLastLevelPlaysTheLastAndTheOneAfterItIsTheFirst) {
    Store(GameDefine::CurrentLineLevel, 5000);
    Enter();
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("Line level is null.")));
    EXPECT_EQ(Player().CurrentLineLevel(), 4999);
    EXPECT_EQ(Game().Level().themeString, DataModule::Instance().GetLineLevel(4999)->themeString);
    FinishLevel();
    EXPECT_EQ(Game().CurState(), GameState::GameComplete);
    EXPECT_EQ(Player().CurrentLineLevel(), 0);
}

}  // namespace
}  // namespace lumi
