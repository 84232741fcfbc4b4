/*
 * Runs the HTTP client against a small server on the loopback address and checks bodies, statuses,
 * limits and dropped requests. The fixture runs the server on its own thread, and Answer drives
 * the pending requests to their end before it reads the response. The stall route holds its answer
 * until the fixture ends, which gives tests a request that hangs.
 */
#include "engine/platform/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/core/Run.h"

namespace lumi {
namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        using httplib::Request, httplib::Response;
        m_Server.Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
        m_Server.Get("/to", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("url")); });
        m_Server.Get("/big", [](const Request&, Response& out) { out.set_content(std::string(5000, 'x'), "a/b"); });
        m_Server.Get("/stall", [this](const Request&, Response&) { m_Ended.wait(); });
        m_Server.Get("/broken", [](const Request&, Response& out) {
            out.status = 500;
            out.set_content("sorry", "text/plain");
        });
        // The system picks a free port, so test runs side by side do not collide.
        base = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // Waiting stall handlers must be released first, or the server could not finish and
        // joining its thread would hang.
        m_End.set_value();
        m_Server.stop();
    }

    static HttpResponse Answer(const HttpRequest& request) {
        lumi::Run::Get<Http>().FinishPending();
        EXPECT_TRUE(request.IsDone());
        return request.Response();
    }

    std::string base;

private:
    lumi::Run m_Run;
    std::promise<void> m_End;
    std::shared_future<void> m_Ended = m_End.get_future();
    httplib::Server m_Server;
    // Declared last and so destroyed first: the thread is joined while the server it uses still
    // exists.
    std::jthread m_Thread;
};

TEST_F(HttpTest, PostsAFormInOrderWithEveryFieldEscaped) {
    // z stays before a, é becomes its two UTF-8 bytes, and the empty field keeps its name.
    const auto response = Answer(HttpRequest::Post(base + "/echo", {{"z", "a&b=c é"}, {"a", ""}}));
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "z=a%26b%3Dc%20%C3%A9&a=");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
    const auto response = Answer(HttpRequest::Get(base + "/to?url=/broken"));
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "sorry");
}

TEST_F(HttpTest, RefusesOtherProtocolsLargeAnswersAndEndlessWaits) {
    // The limit of 4999 is one byte short of the 5000 sent, and the file address is refused both
    // directly and as the target of a redirect.
    const std::pair<std::string, HttpLimits> cases[] = {
        {"file:///etc/passwd", {}},
        {base + "/to?url=file:///etc/passwd", {}},
        {base + "/big", {.bytes = 4999}},
        {base + "/stall", {.seconds = 0.05f}},
    };
    for (const auto& [url, limits] : cases) {
        const auto response = Answer(HttpRequest::Get(url, limits));
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpTest, DroppingARequestAbortsItAndLeavesTheOthers) {
    std::optional stalled = HttpRequest::Get(base + "/stall");
    const HttpRequest other = HttpRequest::Get(base + "/big");
    lumi::Run::Get<Http>().Poll();
    stalled.reset();
    EXPECT_EQ(Answer(other).body.size(), 5000u);
}

}  // namespace
}  // namespace lumi
