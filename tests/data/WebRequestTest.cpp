/*
 * Runs a local HTTP server that answers a rank list request with more than the game accepts, then
 * waits for the one error that the game should log. The server needs its port before the game is
 * launched, because the address goes into the game's settings. At the end the game is stopped
 * before the server.
 */
#include "data/net/WebRequest.h"

#include <httplib.h>

#include <thread>

#include "data/net/NetModule.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

using WebRequestTest = GameTest;

// A server whose rank list has grown past what the game reads: the player sees no list, and the log says why.
TEST_F(WebRequestTest, AnAnswerTooLargeToReadIsLogged) {
    httplib::Server server;
    server.set_logger({});
    server.Post("/www/lumivane/api_login.php", [](const httplib::Request&, httplib::Response& out) {
        out.set_content(R"({"role_id":"r","uid":7,"level":"1","score":0,"login_time":1767000000})", "application/json");
    });
    std::string list = R"({"rank_type":"AllRank","rank_list":[)";
    // Adds rows until the text is longer than 1048576 bytes, the limit named in the expected
    // error.
    for (int uid = 1; list.size() <= std::size_t{1} << 20; ++uid) {
        list += fmt::format(R"({{"uid":{},"rank":{},"score":1,"name":"{}"}},)", uid, uid, std::string(200, 'x'));
    }
    // Turns the comma after the last row into the closing bracket. The list is then valid JSON,
    // which leaves its size as the reason for refusal.
    list.back() = ']';
    list += "}";
    server.Post("/www/lumivane/api_rank_list.php", [&list](const httplib::Request&, httplib::Response& out) {
        out.set_content(list, "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Declared after server and list, so it is destroyed, and thereby joined, while both still
    // exist. The join returns only once stop has ended the listening.
    const std::jthread listener([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    options.settings.serverUrl = fmt::format("http://127.0.0.1:{}/www/lumivane/", port);
    Launch();
    for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
    NetModule::Instance().LoadRankList(RankType::AllRank);
    std::vector<std::string> errors;
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Errors are moved into a vector outside the poll, so they are still there for the
            // check below.
            std::ranges::move(TakeLoggedErrors(), std::back_inserter(errors));
            return !errors.empty();
        },
        5));
    EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("api_rank_list.php"),
                                                            testing::HasSubstr("over 1048576 bytes"))));
    Quit();
    server.stop();
}

}  // namespace
}  // namespace lumi
