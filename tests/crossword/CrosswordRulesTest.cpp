/*
 * Checks the crossword's rules without building a screen: saved progress, board geometry, word
 * colours, hint choice, word judging and prompt timing. Progress is written as JSON, parsed back
 * and matched against a level before it counts as usable. Random choices take a seeded generator
 * from the caller, and many draws gathered in a set show which results are possible. Colours and
 * hints keep state between calls, so the order of calls in those tests matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "crossword/level/AnswerColorData.h"
#include "crossword/level/BoardLayout.h"
#include "crossword/level/HintPicker.h"
#include "crossword/level/LevelHistory.h"
#include "crossword/level/PlayRules.h"
#include "engine/platform/Random.h"

namespace lumi {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The layout reads width_height, then word,direction,row,column for each answer, with 1 for across
// and 0 for down. Here sun fills row 0 and nut runs down column 2, sharing the n at (0, 2).
const GameLevel kLevel{.level = "7", .letterString = "NUST", .answerLayout = "3_3_sun,1,0,0|nut,0,0,2"};

// Key order and spacing matter, because the result is compared as text. The extra list is the last
// parameter but comes before the answer list in the text.
std::string Stored(std::string_view answerDic, std::string_view answerList = "[]", std::string_view extra = "[]") {
    return fmt::format(R"({{"level":"7","answerDic":{},"extraList":{},"answerList":{},"letterString":"NUST",)"
                       R"("answerLayout":"3_3_sun,1,0,0|nut,0,0,2","specialCell":null,"starCount":0,)"
                       R"("starLineWordAnswer":""}})",
                       answerDic, extra, answerList);
}

TEST(CrosswordProgress, IsWrittenInItsStoredFormAndReadBack) {
    LevelHistory history(kLevel.level, kLevel.letterString, kLevel.answerLayout, 2);
    // Index -1 reveals what is left of the word. The return value tells whether this call
    // completed it, so nut still gives false with two of its three letters.
    EXPECT_TRUE(history.AddRevealed("sun", 3, -1));
    history.CompleteAnswer("sun", 4);
    EXPECT_FALSE(history.AddRevealed("nut", 3, 0));
    EXPECT_FALSE(history.AddRevealed("nut", 3, 2));
    const std::string text = Stored(R"({"sun":{"answer":"sun","indexList":[0,1,2],"colorIndex":4},)"
                                    R"("nut":{"answer":"nut","indexList":[0,2],"colorIndex":-1}})",
                                    R"(["sun"])");
    EXPECT_EQ(history.ToJson(), text);
    const auto read = LevelHistory::Parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), text);
    EXPECT_TRUE(read->FitsLevel(kLevel));
}

TEST(CrosswordProgress, ASwipedAnswerKeepsTheHintOrderAndAppendsTheRest) {
    LevelHistory history("7", "NUST", kLevel.answerLayout, 2);
    history.AddRevealed("nut", 3, 2);
    EXPECT_TRUE(history.AddRevealed("nut", 3, -1));
    EXPECT_THAT(history.answerDic.At("nut").indexList, ElementsAre(2, 0, 1));
    history.CompleteAnswer("nut", 1);
    EXPECT_FALSE(history.AddRevealed("nut", 3, -1)) << "completes once";
}

TEST(CrosswordProgress, RecordsThatCannotGoOnCountAsNone) {
    const auto fits = [](const std::string& text, const GameLevel& level = kLevel) {
        const auto history = LevelHistory::Parse(text);
        return history && history->FitsLevel(level);
    };
    EXPECT_TRUE(fits(Stored("{}")));
    GameLevel changed = kLevel;
    changed.letterString = "NUTS";
    EXPECT_FALSE(fits(Stored("{}"), changed));
    changed = kLevel;
    changed.level = "8";
    EXPECT_FALSE(fits(Stored("{}"), changed));
    for (const std::string_view bad : {"", "null", "{", "[]", "7"}) EXPECT_FALSE(fits(std::string(bad))) << bad;
    // An answer not on the board, an index outside its word, a null or repeated list.
    EXPECT_FALSE(fits(Stored(R"({"sat":{"answer":"sat","indexList":[0],"colorIndex":-1}})")));
    EXPECT_FALSE(fits(Stored(R"({"sun":{"answer":"sun","indexList":[3],"colorIndex":-1}})")));
    EXPECT_FALSE(fits(Stored(R"({"sun":{"answer":"sun","indexList":[-1],"colorIndex":-1}})")));
    EXPECT_FALSE(fits(Stored(R"({"sun":{"answer":"sun","indexList":null,"colorIndex":-1}})")));
    EXPECT_FALSE(fits(Stored(R"({"sun":{"answer":"sun","indexList":[1,1],"colorIndex":-1}})")));
    EXPECT_FALSE(fits(Stored("{}", "null")));
    EXPECT_FALSE(fits(Stored("{}", "[]", "null")));
    EXPECT_FALSE(fits(Stored("null")));
    // A completed answer whose letters are not all there.
    EXPECT_FALSE(fits(Stored(R"({"sun":{"answer":"sun","indexList":[0],"colorIndex":2}})", R"(["sun"])")));
}

TEST(CrosswordLayout, CellsFitTheAreaAndTheGridIsCentred) {
    // Ten cells and nine gaps of 0.06 cell make 10.54 cells, so the height decides: 800 / 10.54 is
    // about 75.9, while the width would allow 1000 / 8.42, about 118.8.
    EXPECT_NEAR(BoardLayout::GetCellSize({1000, 800}, 10, 8), 800 / 10.54f, 1e-3);
    // Three rows would allow 800 / 3.12, about 256, so this is the upper limit of 160.
    EXPECT_EQ(BoardLayout::GetCellSize({1000, 800}, 3, 3), 160);
    EXPECT_NEAR(BoardLayout::WordLength(100, 5), 524, 1e-3);
    // A 3 × 3 grid of 100-unit cells is 312 across; in a 512 area it starts 100 in.
    const Vector2 corner = BoardLayout::WordPosition({512, 512}, 100, 3, 3, AnswerInfo("nut,0,1,2"));
    EXPECT_NEAR(corner.x, 100 + 212, 1e-3);
    EXPECT_NEAR(corner.y, -(100 + 106), 1e-3);
}

TEST(CrosswordLayout, TheAreaIsDrawnInOnlyAsFarAsACellUnderTheCornerNeeds) {
    const Vector2 area{1000, 670};
    const Rect corner{{-35, -220}, {165, 20}};
    const auto clear = [&](const char* layout) {
        const AnswerLayout board = *AnswerLayout::GetAnswerLayout(layout);
        return BoardLayout::ClearCorner(area, corner, board.height, board.width, board.GetAnswerInfos());
    };
    // A wide board fills the width: moving its top down costs less than drawing in both sides.
    const Vector2 wide = clear("7_4_cabbage,1,0,0|cab,0,0,0");
    EXPECT_EQ(wide.x, 0);
    EXPECT_GT(wide.y, 0);
    EXPECT_LE(wide.y, 220);
    // Its first cell only just clears the corner.
    const float cell = BoardLayout::GetCellSize({area.x, area.y - wide.y}, 4, 7);
    // Half the free height plus the inset gives the grid's top. Near an inset of 220 the height
    // limits the cells to 450 / 4.18, about 107.7, so no free height remains and the top sits at
    // the inset itself.
    const float top = (area.y - wide.y - BoardLayout::WordLength(cell, 4)) / 2 + wide.y;
    EXPECT_NEAR(top, 220, 1);
    // A board of the same size whose cells lie away from the corner keeps the whole area.
    EXPECT_EQ(clear("7_4_cabbage,1,3,0|gee,0,1,6"), Vector2(0, 0));
}

TEST(WordColours, CrossingAnswersDifferAndUnusedColoursComeFirst) {
    Random random(3);
    const auto pick = [&](std::vector<int> cross, std::vector<int> used) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(AnswerColorData::GetDifferentRandomIndex(cross, used, random));
        return seen;
    };
    EXPECT_EQ(pick({}, {}).size(), 7u);
    EXPECT_EQ(pick({}, {0, 1, 2, 3, 4, 6}), std::set<int>{5});
    // With no colour unused, the choice widens to used ones but still leaves out the crossing 2
    // and 5. When the crossings take all seven, as below, that ban is dropped too, so there is
    // still a colour to return.
    EXPECT_EQ(pick({2, 5}, {0, 1, 2, 3, 4, 5, 6}), (std::set<int>{0, 1, 3, 4, 6}));
    EXPECT_EQ(pick({0, 1, 2, 3, 4, 5, 6}, {}).size(), 7u);
}

TEST(WordColours, ASwipeColourGoesToTheAnswerItCompletesFirst) {
    Random random(5);
    WordColors colors;
    for (const char* answer : {"sun", "nut", "tan"}) colors.AddAnswer(answer);
    colors.AddCrossing("sun", "nut");
    colors.AddCrossing("nut", "tan");
    colors.Restore("tan", 3);

    // A swipe on "n" avoids the colour of tan, which crosses nut.
    const int swipe = colors.PickSwipeColor('n', {"tan"}, random);
    EXPECT_NE(swipe, 3);
    // Swiping nut completes sun through the shared cell first: sun takes the swipe colour, nut a fresh one.
    EXPECT_EQ(colors.GetDoneAnswerColorIndex("sun", random), swipe);
    // The swipe colour is spent on sun, and nut crosses both sun and tan, so neither swipe nor 3
    // may come back.
    const int nut = colors.GetDoneAnswerColorIndex("nut", random);
    EXPECT_NE(nut, swipe);
    EXPECT_NE(nut, 3);
    EXPECT_THAT(colors.Used(), ElementsAre(3, swipe, nut));

    colors.PickSwipeColor('s', {}, random);
    colors.DropPending();
    EXPECT_EQ(colors.Pending(), -1) << "a hint drops the swipe colour";
}

/// sun across the top, nut down the right, tan across the bottom: crossings at (0, 2) and (2, 2).
HintPicker Board(std::vector<int> sun, std::vector<int> nut, std::vector<int> tan = {}) {
    // Word numbers follow this order: sun 0, nut 1, tan 2, stun 3. Each third member lists the
    // letter indices already revealed, and the last argument lists the crossing cells. stun
    // touches none of the others.
    return HintPicker({{"sun", {{0, 0}, {0, 1}, {0, 2}}, std::move(sun)},
                       {"nut", {{0, 2}, {1, 2}, {2, 2}}, std::move(nut)},
                       {"tan", {{2, 0}, {2, 1}, {2, 2}}, std::move(tan)},
                       {"stun", {{4, 0}, {4, 1}, {4, 2}, {4, 3}}, {}}},
                      {{0, 2}, {2, 2}});
}

TEST(HintChoice, CrossingsFirstThenTheShortestBareWordThenAnyLetter) {
    Random random(9);
    std::set<std::pair<int, int>> crossings;
    for (int i = 0; i < 50; ++i) {
        const auto cell = Board({}, {}).PickHint(random);
        crossings.insert({cell->word, cell->index});
    }
    // The crossing at (2, 2) belongs first to nut, which was placed before tan.
    EXPECT_EQ(crossings, (std::set<std::pair<int, int>>{{0, 2}, {1, 2}}));

    // Both crossings count as revealed here, and sun, nut and tan each have a letter out, which
    // leaves stun.
    const auto bare = Board({2}, {0, 2}, {2}).PickHint(random);
    EXPECT_EQ(bare->word, 3) << "the only word with nothing revealed";

    // There are no crossings and no untouched word, so the choice falls to a random hidden letter.
    // PickHint itself reveals nothing: the picked letter is still hidden afterwards.
    HintPicker picker({{"sun", {{0, 0}, {0, 1}, {0, 2}}, {0}}, {"nut", {{1, 0}, {1, 1}, {1, 2}}, {1}}}, {});
    for (int i = 0; i < 20; ++i) {
        const auto any = picker.PickHint(random);
        EXPECT_FALSE(picker.Words()[any->word].IsRevealed(any->index));
    }
}

TEST(HintChoice, TheRocketRevealsWhatIsLeftAndStops) {
    Random random(2);
    HintPicker picker({{"sun", {{0, 0}, {0, 1}, {0, 2}}, {0}}, {"nut", {{1, 0}, {1, 1}, {1, 2}}, {1}}}, {});
    // PickRocket, unlike PickHint, marks its cells as revealed, hence the second call finds none.
    const std::vector<CellChoice> cells = picker.PickRocket(random);
    EXPECT_THAT(cells, UnorderedElementsAre(CellChoice{0, 1}, CellChoice{0, 2}, CellChoice{1, 0}, CellChoice{1, 2}));
    EXPECT_FALSE(picker.HasIncompleteWord());
    EXPECT_TRUE(picker.PickRocket(random).empty());
}

TEST(HintChoice, ARevealAtACrossingRevealsBothWords) {
    HintPicker picker = Board({}, {});
    // Index 2 of nut is the cell (2, 2), which is also index 2 of tan. sun meets nut only at (0,
    // 2) and stays untouched.
    picker.Reveal({1, 2});
    EXPECT_THAT(picker.Words()[2].hintList, ElementsAre(2));
    EXPECT_TRUE(picker.Words()[0].hintList.empty());
}

TEST(Judging, AnswersComeBeforeBonusWordsAndTheDictionaryIsAskedLast) {
    int asked = 0;
    const auto dictionary = [&] {
        ++asked;
        return true;
    };
    // The first argument is empty for a word that is no answer; otherwise it says whether that
    // answer was found already. The second marks a bonus word found before. Either one settles the
    // verdict without a lookup.
    EXPECT_EQ(JudgeWord(false, false, dictionary), (Judgement{.isRight = true}));
    EXPECT_EQ(JudgeWord(true, false, dictionary), (Judgement{.isRight = true, .isReapte = true}));
    EXPECT_EQ(JudgeWord({}, true, dictionary), (Judgement{.isReapte = true, .isExtra = true}));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(JudgeWord({}, false, dictionary), (Judgement{.isExtra = true}));
    EXPECT_EQ(JudgeWord({}, false, [] { return false; }), Judgement{});
    EXPECT_TRUE(IsTooShortWord(2, false));
    EXPECT_FALSE(IsTooShortWord(3, false));
    EXPECT_TRUE(IsTooShortWord(3, true));
    EXPECT_FALSE(IsTooShortWord(4, true));
}

TEST(CrosswordPrompts, RatingPromptComesThriceAtRisingLevels) {
    struct Case {
        int shown, days;
        bool anotherDay;
        int level;
        bool due;
    };
    // The level needed starts at 20 and rises by 10 with each prompt shown. The days needed rise
    // as well, and the second prompt must also fall on another day. A fourth is not due even at
    // level 999.
    for (const Case c : {Case{0, 3, false, 20, true}, Case{0, 2, false, 20, false}, Case{0, 3, false, 19, false},
                         Case{1, 4, true, 30, true}, Case{1, 4, false, 30, false}, Case{1, 4, true, 29, false},
                         Case{2, 7, true, 40, true}, Case{2, 6, true, 40, false}, Case{3, 99, true, 999, false}}) {
        EXPECT_EQ(IsRatingPromptDue(c.shown, c.days, c.anotherDay, c.level, 20), c.due) << c.shown << " " << c.level;
    }
    EXPECT_EQ(SaleCountdownText(3723), "1h 2m 3s");
    // Hours wrap at 24, so 26 hours show as 2.
    EXPECT_EQ(SaleCountdownText(26 * 3600 + 5), "2h 0m 5s");
}

}  // namespace
}  // namespace lumi
