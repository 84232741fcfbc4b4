#include <httplib.h>

#include <atomic>
#include <thread>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/Bot.h"

namespace lumi {
namespace {

struct Reply {
    int status;
    std::string body;
};

/// Ways a server's reply can be wrong: failed, empty, cut short, of another shape, of other types, or not JSON at all.
const Reply kReplies[] = {
    {500, "sorry"},
    {200, ""},
    {200, R"({"code":0,"data":{"id":)"},
    {200, "null"},
    {200, "[1, 2, 3]"},
    {200, R"({"code":"zero","data":[{"rank":"first","score":{}}]})"},
    {200, R"({"code":0,"data":{"list":[null,{"name":7}],"self":-1,"user_id":[],"token":{}}})"},
    {200, "<html><body>Bad gateway</body></html>"},
    {404, ""},
    {200, std::string(100000, '[')},
};

/// A server of the game's address that answers every request with the same wrong reply.
class BadServer {
public:
    BadServer() {
        m_Server.set_logger({});
        const auto answer = [this](const httplib::Request&, httplib::Response& out) {
            ++m_Requests;
            const Reply& reply = kReplies[m_Reply];
            out.status = reply.status;
            out.set_content(reply.body, "application/json");
        };
        m_Server.Get(".*", answer);
        m_Server.Post(".*", answer);
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~BadServer() { m_Server.stop(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/www/lumivane/"; }
    void Answer(std::size_t reply) { m_Reply = reply; }
    int Requests() const { return m_Requests; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::atomic<std::size_t> m_Reply = 0;
    std::atomic<int> m_Requests = 0;
    std::jthread m_Thread;
};

using BadServerTest = GameTest;

// Whatever the server answers, the game starts, its screens that ask the server open and close, and levels play.
TEST_F(BadServerTest, EveryWrongReplyLeavesAGameThatStartsAndPlays) {
    BadServer server;
    options.settings.serverUrl = server.Url();
    for (std::size_t reply = 0; reply < std::size(kReplies); ++reply) {
        SCOPED_TRACE(reply);
        server.Answer(reply);
        const int requests = server.Requests();
        StartAtLevel(30);
        EXPECT_EQ(ActiveSceneName(), "Home");
        for (const char* button : {"RankListBtn", "UserBtn"}) {
            Tap(button, 2);
            Bot(*this).ClearWay();
        }
        const std::string fault = Bot(*this).FinishMainLevel();
        EXPECT_EQ(fault, "");
        EXPECT_GT(server.Requests(), requests);
    }
}

}  // namespace
}  // namespace lumi
