#include <gmock/gmock.h>

#include "crossword/daily/DailyRules.h"
#include "crossword/daily/DailyStarRules.h"
#include "data/levels/DataModule.h"
#include "engine/platform/Random.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

using namespace DailyStarRules;

std::vector<BoardWord> BoardOf(const GameLevel& level) {
    std::vector<BoardWord> words;
    for (const AnswerInfo& info : DataModule::GetAnswerLayout(level.answerLayout)->GetAnswerInfos()) {
        BoardWord& word = words.emplace_back(BoardWord{.answer = info.answer});
        for (int i = 0; i < std::ssize(info.answer); ++i) {
            word.cells.push_back(info.IsHorizontal() ? IntVector2(info.firstLetterRow, info.firstLetterCol + i)
                                                     : IntVector2(info.firstLetterRow + i, info.firstLetterCol));
        }
        word.shown.assign(word.cells.size(), false);
    }
    return words;
}

/// Reveals a letter wherever it lies, and gives the words that it completed.
std::vector<std::string> Reveal(std::vector<BoardWord>& words, IntVector2 cell) {
    std::vector<std::string> completed;
    for (BoardWord& word : words) {
        const auto at = std::ranges::find(word.cells, cell);
        if (at == word.cells.end() || word.shown[at - word.cells.begin()]) continue;
        word.shown[at - word.cells.begin()] = true;
        if (word.IsComplete()) completed.push_back(word.answer);
    }
    return completed;
}

/// How many other words solving this one would complete with it.
int Collateral(std::vector<BoardWord> words, const BoardWord& solved) {
    int count = 0;
    for (const IntVector2 cell : solved.cells) {
        for (const std::string& word : Reveal(words, cell)) count += word != solved.answer;
    }
    return count;
}

/// Plays a level as a player who follows the butterfly: the free letter, then each time a word through the marked
/// letter, the one that completes the fewest others with it. Gives the slider's stars at the end.
int PlayForStars(const GameLevel& level, Random& random) {
    std::vector<BoardWord> words = BoardOf(level);
    const auto unlit = std::ranges::min_element(
        words, {}, [](const BoardWord& word) { return word.HasShownLetter() ? 1000 : std::ssize(word.cells); });
    Reveal(words, random.Pick(unlit->cells));

    int stars = 0;
    std::string starWord;
    while (stars < DailyRules::kMaxLevelStars) {
        const BoardWord* star = ChooseStarWord(words, starWord, random);
        if (!star) break;
        starWord = star->answer;
        const IntVector2 cell = *star->FirstHidden();
        const BoardWord* best = nullptr;
        for (const BoardWord& word : words) {
            if (word.IsComplete() || !word.Contains(cell)) continue;
            if (!best || Collateral(words, word) < Collateral(words, *best)) best = &word;
        }
        const BoardWord solved = *best;
        std::vector<std::string> completed;
        for (const IntVector2 letter : solved.cells)
            std::ranges::copy(Reveal(words, letter), std::back_inserter(completed));
        // Only the first completion can hold the marked letter: the butterfly moves on with it.
        if (EarnsStar(*std::ranges::find(words, completed.front(), &BoardWord::answer), cell)) ++stars;
    }
    return stars;
}

TEST(DailyStarRules, TheStarWordIsKeptThenTheShortestStartedOneThenAnyOpenOne) {
    std::vector<BoardWord> words{
        {.answer = "plane",
         .cells = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
         .shown = {false, true, false, false, false}},
        {.answer = "lane", .cells = {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, .shown = {true, false, false, false}},
        {.answer = "pen", .cells = {{5, 0}, {5, 1}, {5, 2}}, .shown = {false, false, false}},
    };
    Random random(3);
    EXPECT_EQ(ChooseStarWord(words, "plane", random)->answer, "plane");
    EXPECT_EQ(ChooseStarWord(words, "", random)->answer, "lane");
    EXPECT_EQ(ChooseStarWord(words, "gone", random)->answer, "lane");
    words[1].shown.assign(4, true);
    words[0].shown = {false, false, false, false, false};
    EXPECT_THAT((std::vector{ChooseStarWord(words, "lane", random)->answer}), testing::IsSubsetOf({"plane", "pen"}));
    EXPECT_EQ(*words[0].FirstHidden(), IntVector2(0, 0));

    // The marked letter of "plane" lies on the complete "lane": revealing it earns no move.
    EXPECT_FALSE(MovesOn(words, "plane", {0, 1}));
    EXPECT_TRUE(MovesOn(words, "plane", {0, 3}));
    EXPECT_TRUE(EarnsStar(words[1], {0, 1}));
    EXPECT_FALSE(EarnsStar(words[2], {0, 1}));
    for (auto& word : words) word.shown.assign(word.cells.size(), true);
    EXPECT_EQ(ChooseStarWord(words, "plane", random), nullptr);
}

struct DailyLevels : GameTest {};

TEST_F(DailyLevels, EveryOneCanBePlayedToThreeStars) {
    Launch();
    for (int day = 1; day <= 366; ++day) {
        const GameLevel& level = DataModule::Instance().GetDailyLevel(day);
        for (const std::uint64_t seed : {1, 2, 3}) {
            Random random(seed * 1000 + day);
            EXPECT_EQ(DailyRules::DayStars(PlayForStars(level, random)), 3) << "day " << day << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace lumi
