/*
 * Plays a daily level, leaves it and checks what is still there on return. Stars, the star word
 * and the box's cell are noted before leaving, then compared after the back button and again after
 * a second OpenDaily. A day already stored as finished is the contrasting case: it starts again
 * from no stars and has no box.
 */
#include "crossword/daily/DailyButterfly.h"
#include "crossword/daily/DailyRewardBox.h"
#include "support/DailyPlayer.h"

namespace lumi {
namespace {

struct DailyBoardTest : DailyTest {
    void PlayToday() {
        Tap("PlayButton", 3);
        ASSERT_TRUE(Board().IsInGame());
    }
    // Words that cross share a cell, and both may list it as hinted. Collecting grid positions in
    // a set counts such a cell once.
    static std::size_t RevealedCells() {
        std::set<IntVector2> cells;
        for (const Ref<LineWord>& word : Board().LineWords()) {
            for (const int index : word->HintList) cells.insert(word->GetCell(index)->V2Index);
        }
        return cells.size();
    }
    void EarnStars(int count) {
        // The word is asked for anew in each round, because the star may have moved to another
        // word after the last swipe.
        for (int i = 0; i < count; ++i) {
            SwipeWord(WordForStar());
            Wait(1);
        }
    }
};

TEST_F(DailyBoardTest, StarsStarWordAndBoxOutliveLeavingAndRestarting) {
    OpenDaily();
    PlayToday();
    ASSERT_TRUE(Board().CurRewardBox());
    const IntVector2 box = Board().CurRewardBox()->InV2Index;
    // The first entry gives one letter for free.
    EXPECT_EQ(RevealedCells(), 1u);
    EarnStars(2);
    ASSERT_TRUE(Board().CurRewardBox());
    EXPECT_EQ(Board().StarCount(), 2);
    const std::string starWord = Board().History()->starLineWordAnswer;

    Tap("BackBtn", 2);
    EXPECT_FALSE(Board().IsInGame());
    // Leaving in mid-level does not finish the day, so the next PlayToday resumes it.
    EXPECT_EQ(Stored("20260302").Over, 0);
    PlayToday();
    EXPECT_EQ(Board().StarCount(), 2);
    ASSERT_TRUE(Board().CurRewardBox());
    EXPECT_EQ(Board().CurRewardBox()->InV2Index, box);
    EXPECT_EQ(Board().CurStarCell()->GetLineWord().Answer, starWord);

    OpenDaily();
    PlayToday();
    EXPECT_EQ(Board().StarCount(), 2);
    ASSERT_TRUE(Board().CurRewardBox());
    EXPECT_EQ(Board().CurRewardBox()->InV2Index, box);
    EXPECT_FALSE(All<DailyButterfly>().empty());
}

TEST_F(DailyBoardTest, AFinishedDayPlaysAgainFromNoStarsWithoutABox) {
    OpenDaily();
    DailyData done{.Key = "20260302", .Star = 1, .Over = 1};
    // Saved between two calls of OpenDaily, so that the second one finds the day finished.
    DBManager::Instance().SaveDailyDate(done, 0);
    OpenDaily();
    PlayToday();
    EXPECT_TRUE(Board().IsPlayOldLevel);
    EXPECT_FALSE(Board().CurRewardBox());
    EXPECT_EQ(Board().StarCount(), 0);
    EXPECT_EQ(RevealedCells(), 1u);
    EXPECT_TRUE(Board().CurStarCell());
}

}  // namespace
}  // namespace lumi
