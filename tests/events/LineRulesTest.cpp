#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/line/LevelHistory.h"

namespace lumi::LineGame {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::Hex(0xd6444e);

/// CAT on the top row, left to right; DOG down the last column.
LevelHistory TwoWords() {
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

const PuzzleLevel kLevel{4, "Pets", "cat|Dog||CAT"};

TEST(LineRules, TheWordListIsUpperCasedWithoutRepeats) {
    EXPECT_THAT(kLevel.GetAnswerList(), ElementsAre("CAT", "DOG"));
}

TEST(LineRules, FindsAndHintsChangeTheStateAndSurviveTheStoredText) {
    LevelHistory history = TwoWords();
    EXPECT_EQ(history.TouchColor(), kRed);
    history.CurHintLetterAnswer = "CAT";
    history.NextHiddenLetter("CAT")->State = LetterState::LetterShow;
    EXPECT_EQ(history.NextHiddenLetter("CAT")->Letter, 'A');
    history.CurHintWordAnswer = "DOG";

    history.SaveAnswer("DOG", kRed);
    EXPECT_EQ(history.CurHintWordAnswer, "");
    EXPECT_EQ(history.CurHintLetterAnswer, "CAT");
    EXPECT_EQ(history.LetterDataDict.At("DOG")[1].ColorStr, "#D6444EFF");
    EXPECT_EQ(history.TouchColor(), *Color::Parse("#9CC654"));
    EXPECT_THAT(history.TintRevealedLetters(history.TouchColor()), testing::SizeIs(1));
    EXPECT_EQ(history.LetterDataDict.At("CAT")[0].ColorStr, "#9CC654FF");
    EXPECT_THAT(history.GetNoAnswerList(), ElementsAre("CAT"));

    const std::string text = history.ToJson();
    EXPECT_THAT(text, testing::StartsWith(R"({"Level":4,"ExtraList":[],"Row":5,"Col":5,"LetterDataDict":{"CAT":[)"));
    EXPECT_THAT(text, testing::HasSubstr(R"({"Letter":"T","Answer":"CAT","State":0,"Row":0,"Col":2,"ColorStr":null})"));
    const auto read = LevelHistory::Parse(text);
    ASSERT_TRUE(read && read->CheckLevelHistory(kLevel));
    EXPECT_EQ(read->ToJson(), text);

    history.SaveAnswer("CAT", history.TouchColor());
    EXPECT_TRUE(history.IsComplete());
    EXPECT_EQ(history.TouchColor(), *Color::Parse("#9CC654")) << "the last colour stays";
}

TEST(LineRules, AStoredStateThatDoesNotFitItsLevelIsNotResumed) {
    const std::string fresh = TwoWords().ToJson();
    ASSERT_TRUE(LevelHistory::Parse(fresh)->CheckLevelHistory(kLevel));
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
        ASSERT_NE(text.find(from), std::string::npos) << from;
        text.replace(text.find(from), from.size(), to);
        const auto history = LevelHistory::Parse(text);
        EXPECT_FALSE(history && history->CheckLevelHistory(kLevel)) << text;
    }
    EXPECT_FALSE(LevelHistory::Parse("not json"));
    EXPECT_FALSE(LevelHistory::Parse("[]"));
}

}  // namespace
}  // namespace lumi::LineGame
