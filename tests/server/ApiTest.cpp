/*
 * Tests the server's Api within one process: a form is signed as a game signs it, handed to
 * Api::Serve together with an endpoint, and the JSON text that comes back is parsed and compared.
 * The tests look at which names, pictures and times are taken, and at whether rank lists follow
 * each upload, also while several threads ask at once. Each ApiTest begins with a new database, so
 * it adds its own players, by a login or straight through the store.
 */
#include "server/Api.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "engine/core/Md5.h"
#include "support/TempFolder.h"

namespace lumi::server {
namespace {

using testing::HasSubstr;

// Shared by Signed and the Api under test, since both sides must hash with the same salt for a
// signature to match.
constexpr auto kSalt = "saltsal";
// As Unix seconds this falls on 2025-12-29, the day that the first score uploads name, so those
// points belong to the week that a list signed with this time shows.
constexpr auto kTime = "1767000000";

/// A form as a game signs it.
Form Signed(Form::Fields fields, const std::vector<const char*>& signedFields, const std::string& time = kTime) {
    // The values are joined in the order of signedFields, not in the order of the form. A rank
    // list for uid 1 hashes "1" + "AllRank" + "1767000000" + "saltsal". Each name listed must be
    // among the fields, because the result of find is used unchecked. Fields that are not listed
    // are sent but do not count towards the signature.
    std::string message;
    for (const char* name : signedFields) message += fields.find(name)->second;
    fields.emplace("time", time);
    fields.emplace("sign", Md5(message + time + kSalt));
    return Form(std::move(fields));
}

Form LoginForm(const std::string& roleId, const std::string& name, const std::string& picture, int score) {
    // The picture is sent but not signed, so a test can vary it and the signature stays the same.
    // The role id decides which player logs in: a new one adds a player, a known one finds it
    // again.
    return Signed({{"role_id", roleId},
                   {"isnew_player", "1"},
                   {"name", name},
                   {"head_url", picture},
                   {"total_score", std::to_string(score)},
                   {"level", "3"},
                   {"version", "1.0.0"},
                   {"fb_id", "fb" + roleId},
                   {"fb_picture", picture},
                   {"default_picture", "1"}},
                  {"role_id", "name", "total_score", "level", "version"});
}

nlohmann::json RankList(Api& api, int uid, const char* type, const std::string& time = kTime) {
    // Parsing also proves that the reply is well-formed JSON with valid UTF-8, as the parser
    // throws on anything else.
    return nlohmann::json::parse(api.Serve(
        &Api::RankList, Signed({{"uid", std::to_string(uid)}, {"rank_type", type}}, {"uid", "rank_type"}, time)));
}

nlohmann::json AllRank(Api& api, int uid) {
    return RankList(api, uid, "AllRank");
}

void UploadScore(Api& api, int uid, int total, const char* day, int dayScore) {
    // Signed with kTime whatever day is passed, so the day of the points comes from date_time
    // alone. The signing order at the end differs from the order of the fields and must stay as it
    // is.
    api.Serve(&Api::Upload, Signed({{"uid", std::to_string(uid)},
                                    {"cmd", "SyncScore"},
                                    {"total_score", std::to_string(total)},
                                    {"date_time", day},
                                    {"date_score", std::to_string(dayScore)},
                                    {"level", "3"}},
                                   {"uid", "total_score", "date_score", "level", "date_time"}));
}

/// The score of that player in the reply's list, or -1.
int ScoreIn(const nlohmann::json& reply, int uid) {
    for (const auto& row : reply.at("rank_list")) {
        if (row.at("uid") == uid) return row.at("score");
    }
    // Below every real score, so a player missing from the list cannot be mistaken for one with 0
    // points.
    return -1;
}

std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    // Counts the bytes that start a UTF-8 character and skips continuation bytes, whose top two
    // bits are 10. "Zoë" has 4 bytes, the last of which is a continuation, so it counts 3.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return count;
}

/// At most as many characters as a rank list shows, no control character, and nothing that was not UTF-8.
bool IsShowable(const std::string& name) {
    // The byte is taken as unsigned char: where char is signed, the bytes of an accented letter
    // would be negative and pass for controls.
    const bool hasControls = std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    // The three bytes looked for are U+FFFD, the character that decoders put in place of broken
    // input. Bad bytes must have been dropped, not replaced by it.
    return Characters(name) <= Form::kLongestName && !hasControls && name.find("\xef\xbf\xbd") == std::string::npos;
}

struct ApiTest : testing::Test {
    // Declared before the Api, whose database lies in it: members are destroyed in reverse order,
    // so the Api is gone before its folder is.
    TempFolder folder;
    Api api{folder.Path() / "players.db", kSalt};
};

TEST(KeptName, DropsWhatCannotBeShownAndKeepsAsManyCharactersAsARankListShows) {
    // Some literals are split because a hex escape takes in every hex digit that follows, and the
    // "A", "d" and "a" of "Ada" are such digits. The name with 40 control characters in its middle
    // shows the order of the steps: dropping first leaves 7 characters, while cutting to 24 first
    // would lose the second "Zoë".
    const std::pair<std::string, std::string> cases[] = {
        {"Ada", "Ada"},
        {"A\x01\nd\ta\x7f", "Ada"},
        {"\xc2\x85"
         "Ada\xe2\x80\xa8",
         "Ada"},
        {"\xff\xfe"
         "A\xc3"
         "da\xed\xa0\x80",
         "Ada"},
        {std::string(30, 'x'), std::string(24, 'x')},
        {std::string(30, '"'), std::string(24, '"')},
        {"Zoë " + std::string(40, '\x01') + "Zoë", "Zoë Zoë"},
        {"\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x9a\x80", "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x9a\x80"},
    };
    for (const auto& [sent, kept] : cases) EXPECT_EQ(KeptName(sent), kept) << sent;
    // Each emoji takes 4 bytes, so the 24 that are kept are 96 bytes. A limit counted in bytes
    // would keep only 6 of them.
    std::string emoji;
    for (int i = 0; i < 30; ++i) emoji += "\xf0\x9f\x98\x80";
    EXPECT_EQ(KeptName(emoji), emoji.substr(0, 24 * 4));
}

// 200 players who send the worst names and the longest pictures that are taken: the list stays well inside the
// 1 MiB that a game reads, and every name in it is one that a rank list can show.
TEST_F(ApiTest, HostileNamesKeepTheAllTimeListWellInsideWhatAGameReads) {
    // 64 emoji of 4 bytes make 256 bytes, the same length as the other names. Quotes and
    // backslashes double in size once they are escaped in JSON, and a control character can grow
    // to 6 bytes.
    std::string emoji;
    for (int i = 0; i < 64; ++i) emoji += "\xf0\x9f\x98\x80";
    const std::string names[] = {std::string(256, '\x01'), std::string(256, '"'),
                                 std::string(256, '\\'),   emoji,
                                 std::string(256, '\xff'), std::string(128, '\n') + std::string(128, '\xe9')};
    // The address before the filler is 25 characters long, so the picture has exactly the longest
    // length that is taken.
    const std::string picture = "https://pictures.example/" + std::string(Form::kLongestPicture - 25, '%');

    int uid = 0;
    for (int i = 0; i < PlayerStore::kListLength; ++i) {
        const auto login = nlohmann::json::parse(
            api.Serve(&Api::Login, LoginForm("role" + std::to_string(i), names[i % std::size(names)], picture, i + 1)));
        // Ends as the uid of the last player, who then asks for the list.
        uid = login.at("uid");
    }
    const std::string reply = AllRank(api, uid).dump();
    const auto list = nlohmann::json::parse(reply).at("rank_list");
    ASSERT_EQ(list.size(), std::size_t{PlayerStore::kListLength});
    // A quarter of 1 MiB is 262144 bytes, which leaves about 1310 bytes for each of the 200 rows.
    EXPECT_LT(reply.size(), (std::size_t{1} << 20) / 4);
    const auto unshowable = std::ranges::find_if_not(list, [](const auto& row) { return IsShowable(row.at("name")); });
    // The message is built only when the check fails, and then the iterator points at a row. On
    // success it is the end and is not dereferenced.
    EXPECT_EQ(unshowable, list.end()) << *unshowable;
    EXPECT_TRUE(std::ranges::all_of(list, [&](const auto& row) { return row.at("current_head_url") == picture; }));
}

TEST_F(ApiTest, APictureThatIsNoAddressIsRefusedAndChangesNothing) {
    // One is a single character too long, and the others hold a control character, a space, a
    // quote, a backslash or a letter outside ASCII.
    const std::string refused[] = {std::string(1024, '\x01'),
                                   std::string(Form::kLongestPicture + 1, 'a'),
                                   "https://pictures.example/a b",
                                   "https://pictures.example/\"",
                                   "https://pictures.example/\\",
                                   "https://pictures.example/\xc3\xa9",
                                   "head_1\n"};
    for (const std::string& picture : refused) {
        // The form is correctly signed, and the message must name head_url, so a refusal for some
        // other reason does not pass the test.
        EXPECT_THAT([&] { api.Serve(&Api::Login, LoginForm("role", "Ada", picture, 10)); },
                    testing::ThrowsMessage<Refusal>(HasSubstr("head_url")))
            << picture;
    }
    const auto login = nlohmann::json::parse(api.Serve(&Api::Login, LoginForm("role", "Ada", "head_3", 10)));
    EXPECT_EQ(login.at("uid"), 1);
    EXPECT_EQ(login.at("head_url"), "head_3");
}

// Rows kept by a server that took anything are cut on their way out as they would be cut on their way in.
TEST_F(ApiTest, WhatAnEarlierServerKeptIsSentAsItWouldBeKeptNow) {
    {
        // Writes to the Api's own database file through a second store, past the checks that a
        // login makes. The block closes this store before the list is asked for.
        PlayerStore store(folder.Path() / "players.db");
        Player player = store.FindOrAdd("role");
        player.name = std::string(300, '\x02') + "Bo";
        player.head = std::string(1024, '\x03');
        player.socialPicture = std::string(2000, 'x');
        player.showsSocialPicture = true;
        player.score = 5;
        store.Save(player);
    }
    // The database was empty, so the one row added has uid 1.
    const auto row = AllRank(api, 1).at("rank_list").at(0);
    // 300 control characters stand before "Bo", so the name survives only if they are dropped
    // before it is cut to length.
    EXPECT_EQ(row.at("name"), "Bo");
    EXPECT_EQ(row.at("head_url"), "");
    EXPECT_EQ(row.at("current_head_url"), "");
}

// A list is made once after each change and then kept, for every player who asks until the next change.
TEST_F(ApiTest, EveryRankListShowsWhatChangedBeforeItWasAskedFor) {
    const auto login = [&](const char* name, int score) {
        return api.Serve(&Api::Login, LoginForm(name, name, "head_3", score));
    };
    using Rows = std::vector<std::pair<std::string, int>>;
    // Keeps the order of the reply, so a comparison checks the ranking as well as the scores.
    const auto rows = [](const nlohmann::json& reply) {
        Rows shown;
        for (const auto& row : reply.at("rank_list")) shown.emplace_back(row.at("name"), row.at("score"));
        return shown;
    };
    // 604800 seconds later, which falls on 2026-01-05, the day of Bo's upload below.
    const std::string nextWeek = std::to_string(std::stoll(kTime) + 7 * 24 * 3600);

    const int ada = nlohmann::json::parse(login("Ada", 10)).at("uid");
    const int bo = nlohmann::json::parse(login("Bo", 20)).at("uid");
    EXPECT_EQ(rows(AllRank(api, ada)), (Rows{{"Bo", 20}, {"Ada", 10}}));
    // The list asked for just before had Ada at 10. If it were still served after this upload, Bo
    // would stay on top.
    UploadScore(api, ada, 30, "2025-12-29", 7);
    const auto reply = AllRank(api, bo);
    EXPECT_EQ(rows(reply), (Rows{{"Ada", 30}, {"Bo", 20}}));
    // Bo asked this time, so the rank is his own: second with 20, behind Ada's 30.
    EXPECT_EQ(reply.at("self_rank").at("rank"), 2);
    EXPECT_EQ(reply.at("rank_type"), "AllRank");

    // Each week has its own list, whichever was asked for last.
    EXPECT_EQ(rows(RankList(api, bo, "WeekRank")), (Rows{{"Ada", 7}}));
    // Asking now also has the empty list of that week made, so Bo's upload has to replace it for
    // the next check to pass.
    EXPECT_EQ(rows(RankList(api, bo, "WeekRank", nextWeek)), Rows{});
    // Signed in the first week but dated in the next: the points count for the week of their date.
    UploadScore(api, bo, 25, "2026-01-05", 4);
    EXPECT_EQ(rows(RankList(api, ada, "WeekRank", nextWeek)), (Rows{{"Bo", 4}}));
    EXPECT_EQ(rows(RankList(api, ada, "WeekRank")), (Rows{{"Ada", 7}}));
    EXPECT_EQ(rows(AllRank(api, ada)), (Rows{{"Ada", 30}, {"Bo", 25}}));

    // The kept rows are sent inside the reply just as the reply would be written whole.
    const std::string text = api.Serve(
        &Api::RankList, Signed({{"uid", std::to_string(ada)}, {"rank_type", "AllRank"}}, {"uid", "rank_type"}));
    // Parsing and dumping gives compact JSON with sorted keys. Equal text means that the kept rows
    // bring no other spacing, key order or escapes into the reply.
    EXPECT_EQ(text, nlohmann::json::parse(text).dump());
}

// The time is signed as sent; text that is no number is refused wherever it is taken, as the login always did.
TEST_F(ApiTest, EveryEndpointTakesOnlyANumberForTheTime) {
    // The other endpoints need a player who exists, so one logs in first and its uid goes into
    // their forms.
    const auto login = nlohmann::json::parse(api.Serve(&Api::Login, LoginForm("role", "Ada", "head_3", 10)));
    const std::string uid = std::to_string(login.at("uid").get<int>());
    // An endpoint with a complete form for it, and the fields to sign in the order in which that
    // endpoint joins them.
    struct Case {
        Api::Endpoint endpoint;
        Form::Fields fields;
        std::vector<const char*> signedFields;
    };
    const Case cases[] = {
        {&Api::Login,
         {{"role_id", "role"},
          {"name", "Ada"},
          {"head_url", "head_3"},
          {"total_score", "10"},
          {"level", "3"},
          {"version", "1.0.0"}},
         {"role_id", "name", "total_score", "level", "version"}},
        {&Api::Upload,
         {{"uid", uid}, {"cmd", "SyncNameHeadUrl"}, {"head_url", "head_3"}, {"name", "Ada"}},
         {"uid", "head_url", "name"}},
        {&Api::Upload,
         {{"uid", uid},
          {"cmd", "SyncScore"},
          {"total_score", "20"},
          {"date_score", "5"},
          {"level", "3"},
          {"date_time", "2025-12-29"}},
         {"uid", "total_score", "date_score", "level", "date_time"}},
        {&Api::Upload,
         {{"uid", uid}, {"cmd", "SyncUpErrorScore"}, {"score_list", R"({"List":[]})"}},
         {"uid", "score_list"}},
        {&Api::Upload,
         {{"uid", uid},
          {"cmd", "SyncFacebookInfo"},
          {"fb_id", "77"},
          {"fb_name", "Ada"},
          {"fb_picture", "head_3"},
          {"fb_email", ""},
          {"fb_friends", ""}},
         {"uid", "fb_id", "fb_name", "fb_picture", "fb_email", "fb_friends"}},
        {&Api::RankList, {{"uid", uid}, {"rank_type", "AllRank"}}, {"uid", "rank_type"}},
        {&Api::Purchase,
         {{"uid", uid},
          {"product_id", "coins_1"},
          {"product_name", "Coins"},
          {"transaction_id", "t1"},
          {"price", "0.99"},
          {"coin", "100"},
          {"hint", "0"},
          {"bullseye", "0"},
          {"rocket", "0"},
          {"remove_ad", "0"},
          {"platform", "android"},
          {"currency", "USD"}},
         {"uid", "product_id", "product_name", "transaction_id", "price", "coin", "hint", "bullseye", "rocket",
          "remove_ad", "platform", "currency"}},
        {&Api::Revenue, {{"uid", uid}}, {"uid"}},
    };
    for (const Case& test : cases) {
        // Names the case in a failure message: the command for uploads, and the uid for forms
        // without one.
        const std::string what = test.fields.find(test.fields.contains("cmd") ? "cmd" : "uid")->second;
        // Each of these is signed along with the form, so the signature fits and only the time can
        // be at fault. "12x" must not pass for its leading digits, nor "-5" as a negative number.
        for (const char* time : {"soon", "", "12x", "-5"}) {
            EXPECT_THAT([&] { api.Serve(test.endpoint, Signed(test.fields, test.signedFields, time)); },
                        testing::ThrowsMessage<Refusal>(HasSubstr("time")))
                << what << " at " << time;
        }
        // The same form with a proper time goes through, which shows that nothing else in it
        // caused the refusals.
        EXPECT_NO_THROW(api.Serve(test.endpoint, Signed(test.fields, test.signedFields))) << what;
    }
}

// Readers side by side with a writer: each sees the writer's score only grow, and the writer sees each of its uploads
// in the next list it asks for.
TEST_F(ApiTest, RankListsReadSideBySideShowEveryWriteThatCameBefore) {
    const auto login = [&](const std::string& name) {
        return nlohmann::json::parse(api.Serve(&Api::Login, LoginForm(name, name, "head_3", 1))).at("uid").get<int>();
    };
    const int writer = login("Ada");
    std::vector<int> readerUids;
    // All players log in before a thread starts, so during the run the writer's uploads are the
    // only changes.
    for (int reader = 0; reader < 4; ++reader) readerUids.push_back(login("Reader" + std::to_string(reader)));

    std::atomic<bool> isDone = false;
    std::atomic<int> backwards = 0;
    std::vector<std::jthread> readers;
    for (const int uid : readerUids) {
        // The uid is copied because the loop variable changes, while the rest is shared by
        // reference. The threads are declared after the flag and the counter, so they are joined
        // before those are destroyed.
        readers.emplace_back([&, uid] {
            int seen = 0;
            while (!isDone) {
                const int score = ScoreIn(AllRank(api, uid), writer);
                // Seen starts at 0, so a list without the writer, which gives -1, counts as a step
                // back too.
                if (score < seen) ++backwards;
                seen = std::max(seen, score);
            }
        });
    }
    // 30 uploads, from 10 to 300, ending early at the first failure. All are for the same day, so
    // each day score has to replace the last one and not add to it for the week's list to match.
    for (int score = 10; score <= 300 && !HasFailure(); score += 10) {
        UploadScore(api, writer, score, "2025-12-29", score);
        EXPECT_EQ(ScoreIn(AllRank(api, writer), writer), score);
        EXPECT_EQ(ScoreIn(RankList(api, writer, "WeekRank"), writer), score);
    }
    isDone = true;
    // Clearing joins the threads, which end once the flag is set, so the counter is final when it
    // is read.
    readers.clear();
    EXPECT_EQ(backwards, 0);
}

}  // namespace
}  // namespace lumi::server
