/*
 * Checks small text helpers with fixed inputs: hashing, short numbers, word sorting, and cutting
 * or masking text that holds multi-byte characters.
 */
#include "frame/util/Util.h"

#include <gmock/gmock.h>

#include "frame/util/ExtensionMethod.h"
#include "frame/util/StringUtil.h"

namespace lumi {
namespace {

TEST(Util, Md5KeepsLeadingZeros) {
    EXPECT_EQ(Util::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Util, ShortNumbersAreCutNotRounded) {
    // Rounding would turn 1999 into 2k and 999,999 into 1000k.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1000, "1k"}, {1999, "1.9k"}, {999'999, "999.9k"}, {2'500'000, "2.5m"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Util::GetNumKMStr(number), text);
}

TEST(Util, WordsSortByLengthFirst) {
    std::vector<std::string> words = {"CAT", "ZA", "DOG", "A"};
    ExtensionMethod::Sort(words, true);
    EXPECT_THAT(words, testing::ElementsAre("A", "ZA", "CAT", "DOG"));
    // False reverses the alphabetical order within a length as well.
    ExtensionMethod::Sort(words, false);
    EXPECT_THAT(words, testing::ElementsAre("DOG", "CAT", "ZA", "A"));
}

TEST(Util, TextHelpersNeverSplitACharacter) {
    EXPECT_EQ(StringUtil::StringLength("aé?"), 5);
    EXPECT_EQ(StringUtil::ClipString("aébc", 2), "aé...");
    // The two characters from place 0 are "éa"; their second occurrence is masked too, a star for
    // each character.
    EXPECT_EQ(StringUtil::GetRepleseStr("éabéa", 0, 2, "*"), "**b**");
    EXPECT_EQ(StringUtil::FiltrationString("[0-9]+", "é12b3"), "123");
}

}  // namespace
}  // namespace lumi
