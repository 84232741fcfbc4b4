/*
 * Lays out walls of letters, lets them fall as words are found, and checks that they can be
 * cleared to the end. New walls come from PuzzleLayoutCreater or the functions that lay out a
 * whole level, and WallFaults and CanClearWall judge them. For a fall, Find must mark the word
 * first and DropNewPuzzleLayout then closes the gap, after which Rows draws the wall as text to
 * compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/levels/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "events/swipe/PuzzleLayoutCreater.h"
#include "events/swipe/SwipeWall.h"
#include "events/swipe/WallCheck.h"

namespace lumi::SwipeGame {
namespace {

using testing::ElementsAre;

/// Row 0 first, '.' for an empty cell.
std::vector<std::string> Rows(const PuzzleLevelHistory& history) {
    std::vector<std::string> rows;
    // Found words are left out, so their cells show as gaps or dots even though their letters keep
    // their positions.
    for (const PuzzleAnswerData* answer : history.GetNotFindAnswer()) {
        for (const PuzzleLetterData& letter : answer->letterList) {
            const auto [x, y] = letter.intV2;
            // The picture grows as letters come in, and a row ends at its last letter: a lone S in
            // column 3 gives "...S". Cells index straight into the rows, so coordinates must not
            // be negative.
            if (std::ssize(rows) <= y) rows.resize(y + 1);
            if (std::ssize(rows[y]) <= x) rows[y].resize(x + 1, '.');
            rows[y][x] = letter.letter;
        }
    }
    return rows;
}

// Marks a word as found, provided it can be swiped now. A failed assertion leaves only this
// function, so the calling test goes on with the word unmarked.
void Find(PuzzleLevelHistory& history, const std::string& word) {
    ASSERT_TRUE(history.CheckAnswerCanPress(word)) << word;
    history.AddPuzzleAnswer(word, -1, HintType::Default);
}

class SwipeWall : public testing::Test {
protected:
    lumi::Run run;
    // A fixed seed, renewed with the fixture for each test, makes the walls repeat from run to run
    // whatever other tests have drawn.
    Random random{7};
};

TEST_F(SwipeWall, TheBoardFitsTheLettersAndTheLongestWord) {
    // In these three cases the width is one more than the longest word: 5 gives 6, 7 gives 8, and
    // 10 gives 11 although that board holds only 12 letters.
    EXPECT_EQ(PuzzleLayoutCreater::BoardWidth({"ABCDE", "ABCDE", "ABCDE", "ABCDE"}), 6);
    EXPECT_EQ(PuzzleLayoutCreater::BoardWidth({"ABCDEFG", "ABCDEFG", "ABCDEFG", "ABCDEFG", "ABCDEFG", "ABCDE"}), 8);
    EXPECT_EQ(PuzzleLayoutCreater::BoardWidth({"ABCDEFGHIJ", "AB"}), 11);
}

TEST_F(SwipeWall, AColumnBesideARowSplitsIt) {
    // The first answer takes a random orientation: try seeds until it is a row.
    std::optional<PuzzleAnswerMap> placed;
    // On the first pass placed is empty, and the short circuit keeps At from being reached.
    for (int seed = 1; !placed || !placed->At("HOUSE").isHorizontal; ++seed) {
        Random seeded(seed);
        placed = PuzzleLayoutCreater::Instance().GetNewPuzzleLayout(6, {"HOUSE", "TREE"}, nullptr, seeded, 100);
        ASSERT_TRUE(placed);
    }
    const PuzzleAnswerData& house = placed->At("HOUSE");
    const PuzzleAnswerData& tree = placed->At("TREE");
    // TREE takes column 4 from the floor up to row 3, so H, O, U and S keep columns 0 to 3 and E
    // moves from 4 to 5.
    EXPECT_EQ(house.letterList.front().intV2, IntVector2(0, 0));
    EXPECT_EQ(house.letterList.back().intV2, IntVector2(5, 0)) << "pushed right by the column";
    EXPECT_FALSE(tree.isHorizontal);
    EXPECT_EQ(tree.letterList.front().intV2, IntVector2(4, 0));
    EXPECT_EQ(tree.letterList.back().intV2, IntVector2(4, 3));
}

TEST_F(SwipeWall, TheTutorialWallFallsAndCloses) {
    PuzzleLevelHistory history = TutorialLevelHistory();
    Find(history, "SIGNAL");
    EXPECT_TRUE(DropNewPuzzleLayout(history, "SIGNAL")) << "columns 6 and 7 are gone";
    // SIGNAL lay on the floor in columns 2 to 7, so whatever stood on it sinks one row and L, P, S
    // and J land beside W and O.
    EXPECT_THAT(Rows(history), ElementsAre("WOLPSJ", "...O.A", "...T.M", "...S"));
    Find(history, "STOP");
    EXPECT_TRUE(DropNewPuzzleLayout(history, "STOP"));
    // STOP was all that column 3 held. The column closes, S and JAM move one to the left, and SLOW
    // becomes an unbroken run.
    EXPECT_THAT(Rows(history), ElementsAre("WOLSJ", "....A", "....M"));
    Find(history, "SLOW");
    EXPECT_TRUE(DropNewPuzzleLayout(history, "SLOW"));
    // With SLOW gone the four columns before JAM are empty, so JAM moves from column 4 to column
    // 0.
    EXPECT_THAT(Rows(history), ElementsAre("J", "A", "M"));
    EXPECT_TRUE(CanClearWall(TutorialLevelHistory()));
}

TEST_F(SwipeWall, AColumnFoundAboveTheFloorOnlyLetsItsOwnColumnFall) {
    PuzzleLevelHistory history = TutorialLevelHistory();
    // JAM stands on N; put a word on top of it to fall.
    PuzzleAnswerData top{.answer = "ON", .isHorizontal = false, .isForward = false};
    // JAM fills rows 1 to 3 of column 5, so O and N start in rows 4 and 5 and fall three rows, to
    // 1 and 2. SIGNAL beneath and the neighbouring columns must not move.
    top.letterList = {{"ON", 0, {5, 4}}, {"ON", 1, {5, 5}}};
    history.PuzzleAnswerDic.Add("ON", top);
    Find(history, "JAM");
    EXPECT_TRUE(DropNewPuzzleLayout(history, "JAM"));
    EXPECT_THAT(Rows(history), ElementsAre("WOSIGNAL", "..LPSO", "...O.N", "...T", "...S"));
}

TEST_F(SwipeWall, ARelayoutKeepsEveryLetterAndHint) {
    PuzzleLevelHistory history = TutorialLevelHistory();
    history.AddPuzzleAnswer("SLOW", 1, HintType::Cell);
    Find(history, "JAM");
    // The order names only the words still to be found. JAM is left out and keeps its old cells.
    CreateNewPuzzleLayout(history, {"STOP", "SLOW", "SIGNAL"}, random);
    EXPECT_TRUE(WallFaults(history).empty());
    EXPECT_TRUE(CanClearWall(history));
    // Hint and letter are looked up by their index in the word, because the new layout may put
    // them in another cell.
    EXPECT_EQ(history.PuzzleAnswerDic.At("SLOW").LetterAt(1)->hintType, HintType::Cell);
    EXPECT_EQ(history.PuzzleAnswerDic.At("SLOW").LetterAt(1)->letter, 'L');
    EXPECT_EQ(history.PuzzleAnswerDic.At("JAM").letterList.front().intV2, IntVector2(5, 1)) << "found words stay";
    EXPECT_TRUE(history.FitsLevel(TutorialLevel().GetAnswerList()));
}

TEST_F(SwipeWall, ABoardTooNarrowGrowsUntilTheWallStands) {
    const std::vector<std::string> words{"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZABCD", "EFGHIJ", "KLMNOP"};
    // A width of 3 cannot hold six-letter words in a row. The layout has to widen the board, here
    // to at least 7, one more than the word length.
    auto placed = PuzzleLayoutCreater::Instance().Layout(3, words, nullptr, random);
    ASSERT_TRUE(placed);
    EXPECT_GE(placed->width, 7);
    // The letter size shares the board's width among the columns, so it needs the width that came
    // out and not the 3 asked for. Moving the answers out leaves that width readable.
    PuzzleLevelHistory history(2, placed->width, kBoardWidth / placed->width, std::move(placed->answers));
    EXPECT_TRUE(WallFaults(history).empty());
    EXPECT_TRUE(CanClearWall(history));
    TakeLoggedErrors();
}

TEST_F(SwipeWall, EveryLevelGetsAWallThatCanBeCleared) {
    const auto levels = LoadDataFile<GamePuzzleLevelList>("swipe_level_data").LevelList;
    ASSERT_EQ(levels.size(), 3000u);
    for (const ThemeLevel& level : levels) {
        auto history = CreatePuzzleLayout(level, random);
        ASSERT_TRUE(history) << level.level;
        ASSERT_TRUE(history->FitsLevel(level.GetAnswerList())) << level.level;
        ASSERT_TRUE(CanClearWall(*history)) << level.level;
        if (level.level % 10) continue;
        // Every tenth level is laid out anew after each find, as the change-layout prop does.
        while (!history->IsComplete()) {
            // front() needs a word that can be swiped, and the CanClearWall check before each pass
            // has just shown there is one. The word is copied because the pointer leads into the
            // history that changes next.
            const std::string word = history->GetCanPressAnswerList().front()->answer;
            history->AddPuzzleAnswer(word, -1, HintType::Default);
            std::vector<std::string> order;
            for (const auto* answer : history->GetNotFindAnswer()) order.push_back(answer->answer);
            // After the last find there is nothing left to lay out.
            if (order.empty()) break;
            CreateNewPuzzleLayout(*history, order, random);
            ASSERT_TRUE(WallFaults(*history).empty()) << level.level;
            ASSERT_TRUE(CanClearWall(*history)) << level.level;
        }
    }
}

}  // namespace
}  // namespace lumi::SwipeGame
