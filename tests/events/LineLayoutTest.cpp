/*
 * Checks the word order and grid size that LineLayoutCreater settles in Init, and then the random
 * layouts that CalculateLayout deals for them. ProblemOf judges a layout for the tests and answers
 * with a text, so that a failure prints what is wrong. The Random objects have fixed seeds, which
 * makes a failing layout come up again in the next run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/levels/DataModule.h"
#include "engine/core/Run.h"
#include "engine/platform/Random.h"
#include "events/line/LineLayoutCreater.h"

namespace lumi::LineGame {
namespace {

using testing::ElementsAre;

/// Why the layout cannot be played, or the empty text: every word on its own snake of side-touching cells of the
/// grid, in letter order, no two letters in one cell.
std::string ProblemOf(const LineLayoutCreater& creater, const Layout& layout) {
    // Equal counts, together with finding each word below, leave no room for an extra word in the
    // layout.
    if (layout.size() != creater.AnswerList().size()) return "words are missing";
    // Shared by all words, so a cell used twice is caught within a word and between two words.
    std::set<std::pair<int, int>> taken;
    for (const std::string& word : creater.AnswerList()) {
        const auto* letters = layout.Find(word);
        if (!letters || letters->size() != word.size()) return word + " is not laid out whole";
        for (std::size_t i = 0; i < word.size(); ++i) {
            const LetterData& letter = (*letters)[i];
            if (letter.Letter != word[i] || letter.Answer != word) return word + " is misspelt";
            if (letter.Row < 0 || letter.Row >= creater.Rows() || letter.Col < 0 || letter.Col >= creater.Columns()) {
                return word + " leaves the grid";
            }
            if (!taken.emplace(letter.Row, letter.Col).second) return word + " shares a cell";
            const LetterData* before = i > 0 ? &(*letters)[i - 1] : nullptr;
            // The distances in rows and columns must add up to exactly 1: a diagonal step gives 2.
            if (before && std::abs(before->Row - letter.Row) + std::abs(before->Col - letter.Col) != 1) {
                return word + " jumps";
            }
        }
    }
    return {};
}

TEST(LineLayout, WordsAreSortedByLengthAndTheGridHasRoomToSpare) {
    LineLayoutCreater creater;
    creater.Init({"PPP", "QQQQQ", "RRR", "SSSS"});
    // Words of equal length come out in the reverse of the given order here, RRR before PPP.
    EXPECT_THAT(creater.AnswerList(), ElementsAre("RRR", "PPP", "SSSS", "QQQQQ"));

    // Letters, then rows and columns. At least one cell stays free: 19 letters fit 5 x 4 = 20
    // cells, but 20 letters would fill them and get 5 x 5. Likewise 12 letters get 4 x 4 and not 4
    // x 3.
    const std::pair<int, std::pair<int, int>> kGrids[] = {
        {24, {5, 5}}, {20, {5, 5}}, {19, {5, 4}}, {16, {5, 4}}, {15, {4, 4}}, {12, {4, 4}}, {10, {4, 3}},
    };
    for (const auto& [letters, grid] : kGrids) {
        creater.Init({std::string(letters, 'A')});
        EXPECT_EQ(std::pair(creater.Rows(), creater.Columns()), grid) << letters << " letters";
    }
    creater.Init({});
    EXPECT_EQ(creater.Rows(), 4) << "an empty list changes nothing";
}

TEST(LineLayout, LaysOutSmallLevelsAndReadsEachWayAsOften) {
    LineLayoutCreater creater;
    creater.Init({"CAT", "LION", "HORSE"});
    // 3 + 4 + 5 = 12 letters give 4 x 4 cells. The cell numbers below, Row * 4 + Col, depend on
    // these four columns.
    ASSERT_EQ(creater.Rows() * creater.Columns(), 16);
    Random random(7);
    int forwards = 0;
    std::set<std::string> seen;
    constexpr int kRuns = 2000;
    for (int run = 0; run < kRuns; ++run) {
        const Layout layout = creater.CalculateLayout(random);
        ASSERT_EQ(ProblemOf(creater, layout), "");
        EXPECT_THAT(layout.Keys(), ElementsAre("CAT", "LION", "HORSE"));
        // A word reads forwards when its first letter comes first in the path that was grown for it, which shows as
        // its first letter lying in the earlier cell more often than not only when the dealing is biased.
        const auto& horse = layout.At("HORSE");
        // Adds 1 when HORSE starts in the earlier cell; row 1, column 2 is cell 6, for instance.
        forwards += horse.front().Row * 4 + horse.front().Col < horse.back().Row * 4 + horse.back().Col;
        seen.insert(layout.At("CAT").front().Letter + std::to_string(horse.front().Row * 4 + horse.front().Col));
    }
    // About 1000 of the 2000 runs, give or take 100.
    EXPECT_NEAR(forwards, kRuns / 2, kRuns / 20);
    // At least 13 of the 16 cells must have served as the start of HORSE.
    EXPECT_GT(seen.size(), 12u) << "two calls after one Init give independent layouts";
}

TEST(LineLayout, EveryLevelIsLaidOutPlayablyOnTheBoard) {
    lumi::Run run;
    DataModule& data = DataModule::Instance();
    data.InitLineGameData();
    LineLayoutCreater creater;
    // One generator runs through all levels, so the four layouts of a level differ; seed below
    // only counts them.
    Random random(2026);
    // The list ends at the first index for which GetLineLevel gives null.
    for (int index = 0; const PuzzleLevel* level = data.GetLineLevel(index); ++index) {
        creater.Init(level->GetAnswerList());
        ASSERT_LE(creater.Rows(), LevelHistory::kBoardSide) << "level " << index;
        ASSERT_LE(creater.Columns(), LevelHistory::kBoardSide) << "level " << index;
        for (int seed = 0; seed < 4; ++seed) {
            ASSERT_EQ(ProblemOf(creater, creater.CalculateLayout(random)), "") << "level " << index;
        }
    }
}

}  // namespace
}  // namespace lumi::LineGame
