/*
 * Checks the rules of the swipe game: how the path follows the finger, how a released path is
 * judged, and how tiles change places when a word is spelled over the tiles of others. EnterCell
 * edits the path it is given and reports the change, JudgeSwipe only gives a verdict on a finished
 * path, and PlaySwipe also carries a find into the level. The tutorial wall serves most tests.
 * Cells are column and row, with row 0 on the floor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Run.h"
#include "events/swipe/SwipeRules.h"

namespace lumi::SwipeGame {
namespace {

using testing::ElementsAre;
using Path = std::vector<IntVector2>;

// A new fixture is made for each test, so a test may change wall without touching the others. run
// is declared before wall and therefore exists when the wall is built.
class SwipeRules : public testing::Test {
protected:
    /// Presses the first cell and moves through the others.
    PathChange Drag(Path& path, std::initializer_list<IntVector2> cells) {
        // The old path is thrown away, so one variable can serve several drags. Only the change
        // made by the last cell is returned.
        path = {*cells.begin()};
        PathChange last;
        for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) last = EnterCell(path, *cell, wall);
        return last;
    }

    lumi::Run run;
    PuzzleLevelHistory wall = TutorialLevelHistory();
};

TEST_F(SwipeRules, ThePathRunsStraightFromTheFirstTileToTheFinger) {
    Path path;
    // The finger jumps from column 2 to column 5, and the tiles between are filled in. The number
    // in the sound is the length of the path, 4.
    EXPECT_EQ(Drag(path, {{2, 0}, {5, 0}}).sound, "letter_select_4");
    EXPECT_THAT(path, ElementsAre(IntVector2(2, 0), IntVector2(3, 0), IntVector2(4, 0), IntVector2(5, 0)));

    // (4, 1) is in line with the first tile neither by row nor by column, so the path stays as it
    // was.
    const PathChange diagonal = EnterCell(path, {4, 1}, wall);
    EXPECT_TRUE(diagonal.sound.empty() && diagonal.selected.empty() && diagonal.deselected.empty());
    EXPECT_EQ(path.size(), 4u);

    // Tiles are given up from the end backwards. The sound carries the length before the step, 4,
    // not the 2 that remain.
    const PathChange back = EnterCell(path, {3, 0}, wall);
    EXPECT_EQ(back.sound, "letter_deselect_4");
    EXPECT_THAT(back.deselected, ElementsAre(IntVector2(5, 0), IntVector2(4, 0)));

    // The line is drawn anew from the first tile: (3, 0) drops out and the path now goes up to (2,
    // 1).
    const PathChange turn = EnterCell(path, {2, 1}, wall);
    EXPECT_THAT(turn.deselected, ElementsAre(IntVector2(3, 0)));
    EXPECT_THAT(turn.selected, ElementsAre(IntVector2(2, 1)));

    EXPECT_EQ(EnterCell(path, {2, 0}, wall).sound, "letter_deselect_2");
    EXPECT_THAT(path, ElementsAre(IntVector2(2, 0)));
}

TEST_F(SwipeRules, ThePathStopsBeforeAGap) {
    Path path;
    // Column 3 of row 1 holds P, column 4 S, column 5 J; row 1 is empty at x = 6.
    EXPECT_EQ(Drag(path, {{3, 1}, {7, 1}}).sound, "letter_select_1");
    EXPECT_THAT(path, ElementsAre(IntVector2(3, 1), IntVector2(4, 1), IntVector2(5, 1)));
    // The very next tile to the left is a gap, so the path cannot leave its first tile.
    EXPECT_EQ(Drag(path, {{2, 1}, {0, 1}}).sound, "letter_select_1");
    EXPECT_THAT(path, ElementsAre(IntVector2(2, 1)));
}

TEST_F(SwipeRules, AReleasedPathIsJudged) {
    struct Case {
        Path path;
        double seconds;
        PressResult result;
        bool exact;
        std::string text;
    };
    // exact is set when the path runs over the tiles the answer itself owns. Reading SIGNAL
    // backwards finds nothing. A quick swipe can gain a last letter, STO becoming STOP, but a
    // wrong first letter as in NJAM is not forgiven.
    const Case kCases[] = {
        {{{5, 1}, {5, 2}, {5, 3}}, 1, PressResult::Answer, true, "JAM"},
        {{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}, 1, PressResult::Answer, true, "SIGNAL"},
        {{{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}}, 1, PressResult::Error, false, "LANGIS"},
        {{{3, 4}, {3, 3}, {3, 2}, {3, 1}}, 1, PressResult::Answer, true, "STOP"},
        {{{5, 1}, {5, 2}}, 1, PressResult::Error, false, "JA"},
        // Quick swipes: 122.5 pixels a tile, three steps in 0.15 s.
        {{{5, 0}, {5, 1}, {5, 2}, {5, 3}}, 0.15, PressResult::Error, false, "NJAM"},
        {{{3, 4}, {3, 3}, {3, 2}}, 0.1, PressResult::Answer, true, "STOP"},
        {{{3, 4}, {3, 3}, {3, 2}}, 1, PressResult::Error, false, "STO"},
        // Released in the frame of the press.
        {{{3, 4}, {3, 3}, {3, 2}}, 0, PressResult::Answer, true, "STOP"},
        {{{3, 1}}, 0, PressResult::Error, false, "P"},
    };
    for (const Case& c : kCases) {
        const SwipeJudgement judged = JudgeSwipe(wall, c.path, c.seconds);
        EXPECT_EQ(judged.result, c.result) << c.text;
        EXPECT_EQ(judged.exact, c.exact) << c.text;
        EXPECT_EQ(judged.text, c.text);
    }
    // A copy gets the extra word, so wall keeps its own answers. SIGNA is quick and one letter too
    // long, so its last tile, (6, 0), is reported as dropped.
    PuzzleLevelHistory dropped = wall;
    dropped.PuzzleAnswerDic.Add("SIGN", {.answer = "SIGN"});
    const SwipeJudgement quick = JudgeSwipe(dropped, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, 0.1);
    EXPECT_EQ(quick.text, "SIGN");
    EXPECT_EQ(quick.dropped, IntVector2(6, 0));
}

TEST_F(SwipeRules, AWordSpelledOverOtherTilesTakesThemAndARepeatIsKnown) {
    // Row 1 reads L P S J, from SLOW, STOP, SLOW and JAM.
    wall.PuzzleAnswerDic.Add("LPS", {.answer = "LPS", .isHorizontal = false});
    auto& lps = wall.PuzzleAnswerDic.At("LPS");
    // The tiles LPS owns stand in column 0, away from the path, so swiping L, P and S in row 1
    // spells it entirely with letters of other words. That is an answer, but not an exact one.
    lps.letterList = {{"LPS", 0, {0, 1}}, {"LPS", 1, {0, 2}}, {"LPS", 2, {0, 3}}};
    const Path path{{2, 1}, {3, 1}, {4, 1}};
    const SwipeJudgement judged = JudgeSwipe(wall, path, 1);
    EXPECT_EQ(judged.result, PressResult::Answer);
    EXPECT_FALSE(judged.exact);
    // Each letter of LPS moves into the path, and the tile that stood there goes to the place left
    // free: the L of SLOW moves from (2, 1) to (0, 1).
    ExchangeLetters(wall, path, "LPS");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lps.LetterAt(i)->intV2, path[i]);
    EXPECT_EQ(wall.PuzzleAnswerDic.At("SLOW").LetterAt(1)->intV2, IntVector2(0, 1)) << "L took the place of LPS's L";

    // Already marked as found, so spelling it again is reported as a repeat and not as an error.
    wall.PuzzleAnswerDic.Add("PSJ", {.answer = "PSJ", .isFind = true});
    const SwipeJudgement again = JudgeSwipe(wall, {{3, 1}, {4, 1}, {5, 1}}, 1);
    EXPECT_EQ(again.result, PressResult::AnswerRepeat);
    EXPECT_EQ(again.sound, "answer_word_again");
}

TEST_F(SwipeRules, AReleasedSwipeChangesTheLevelOnlyByAFind) {
    const Path signal{{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
    // A word read backwards and a word broken off too early. Each is played on a copy and compared
    // through its JSON, which would show a change in any stored field.
    for (const Path& miss : {Path{{7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}}, Path{{5, 1}, {5, 2}}}) {
        PuzzleLevelHistory played = wall;
        EXPECT_EQ(PlaySwipe(played, miss, 1).result, PressResult::Error);
        EXPECT_EQ(played.ToJson(), wall.ToJson());
    }
    const SwipeJudgement found = PlaySwipe(wall, signal, 1);
    EXPECT_TRUE(found.exact);
    EXPECT_TRUE(wall.PuzzleAnswerDic.At("SIGNAL").isFind);
    EXPECT_THAT(wall.FindWordList, ElementsAre("SIGNAL"));
    const std::string once = wall.ToJson();
    // The same cells no longer hold the tiles of SIGNAL, so the second swipe is an error and not a
    // repeat, and the level must stay as it was.
    EXPECT_EQ(PlaySwipe(wall, signal, 1).result, PressResult::Error) << "its tiles have gone";
    EXPECT_EQ(wall.ToJson(), once);
}

TEST_F(SwipeRules, AFindOverOtherTilesTradesEachOfItsLettersOnce) {
    // A B A along the floor: the first A is CA's, the last is ABA's own first letter; ABA's last A stands above.
    PuzzleAnswerMap answers;
    PuzzleAnswerData aba{.answer = "ABA"};
    aba.letterList = {{"ABA", 0, {2, 0}}, {"ABA", 1, {1, 0}}, {"ABA", 2, {0, 1}}};
    PuzzleAnswerData ca{.answer = "CA"};
    ca.letterList = {{"CA", 0, {3, 0}}, {"CA", 1, {0, 0}}};
    answers.Add("ABA", aba);
    answers.Add("CA", ca);
    PuzzleLevelHistory played(2, 6, 100, std::move(answers));

    const Path path{{0, 0}, {1, 0}, {2, 0}};
    const SwipeJudgement judged = PlaySwipe(played, path, 1);
    EXPECT_EQ(judged.result, PressResult::Answer);
    EXPECT_FALSE(judged.exact);
    // The first A of ABA goes from (2, 0) to (0, 0) and its last from (0, 1) to (2, 0), while B
    // stays. That leaves (0, 1) as the one place for the A of CA; trading a letter twice would put
    // two tiles in one cell.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(played.PuzzleAnswerDic.At("ABA").LetterAt(i)->intV2, path[i]) << i;
    EXPECT_EQ(played.PuzzleAnswerDic.At("CA").LetterAt(1)->intV2, IntVector2(0, 1)) << "CA's A took the free place";
    EXPECT_EQ(played.PuzzleAnswerDic.At("CA").LetterAt(0)->intV2, IntVector2(3, 0));
}

TEST_F(SwipeRules, TheGuideTakesARowBeforeAColumn) {
    ASSERT_NE(GuideAnswer(wall), nullptr);
    EXPECT_EQ(GuideAnswer(wall)->answer, "SIGNAL");
    // With SIGNAL found no row is left to show, so the guide has to turn to a column.
    wall.AddPuzzleAnswer("SIGNAL", -1, HintType::Default);
    ASSERT_NE(GuideAnswer(wall), nullptr);
    EXPECT_FALSE(GuideAnswer(wall)->isHorizontal) << "no other row can be swiped";
    // The list of open answers is fetched once, before the loop starts marking them as found.
    for (const PuzzleAnswerData* open : wall.GetNotFindAnswer())
        wall.AddPuzzleAnswer(open->answer, -1, HintType::Default);
    EXPECT_EQ(GuideAnswer(wall), nullptr);
}

TEST_F(SwipeRules, TilesCentreOnTheColumnsInUseAndSlotsFillRows) {
    const WallGeometry geometry(wall);
    EXPECT_EQ(geometry.columns, 8);
    EXPECT_FLOAT_EQ(geometry.margin, 50);
    // 50 + 2 * 122.5 = 295 across and one tile of 122.5 up. Eight columns and both margins make
    // 1080.
    EXPECT_EQ(geometry.TilePosition({2, 1}), Vector2(295, 122.5f));

    const SlotLayout short4({"CAT", "TREE", "BIRD", "GARDEN"});
    EXPECT_FLOAT_EQ(short4.scale, 1);
    // Words are ordered by length and then by the alphabet, so BIRD comes before TREE although it
    // was given later. The long GARDEN goes to a row of its own.
    EXPECT_THAT(short4.rows, ElementsAre(ElementsAre("CAT", "BIRD", "TREE"), ElementsAre("GARDEN")));
    EXPECT_FLOAT_EQ(short4.pressWordY, -412);

    // Ten words of six letters and two of five are too much for full size, and the slots shrink to
    // 0.65.
    std::vector<std::string> twelve(10, "ABCDEF");
    twelve.insert(twelve.end(), {"ABCDE", "ABCDE"});
    EXPECT_NEAR(SlotLayout(twelve).scale, 0.65f, 1e-5);
}

}  // namespace
}  // namespace lumi::SwipeGame
