/*
 * Feeds well-formed, oddly spaced, cut off and wrongly typed text to the reply parsers, the log
 * mask and the server address check. The functions are called directly, with no game or server
 * running, and each table pairs an input with its verdict. A parser answers with an empty result
 * when it refuses a reply, so callers have to test the result before they use it.
 */
#include "data/net/Replies.h"
#include "data/net/ServerAddress.h"

#include <gtest/gtest.h>

namespace lumi {
namespace {

TEST(Replies, AnErrorStatusIsFoundHoweverTheReplyIsSpaced) {
    // Only a number 1 under a top-level status counts: the string "1" and a status nested in data
    // do not. The cut off text is not valid JSON and still counts, so the check cannot rest on a
    // full parse.
    const std::pair<std::string_view, bool> cases[] = {
        {R"({"status":1,"msg":"bad sign"})", true},
        {R"({ "status" : 1 })", true},
        {"{\n\t\"status\":\n1}", true},
        {R"(cut off "status":1)", true},
        {R"({"status":0})", false},
        {R"({"status":"1"})", false},
        {R"({"data":{"status": 1}})", false},
        {R"([1,2])", false},
        {"", false},
    };
    for (const auto& [reply, isError] : cases) EXPECT_EQ(HasErrorStatus(reply), isError) << reply;
}

TEST(Replies, TheLoginSecretNeverReachesTheLog) {
    // The value has to be hidden in JSON, in a string that never closes and in form data alike,
    // while the key stays readable.
    for (const std::string_view reply : {R"({"role_id":"s3cret","uid":4})", R"({"role_id" : "s3cret"})",
                                         R"({"role_id":"s3cret)", R"(role_id=s3cret&uid=4)"}) {
        const std::string logged = MaskedForLog(reply);
        EXPECT_EQ(logged.find("s3cret"), std::string::npos) << logged;
        EXPECT_NE(logged.find("role_id"), std::string::npos);
    }
    EXPECT_LE(MaskedForLog(std::string(100'000, 'x')).size(), 2000u);
}

TEST(Replies, ALoginReplyWithoutBothIdsOrOfTheWrongShapeIsIgnored) {
    EXPECT_TRUE(DBPlayerData::Parse(R"({"role_id":"r","uid":7,"level":"12","score":40})"));
    // Both ids are required, and uid must be a number other than 0 that fits an int: 99999999999
    // is beyond 2147483647. A wrong type in an optional field such as score also refuses the whole
    // reply.
    for (const std::string_view reply :
         {R"({"uid":7})", R"({"role_id":"r"})", R"({"role_id":"r","uid":0})", R"({"role_id":"r","uid":"7"})",
          R"({"role_id":"r","uid":7,"score":"lots"})", R"({"role_id":"r","uid":99999999999})", R"([])", "nonsense",
          R"({"role_id":"r","uid":7,"level":{"deep":[[[[[[[[]]]]]]]]}})"}) {
        EXPECT_FALSE(DBPlayerData::Parse(reply)) << reply;
    }
    // Brackets nested this deep must end in a refusal and not exhaust the stack.
    EXPECT_FALSE(DBPlayerData::Parse(std::string(200'000, '[')));
}

TEST(Replies, ARankListMayLackItsRowsOrTheOwnRank) {
    const auto list = RankListData::Parse(R"({"rank_type":"AllRank"})");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->rank_list.empty());
    EXPECT_EQ(list->self_rank.rank, 0);
    EXPECT_FALSE(RankListData::Parse(R"({"rank_list":[{"uid":1}]})"));
    // One bad row refuses the whole list; it is not skipped.
    EXPECT_FALSE(RankListData::Parse(R"({"rank_type":"AllRank","rank_list":[{"uid":"x"}]})"));
}

}  // namespace
}  // namespace lumi

namespace lumi {
namespace {

TEST(ServerAddress, PlainHttpIsForThisMachineOnly) {
    // The whole host is compared, not its beginning, so 127.0.0.1.example.org is refused over
    // http. The scheme may be in capitals.
    const std::pair<std::string, bool> cases[] = {
        {"https://words.example.org/www/lumivane/", true},
        {"HTTPS://words.example.org/", true},
        {"http://127.0.0.1:8080/www/lumivane/", true},
        {"http://localhost:8080/", true},
        {"http://[::1]:8080/", true},
        {"http://words.example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///tmp/x", false},
        {"", false},
    };
    for (const auto& [url, safe] : cases) EXPECT_EQ(IsSafeServerUrl(url), safe) << url;
}

}  // namespace
}  // namespace lumi
