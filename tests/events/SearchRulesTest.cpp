/*
 * Checks the search game on a small 4 x 4 level: how finds and hints change the saved state, which
 * saved texts are resumed, and how a drag becomes a word. The fixture supplies the level and the
 * text of its untouched state, and most tests compare with that text or damage it. The last test
 * leaves the small level and searches the grid of each shipped one. Cells are given as row and
 * column, while drags are in units of length with y pointing up.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/levels/DataModule.h"
#include "engine/core/Run.h"
#include "events/search/LevelHistory.h"
#include "events/search/Selection.h"

namespace lumi::SearchGame {
namespace {

using testing::ElementsAre;

// run is declared first, so it exists before the level is built and is still there when the level
// goes.
class SearchRules : public testing::Test {
protected:
    // The fixed part in the middle lists the eight cells that belong to no answer, each as row,
    // column and a mark. Tests vary only the answers before it and the colours and found words
    // after it.
    static std::string Saved(std::string_view answers, std::string_view rest) {
        return fmt::format("7|0|{}|1,1,0-1,2,0-2,1,0-2,2,0-3,0,0-3,1,0-3,2,0-3,3,0|{}", answers, rest);
    }

    lumi::Run run;
    // CAT and COW share the C in the corner. COW is the answer whose letters start out hidden, as
    // the ___ in the fresh text shows.
    const PuzzleLevel farm{"7#Farm#1#CAT|0,0|E-COW|0,0|S|0-SUN|0,3|S|1#cats-oxeu-wbzn-qrdv"};
    const std::string fresh = Saved("CAT,,0,0,CAT-COW,,0,0,___-SUN,,0,0,SUN", "#EF2E69-#19ABE8-#8BDE32||");
};

TEST_F(SearchRules, AFindTakesAColourRevealsItsLettersAndIsSaved) {
    LevelHistory history(farm);
    // One colour for each of the three answers, with no repeats.
    EXPECT_EQ(std::set(history.m_ColorList.begin(), history.m_ColorList.end()).size(), 3u);
    // Sets a known order, so that the saved text can be compared as a whole.
    history.m_ColorList = {"#EF2E69", "#19ABE8", "#8BDE32"};
    EXPECT_EQ(history.ToShortString(), fresh);

    // The find takes the first colour off the list. COW now shows C__, because its first letter
    // lies in the cell that CAT has just revealed.
    history.FindAnswer("CAT", farm.m_ModeState);
    const std::string text = Saved("CAT,#EF2E69,1,0,CAT-COW,,0,0,C__-SUN,,0,0,SUN", "#19ABE8-#8BDE32||CAT");
    EXPECT_EQ(history.ToShortString(), text);
    EXPECT_EQ(LevelHistory::Parse(text)->ToShortString(), text);
}

TEST_F(SearchRules, AShortRecordAndAMissingFoundWordAreMadeUpFor) {
    // The records lack their last field, the shown letters, which are then taken to be the whole
    // word. CAT is marked as found but not listed, so it is added after OX; OX is no answer of
    // this level and counts as an extra word.
    const auto history = LevelHistory::Parse(Saved("CAT,#EF2E69,1,0-COW,,0,0-SUN,,0,0", "||OX"));
    ASSERT_TRUE(history && history->CheckLevelHistory(farm));
    EXPECT_EQ(history->m_AllAnswerDic.At("COW").m_ShowAnswer, "COW");
    EXPECT_THAT(history->m_FindWordList, ElementsAre("OX", "CAT"));
    EXPECT_THAT(history->m_ExtraList, ElementsAre("OX"));
}

TEST_F(SearchRules, ADamagedOrForeignSaveIsNotResumed) {
    // Some of these break the format, others only disagree with the level: a fourth shown letter
    // for COW, a cell outside the 4 x 4 grid, a filler cell listed twice. One marks all three
    // words as found, and the last lists SUN as found while its record says otherwise.
    const std::pair<std::string, std::string> kDamage[] = {
        {"7|0|", "8|0|"},
        {"7|0|", "x|0|"},
        {"7|0|", "7|2|"},
        {"||", "|"},
        {"___", "____"},
        {"___", "_X_"},
        {"COW,,0,0,___", "COW"},
        {"COW,,0,0,___", "CAT,,0,0,CAT"},
        {"COW,,", "DOG,,"},
        {"COW,,", "COW,red,"},
        {"#19ABE8", "blue"},
        {"3,3,0", "9,9,0"},
        {"3,3,0", "3,2,0"},
        {"3,3,0", "3,x,0"},
        {"-3,3,0", ""},
        {"CAT,,0,0,CAT-COW,,0,0,___-SUN,,0,0,SUN", "CAT,,1,0-COW,,1,0-SUN,,1,0"},
        {"SUN,,0,0,SUN", "SUN,,0,0,S_N"},
        {"||", "||SUN"},
    };
    ASSERT_TRUE(LevelHistory::Parse(fresh)->CheckLevelHistory(farm));
    for (const auto& [from, to] : kDamage) {
        // The fresh text is copied for each case. A left text that does not occur makes replace
        // throw, so an outdated pair cannot pass unnoticed.
        const std::string text = std::string(fresh).replace(fresh.find(from), from.size(), to);
        const auto history = LevelHistory::Parse(text);
        EXPECT_FALSE(history && history->CheckLevelHistory(farm)) << text;
    }
}

TEST_F(SearchRules, HintsKeepTheirColourAndAnEmptyQueueLendsOne) {
    LevelHistory history = *LevelHistory::Parse(fresh);
    // Makes the second colour the next one. COW is hinted in it and keeps it when found.
    history.ChangeNextColor();
    history.ExtraHintAnswer("COW");
    EXPECT_EQ(history.FindAnswer("COW", 0)->m_Color, "#19ABE8");
    history.ExtraHintAnswer("COW");
    history.ExtraHintAnswer("CAT");
    EXPECT_EQ(history.UsePropHintLetter()->m_Color, "#EF2E69") << "SUN borrows from CAT";
    // By now each answer is hinted or found, so there is no letter left to give.
    EXPECT_EQ(history.UsePropHintLetter(), nullptr);

    history.FindAnswer("CAT", 0);
    history.FindAnswer("SUN", 0);
    // Even with all answers found, asking for the next colour must still give a usable one.
    EXPECT_EQ(LineColor(history.GetNextColor(true)), Color::Hex(0x19abe8));
}

TEST_F(SearchRules, TheWinnowerTakesSevenFillersAndThenTheRest) {
    LevelHistory history(farm);
    // Of the eight filler cells, seven go at the first use and the last one at the second.
    EXPECT_EQ(history.UsePropWinnower().size(), 7u);
    EXPECT_EQ(history.UsePropWinnower().size(), 1u);
    EXPECT_FALSE(history.CheckCanUseWinnower());
}

TEST_F(SearchRules, TheBoardNarrowsItsMarginForWideGrids) {
    // The band's height, less the margins, shared by the rows.
    EXPECT_FLOAT_EQ(BoardLayout({6, 6}).cellSide, (974.0f - 100) / 6);
    // The first number is the same as in the next check, so it is the second, 11 against 6, that
    // narrows the margin to 30. With 6 the height stays 974 - 100 = 874.
    EXPECT_FLOAT_EQ(BoardLayout({12, 11}).margin, 30);
    EXPECT_FLOAT_EQ(BoardLayout({12, 6}).gridSize.y, 874);
}

TEST_F(SearchRules, ADragSnapsToOneOfEightDirectionsAndStopsAtTheEdge) {
    // Cells are 100 wide. The drag (200, -160) is nearest to the diagonal and measures 160 * √2 =
    // 226.27, about 1.6 diagonal steps, so two are taken: CXZ. Drags of 150 and 250 both give two
    // steps, as a half is rounded to the even number. From (2, 1) up and to the left there is room
    // for one step, so the length stops at 141.42.
    const struct {
        IntVector2 start;
        Vector2 drag;
        const char* text;
        float length;
    } kCases[] = {
        {{0, 0}, {0, 0}, "C", 0},         {{0, 0}, {200, -50}, "CAT", 206.16f}, {{0, 0}, {200, -160}, "CXZ", 226.27f},
        {{0, 0}, {0, -900}, "COWQ", 300}, {{0, 0}, {-300, 0}, "C", 0},          {{0, 0}, {150, 0}, "CAT", 150},
        {{0, 0}, {250, 0}, "CAT", 250},   {{2, 1}, {-400, 400}, "BO", 141.42f}, {{3, 0}, {300, 300}, "QBES", 424.26f},
    };
    for (const auto& [start, drag, text, length] : kCases) {
        const Selection selection = Select(farm, start, drag, 100);
        EXPECT_NEAR(selection.length, length, 0.01f) << text;
        EXPECT_EQ(selection.text, text);
    }
}

TEST_F(SearchRules, OnlyAFlickMayMissAWordByOneCell) {
    // Distance and time together make the speed. At 300 the selection itself is CATS, at 100 it is
    // CA; a quick release brings either to CAT, a slow one keeps CATS. A time of zero counts as
    // quick, but without any movement the single letter stays.
    const auto release = [&](float distance, float seconds) {
        return ReleasedText(farm, Select(farm, {0, 0}, {distance, 0}, 100), distance, seconds);
    };
    EXPECT_EQ(release(300, 0.1f), "CAT");
    EXPECT_EQ(release(100, 0.05f), "CAT");
    EXPECT_EQ(release(300, 0.5f), "CATS");
    EXPECT_EQ(release(100, 0), "CAT");
    EXPECT_EQ(release(0, 0), "C");
}

/// Where the grid spells the word, reading from a cell in one of the eight directions.
std::vector<std::pair<IntVector2, Direction>> PlacesOf(const PuzzleLevel& level, const std::string& word) {
    std::vector<std::pair<IntVector2, Direction>> places;
    for (const auto& [start, letter] : level.AllLetterDataDic) {
        // The test of the first letter stands in the loop condition, so a cell with another letter
        // is passed over in all eight directions at once.
        for (int value = 0; value < 8 && letter.Letter == word.front(); ++value) {
            const auto direction = static_cast<Direction>(value);
            IntVector2 cell = start;
            std::size_t spelt = 0;
            for (; spelt < word.size(); ++spelt, cell += PuzzleLevel::GetDirectionAddVector(direction)) {
                // Beyond the edge there is no cell, Find gives null and the walk ends, so the size
                // of the grid need not be known.
                const LetterData* there = level.AllLetterDataDic.Find(cell);
                if (!there || there->Letter != word[spelt]) break;
            }
            // A word that reads the same both ways would be found from either end and count twice.
            if (spelt == word.size()) places.emplace_back(start, direction);
        }
    }
    return places;
}

TEST_F(SearchRules, EveryLevelSpellsEachOfItsAnswersOnceWhereItSays) {
    DataModule& data = DataModule::Instance();
    data.InitSearchGameData();
    int levels = 0;
    for (; const auto level = data.GetSearchLevel(levels); ++levels) {
        ASSERT_GE(level->AllAnswerDataDic.size(), 4u) << "level " << levels;
        for (const auto& [word, answer] : level->AllAnswerDataDic) {
            const auto places = PlacesOf(*level, word);
            // A second place would let the player trace the word where the level does not expect
            // it.
            ASSERT_EQ(places.size(), 1u) << word << " in level " << levels;
            EXPECT_EQ(places.front(), std::pair(answer.LetterDatas.front(), answer.m_Direction)) << word;
        }
    }
    // The loop ends at the first null, so the count shows that no level in between failed to load.
    EXPECT_EQ(levels, 3000);
}

}  // namespace
}  // namespace lumi::SearchGame
