/*
 * Exercises the saved state of a swipe level: its word list, the finds and hints recorded on a
 * wall, and the JSON that carries them between sessions. The tests start from the tutorial wall,
 * change it through AddPuzzleAnswer or by hand, write it out and parse it again. FitsLevel then
 * judges the parsed copy against the level's words, which the fixture keeps in traffic. Damaged
 * states are made by editing good text, so either the parser or FitsLevel may be the one to refuse
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "events/swipe/PuzzleLevelHistory.h"

namespace lumi::SwipeGame {
namespace {

using testing::ElementsAre;

class SwipeState : public testing::Test {
protected:
    // Members are built in this order, so the run already exists when TutorialLevel() is called
    // for the word list.
    lumi::Run run;
    const std::vector<std::string> traffic = TutorialLevel().GetAnswerList();
};

TEST_F(SwipeState, AnswersAreUpperCasedOnceEachInOrder) {
    // Upper-casing makes jam and JAM the same word, which is kept once, and the empty piece
    // between the two bars is dropped.
    const ThemeLevel level{.level = 9, .answers = "jam|JAM||stop"};
    EXPECT_THAT(level.GetAnswerList(), ElementsAre("JAM", "STOP"));
    EXPECT_THAT(traffic, ElementsAre("SLOW", "SIGNAL", "JAM", "STOP"));
}

TEST_F(SwipeState, TheTutorialWallReadsBackAsWritten) {
    PuzzleLevelHistory history = TutorialLevelHistory();
    // The wall keeps an order of its own, unlike the SLOW, SIGNAL, JAM, STOP of the level.
    EXPECT_THAT(history.PuzzleAnswerDic.Keys(), ElementsAre("SLOW", "JAM", "STOP", "SIGNAL"));
    std::vector<std::string> swipeable;
    for (const auto* answer : history.GetCanPressAnswerList()) swipeable.push_back(answer->answer);
    EXPECT_THAT(swipeable, ElementsAre("JAM", "STOP", "SIGNAL")) << "SLOW starts split";

    // Both is refused as a hint to give: the letter stays at Default, as the parsed copy shows
    // below.
    history.AddPuzzleAnswer("STOP", 2, HintType::Both);
    TakeLoggedErrors();
    // Cell and then Letter on the same letter add up to Both, written as 3, and the repeated Cell
    // changes nothing.
    history.AddPuzzleAnswer("JAM", 2, HintType::Cell);
    history.AddPuzzleAnswer("JAM", 2, HintType::Letter);
    history.AddPuzzleAnswer("JAM", 2, HintType::Cell);
    // Index -1 with Default marks a word as found instead of hinting a letter. TRAM is not on this
    // wall, so the list of found words ends up with JAM alone.
    history.AddPuzzleAnswer("JAM", -1, HintType::Default);
    history.AddPuzzleAnswer("TRAM", -1, HintType::Default);
    const std::string text = history.ToJson();
    EXPECT_THAT(text, testing::HasSubstr(R"("letter":"M","index":2,"intV2":{"x":5,"y":3},"hintType":3)"));
    EXPECT_THAT(text, testing::StartsWith(R"({"Level":1,"PuzzleAnswerDic":{"SLOW":{"answer":"SLOW","intVector2")"));
    EXPECT_THAT(text,
                testing::EndsWith(R"("ExtraList":[],"FindWordList":["JAM"],"WidthMaxNum":8,"LetterSize":122.5})"));

    const auto read = PuzzleLevelHistory::Parse(text);
    ASSERT_TRUE(read);
    // Comparing the rewritten text covers the written fields in one go; the checks after it read
    // single values from the parsed copy.
    EXPECT_EQ(read->ToJson(), text);
    EXPECT_EQ(read->PuzzleAnswerDic.At("JAM").LetterAt(2)->hintType, HintType::Both);
    EXPECT_EQ(read->PuzzleAnswerDic.At("STOP").LetterAt(2)->hintType, HintType::Default) << "Both is no hint to give";
    EXPECT_TRUE(read->FitsLevel(traffic));
}

TEST_F(SwipeState, FoundWordsAreListedFromTheAnswersWhenMissing) {
    PuzzleLevelHistory history = TutorialLevelHistory();
    // Setting the flag directly goes round AddPuzzleAnswer, so nothing enters FindWordList here.
    history.PuzzleAnswerDic.At("STOP").isFind = true;
    history.ExtraList = {"POTS"};
    auto read = PuzzleLevelHistory::Parse(history.ToJson());
    // With the list emptied after parsing, its words can only come from the answers marked as
    // found, followed by the extra words.
    read->FindWordList.clear();
    read->UpdateFindWordList();
    EXPECT_THAT(read->FindWordList, ElementsAre("STOP", "POTS"));
}

TEST_F(SwipeState, AStateThatDoesNotFitItsLevelIsNoState) {
    const std::string good = TutorialLevelHistory().ToJson();
    // Each replaces the first occurrence of a piece of the good text.
    const std::pair<std::string, std::string> kDamage[] = {
        {R"("SLOW":)", R"("SLAW":)"},                                     // another word
        {R"("answer":"SLOW")", R"("answer":"SLAW")"},                     // a record under the wrong word
        {R"("letter":"W")", R"("letter":"X")"},                           // a letter of no such word
        {R"("letter":"W")", R"("letter":"WW")"},                          // two characters
        {R"("index":3)", R"("index":7)"},                                 // a letter beyond the word
        {R"("index":3)", R"("index":2)"},                                 // a letter twice
        {R"({"x":0,"y":0},"hintType")", R"({"x":1,"y":0},"hintType")"},   // two letters in one cell
        {R"({"x":0,"y":0},"hintType")", R"({"x":0,"y":5},"hintType")"},   // a letter in the air
        {R"({"x":0,"y":0},"hintType")", R"({"x":-1,"y":0},"hintType")"},  // off the board
        {R"("WidthMaxNum":8)", R"("WidthMaxNum":0)"},
        {R"("WidthMaxNum":8)", R"("WidthMaxNum":"8")"},  // mistyped
        {R"("LetterSize":122.5)", R"("LetterSize":-1)"},
        {R"("hintType":0)", R"("hintType":4)"},
        {R"("FindWordList":[])", R"("FindWordList":["TRAM"])"},
        {"}", ""},  // cut short
    };
    // The undamaged text must fit first, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(PuzzleLevelHistory::Parse(good)->FitsLevel(traffic));
    for (const auto& [from, to] : kDamage) {
        // Starting from a fresh copy keeps the damages apart. Several of them hit the W of SLOW,
        // index 3 at cell 0,0: index 7 lies beyond four letters, index 2 is already the O, and
        // cell 1,0 is where that O stands.
        std::string text = good;
        // A piece that no longer occurs in the text must stop the test here, since replace throws
        // when given npos as its position.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        const auto history = PuzzleLevelHistory::Parse(text);
        EXPECT_FALSE(history && history->FitsLevel(traffic)) << text;
    }
    TakeLoggedErrors();

    const auto history = PuzzleLevelHistory::Parse(good);
    // The words must match in both directions, none missing and none added, while their order does
    // not count.
    EXPECT_FALSE(history->FitsLevel({"SLOW", "SIGNAL", "JAM"})) << "one word fewer";
    EXPECT_FALSE(history->FitsLevel({"SLOW", "SIGNAL", "JAM", "STOP", "CAR"})) << "one word more";
    EXPECT_TRUE(history->FitsLevel({"STOP", "JAM", "SIGNAL", "SLOW"})) << "in another order";
}

}  // namespace
}  // namespace lumi::SwipeGame
