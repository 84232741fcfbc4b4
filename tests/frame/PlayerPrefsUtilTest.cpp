/*
 * Pins down the text that each kind of preference is stored as, and what comes back when that text
 * is malformed or of another kind. The tests write to the one key "k" again and again, so each
 * write replaces the last value, whatever its kind.
 */
#include <gmock/gmock.h>

#include "engine/core/Run.h"
#include "frame/prefs/StoredObject.h"

namespace lumi {
namespace {

using namespace PlayerPrefsUtil;
using testing::ElementsAre;

struct Progress {
    std::string word = "none";
    std::vector<int> cells;
};
LUMI_JSON_FIELDS(Progress, word, cells)

struct PlayerPrefsUtilTest : testing::Test {
    lumi::Run run;
};

TEST_F(PlayerPrefsUtilTest, EachKindHasOneStoredText) {
    SetIntList("k", {3, 0, 12});
    EXPECT_EQ(GetString("k"), "3|0|12");
    SetStringList("k", {"a", "b"});
    EXPECT_EQ(GetString("k"), "a\nb");
    // The sum is 0.30000000000000004 as a double; the stored text drops that noise.
    SetDecimal("k", 0.1 + 0.2);
    EXPECT_EQ(GetString("k"), "0.3");
    SetDateTime("k", DateTime(2026, 3, 2, 9, 5, 7).AddSeconds(0.9));
    EXPECT_EQ(GetDateTime("k"), DateTime(2026, 3, 2, 9, 5, 7));
    Set("k", Progress{"cat", {1}});
    EXPECT_EQ(GetString("k"), R"({"word":"cat","cells":[1]})");

    // Empty pieces are skipped, so a doubled or trailing bar adds no zero.
    SetString("k", "3||12|");
    EXPECT_THAT(GetIntList("k"), ElementsAre(3, 12));
    EXPECT_FALSE(GetBool("k", true));
}

TEST_F(PlayerPrefsUtilTest, WhatDoesNotParseOrIsOfAnotherKindReadsAsTheDefault) {
    const auto expectDefaults = [] {
        EXPECT_EQ(GetDateTime("k"), DateTime::UnixEpoch());
        EXPECT_EQ(GetDecimal("k", 1.5), 1.5);
        EXPECT_EQ(GetInt("k", 4), 4);
        EXPECT_THAT(GetIntList("k"), ElementsAre());
    };
    // One bad piece voids the whole list: "1|x|3" gives no numbers, not 1 and 3. 99999999999 is
    // too large for a 32-bit int, and February has no 30th.
    for (const char* text : {"1|x|3", "1|99999999999", "nan", "2026-02-30"}) {
        SetString("k", text);
        expectDefaults();
    }
    SetFloat("k", 2);
    expectDefaults();
    EXPECT_TRUE(GetBool("k", true));
}

TEST_F(PlayerPrefsUtilTest, ABrokenObjectIsLoggedAndReadsAsNone) {
    // Taking the errors also empties the log, so each pass below counts just its own.
    TakeLoggedErrors();
    for (const char* text : {R"({"word":"cat")", R"({"cells":["x"]})", "[1]"}) {
        SetString("k", text);
        EXPECT_FALSE(Get<Progress>("k")) << text;
        EXPECT_EQ(TakeLoggedErrors().size(), 1u) << text;
    }
    SetString("k", R"({"word":null,"extra":1})");
    EXPECT_EQ(Get<Progress>("k").value().word, "none");
    EXPECT_FALSE(Get<Progress>("missing"));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre());
}

}  // namespace
}  // namespace lumi
