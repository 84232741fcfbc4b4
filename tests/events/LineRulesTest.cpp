/*
 * Checks the rules of the line game apart from any drawing: the stored level state, the measures
 * of the board, how a trace grows, how it is judged on release, and which bars join its cells.
 * TwoWords and kLevel belong together, the first being a fresh state that fits the second. The
 * tests of stored states start from that pair and change one thing at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/line/LevelHistory.h"
#include "events/line/LineBoard.h"
#include "events/line/TraceRules.h"

namespace lumi::LineGame {
namespace {

using testing::ElementsAre;

// Equal to the first entry of ColorList in TwoWords, so it is the colour a fresh state hands out.
constexpr Color kRed = Color::Hex(0xd6444e);

/// CAT on the top row, left to right; DOG down the last column.
LevelHistory TwoWords() {
    // The number must equal that of kLevel, or CheckLevelHistory refuses the state.
    LevelHistory history(4);
    history.LetterDataDict.Add("CAT", {{'C', "CAT", LetterState::Normal, 0, 0, ""},
                                       {'A', "CAT", LetterState::Normal, 0, 1, ""},
                                       {'T', "CAT", LetterState::Normal, 0, 2, ""}});
    history.LetterDataDict.Add("DOG", {{'D', "DOG", LetterState::Normal, 0, 4, ""},
                                       {'O', "DOG", LetterState::Normal, 1, 4, ""},
                                       {'G', "DOG", LetterState::Normal, 2, 4, ""}});
    history.ColorList = {"#D6444E", "#9CC654"};
    return history;
}

// Mixed case, an empty piece between two bars and a repeated word: four pieces that come down to
// CAT and DOG.
const PuzzleLevel kLevel{4, "Pets", "cat|Dog||CAT"};

TEST(LineRules, TheWordListIsUpperCasedWithoutRepeats) {
    EXPECT_THAT(kLevel.GetAnswerList(), ElementsAre("CAT", "DOG"));
}

TEST(LineRules, FindsAndHintsChangeTheStateAndSurviveTheStoredText) {
    LevelHistory history = TwoWords();
    EXPECT_EQ(history.TouchColor(), kRed);
    history.CurHintLetterAnswer = "CAT";
    // With C shown, the next hidden letter is A: the search goes in letter order and passes over
    // what is revealed.
    history.NextHiddenLetter("CAT")->State = LetterState::LetterShow;
    EXPECT_EQ(history.NextHiddenLetter("CAT")->Letter, 'A');
    history.CurHintWordAnswer = "DOG";

    // Finding DOG clears the word hint that pointed at it, leaves the letter hint for CAT alone,
    // and uses up the first colour. The letters keep the colour with its alpha, hence the FF at
    // the end.
    history.SaveAnswer("DOG", kRed);
    EXPECT_EQ(history.CurHintWordAnswer, "");
    EXPECT_EQ(history.CurHintLetterAnswer, "CAT");
    EXPECT_EQ(history.LetterDataDict.At("DOG")[1].ColorStr, "#D6444EFF");
    EXPECT_EQ(history.TouchColor(), *Color::Parse("#9CC654"));
    // C is the one revealed letter of a word still open, so it alone takes the new touch colour;
    // DOG keeps the colour it was found in.
    EXPECT_THAT(history.TintRevealedLetters(history.TouchColor()), testing::SizeIs(1));
    EXPECT_EQ(history.LetterDataDict.At("CAT")[0].ColorStr, "#9CC654FF");
    EXPECT_THAT(history.GetNoAnswerList(), ElementsAre("CAT"));

    const std::string text = history.ToJson();
    EXPECT_THAT(text, testing::StartsWith(R"({"Level":4,"ExtraList":[],"Row":5,"Col":5,"LetterDataDict":{"CAT":[)"));
    EXPECT_THAT(text, testing::HasSubstr(R"({"Letter":"T","Answer":"CAT","State":0,"Row":0,"Col":2,"ColorStr":null})"));
    const auto read = LevelHistory::Parse(text);
    ASSERT_TRUE(read && read->CheckLevelHistory(kLevel));
    // Writing out what was read must give the same text, so that no field is lost or changed on
    // the way.
    EXPECT_EQ(read->ToJson(), text);

    history.SaveAnswer("CAT", history.TouchColor());
    EXPECT_TRUE(history.IsComplete());
    EXPECT_EQ(history.TouchColor(), *Color::Parse("#9CC654")) << "the last colour stays";
}

TEST(LineRules, AStoredStateThatDoesNotFitItsLevelIsNotResumed) {
    const std::string fresh = TwoWords().ToJson();
    // The undamaged text must pass, or the refusals below would prove nothing.
    ASSERT_TRUE(LevelHistory::Parse(fresh)->CheckLevelHistory(kLevel));
    // Each pair changes the first place where its left text occurs. The O of DOG, at row 1 and
    // column 4, is moved off the grid, onto the T of CAT, and to column 3, where it touches D at
    // (0, 4) only by a corner. Taking out the first colour leaves one colour for two open words.
    const std::pair<std::string, std::string> kDamage[] = {
        {R"("Level":4)", R"("Level":5)"},
        {R"("Level":4)", R"("Level":"4")"},
        {R"("Row":5)", R"("Row":2)"},
        {R"("Col":5)", R"("Col":9)"},
        {R"("Row":1,"Col":4)", R"("Row":5,"Col":4)"},
        {R"("Row":1,"Col":4)", R"("Row":1,"Col":-1)"},
        {R"("Row":1,"Col":4)", R"("Row":0,"Col":2)"},
        {R"("Row":1,"Col":4)", R"("Row":1,"Col":3)"},
        {R"({"Letter":"G","Answer":"DOG","State":0,"Row":2,"Col":4,"ColorStr":null})", R"({})"},
        {R"(,{"Letter":"G","Answer":"DOG","State":0,"Row":2,"Col":4,"ColorStr":null})", ""},
        {R"("Letter":"G")", R"("Letter":"GG")"},
        {R"("Letter":"G")", R"("Letter":"X")"},
        {R"("Answer":"DOG","State":0,"Row":2)", R"("Answer":"CAT","State":0,"Row":2)"},
        {R"("State":0,"Row":2)", R"("State":3,"Row":2)"},
        {R"("State":0,"Row":2)", R"("State":1,"Row":2)"},
        {R"("State":0,"Row":2,"Col":4,"ColorStr":null)", R"("State":2,"Row":2,"Col":4,"ColorStr":"#D6444EFF")"},
        {R"("DOG":[)", R"("COW":[)"},
        {R"("AnswerList":[])", R"("AnswerList":["COW"])"},
        {R"("ColorList":["#D6444E",)", R"("ColorList":[)"},
        {R"("#9CC654")", R"("green")"},
        {R"("CurHintWordAnswer":"")", R"("CurHintWordAnswer":"COW")"},
        {R"("CurHintWordAnswer":"")", ""},
        {"}", ""},
    };
    for (const auto& [from, to] : kDamage) {
        std::string text = fresh;
        // Guards the table: if the stored format changes, a pair that no longer matches is
        // reported here.
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        const auto history = LevelHistory::Parse(text);
        // Damage may be noticed while reading or while comparing with the level; either counts as
        // a refusal.
        EXPECT_FALSE(history && history->CheckLevelHistory(kLevel)) << text;
    }
    EXPECT_FALSE(LevelHistory::Parse("not json"));
    // Well-formed JSON, but a list where an object is needed.
    EXPECT_FALSE(LevelHistory::Parse("[]"));
}

TEST(LineRules, TheBoardFitsItsContainerAndPlacesCellsFromItsMiddle) {
    // Five cells of 180 and four gaps of 10 make 940. The middle of the first cell lies 470 - 90 =
    // 380 from the centre, and neighbours are 190 apart. The row comes first and y points up, so
    // row 4, column 1 is at (-380 + 190, 380 - 760).
    const LineBoard full = LineBoard::Measure({1000, 1000}, 5, 5);
    EXPECT_FLOAT_EQ(full.CellSize, 180);
    EXPECT_EQ(full.BoardSize, Vector2(940, 940));
    EXPECT_EQ(full.CellPosition(0, 0), Vector2(-380, 380));
    EXPECT_EQ(full.CellPosition(4, 1), Vector2(-190, -380));

    // The narrower side decides. Letters and gaps shrink with the cell: 132 / 180 is about 0.73,
    // which makes the gap about 7.3.
    const LineBoard small = LineBoard::Measure({760, 1200}, 5, 5);
    EXPECT_FLOAT_EQ(small.CellSize, 132);
    EXPECT_FLOAT_EQ(small.LetterScale, 132.0f / 180);
    EXPECT_FLOAT_EQ(small.SpaceSzie, 10 * small.LetterScale);
}

TEST(LineRules, ATraceGrowsBySideStepsAndIsCutBackByGoingBack) {
    const std::vector<IntVector2> trace{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}};
    const std::span<const IntVector2> none;
    // An empty trace has no end to touch, so it can start in any cell.
    EXPECT_EQ(StepFor(none, {3, 3}).kind, TraceStep::Append);
    EXPECT_EQ(StepFor(trace, {3, 3}).kind, TraceStep::Ignore) << "a diagonal step";
    EXPECT_EQ(StepFor(trace, {2, 3}).kind, TraceStep::Append);
    EXPECT_EQ(StepFor(trace, {0, 2}).kind, TraceStep::Ignore) << "touches the trace, but not its end";
    // (0, 1) is already the second cell of the trace, so entering it again goes back instead of
    // growing.
    const TraceStep back = StepFor(trace, {0, 1});
    EXPECT_EQ(back.kind, TraceStep::CutBack);
    EXPECT_EQ(back.keep, 1u);
    // Resting on the only cell of a trace changes nothing; there is nothing to cut.
    EXPECT_EQ(StepFor(std::span(trace).first(1), {0, 0}).kind, TraceStep::Ignore);
}

TEST(LineRules, AQuickReleaseForgivesOneLetterTooMany) {
    // CA is a word as well, so that CAX can show a trace of three letters being shortened to two.
    const auto isWord = [](const std::string& word) { return word == "CAT" || word == "CA"; };
    struct Case {
        std::string traced;
        float seconds;
        std::string word;
        bool right;
    };
    // CATS let go after 0.3 s counts as CAT, after 0.5 s as itself. A trace that is already a word
    // is left whole, however long it took.
    const Case kCases[] = {
        {"CAT", 2, "CAT", true},   {"CATS", 0.3f, "CAT", true}, {"CATS", 0.5f, "CATS", false},
        {"CAX", 0.1f, "CA", true}, {"CAX", 0.6f, "CAX", false},
    };
    for (const Case& c : kCases) {
        const TraceVerdict verdict = JudgeTrace(c.traced, c.seconds, isWord);
        EXPECT_EQ(verdict.word, c.word) << c.traced;
        EXPECT_EQ(verdict.right, c.right) << c.traced;
        // The caller learns from dropsLast that the last cell has to go, so it must be set exactly
        // when the word is shorter than the trace.
        EXPECT_EQ(verdict.dropsLast, verdict.word != c.traced) << c.traced;
    }
    EXPECT_FALSE(JudgeTrace("CX", 0.1f, [](const std::string& word) { return word == "C"; }).right)
        << "two letters are never shortened";
}

TEST(LineRules, BarsJoinTheCellsAndShadeTheTurns) {
    // Cells are row and column. Three cells need two bars, each centred halfway to the next cell:
    // (180 + 10) / 2 = 95, to the right for the first and downwards for the second.
    const std::vector<IntVector2> rightThenDown{{0, 0}, {0, 1}, {1, 1}};
    const auto bars = PlanBars(rightThenDown, 180, 10);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].offset, Vector2(95, 0));
    EXPECT_TRUE(bars[0].shadow);
    EXPECT_FALSE(bars[0].turned);
    // In the horizontal bars of this test, the first number of a corner stands for a leg below and
    // the second for a leg above, with 1 at the left end and 2 at the right. Here the path goes
    // down at the right end: (2, 0).
    EXPECT_THAT(bars[0].corners, ElementsAre(std::pair(2, 0)));
    EXPECT_EQ(bars[1].offset, Vector2(0, -95));
    EXPECT_TRUE(bars[1].turned);
    EXPECT_FALSE(bars[1].shadow);
    EXPECT_THAT(bars[1].corners, testing::IsEmpty());

    // A horizontal bar with a turn at each end: legs both above, both below, or one of each (an S).
    const std::vector<IntVector2> legsAbove{{1, 0}, {2, 0}, {2, 1}, {1, 1}};
    EXPECT_THAT(PlanBars(legsAbove, 180, 10)[1].corners, ElementsAre(std::pair(0, 1), std::pair(0, 2)));
    const std::vector<IntVector2> legsBelow{{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    EXPECT_THAT(PlanBars(legsBelow, 180, 10)[1].corners, ElementsAre(std::pair(1, 0), std::pair(2, 0)));
    // Down, right, down: the leg above is at the left end and the leg below at the right one,
    // giving (0, 1) and (2, 0).
    const std::vector<IntVector2> s{{0, 0}, {1, 0}, {1, 1}, {2, 1}};
    EXPECT_THAT(PlanBars(s, 180, 10)[1].corners, ElementsAre(std::pair(0, 1), std::pair(2, 0)));
}

}  // namespace
}  // namespace lumi::LineGame
