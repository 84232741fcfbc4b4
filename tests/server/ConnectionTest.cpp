#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "server/GameServer.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace lumi::server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kConsentPath = "/getconfig/pubvendors";

/// A server of the standalone kind on a free loopback port, and raw connections to it.
class ConnectionTest : public testing::Test {
protected:
    void Start(ServerOptions options = {}) {
        options.database = folder.Path() / "players.db";
        m_Server.emplace(options);
        const std::string url = m_Server->BaseUrl();
        port = std::stoi(url.substr(url.rfind(':') + 1));
    }

    /// A connection that has sent the first line of a request.
    int Open() const {
        const int connection = ConnectToLoopback(port);
        EXPECT_GE(connection, 0);
        Send(connection, std::string("GET ") + kConsentPath + " HTTP/1.1\r\n");
        return connection;
    }

    static void Send(int connection, const std::string& text) {
        send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    }

    /// What came back before the server closed the connection, or nullopt when it is still open after `limit`.
    static std::optional<std::string> Answer(int connection, milliseconds limit) {
        std::string answer;
        const auto deadline = Clock::now() + limit;
        for (;;) {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            pollfd watched{.fd = connection, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            std::array<char, 4096> buffer{};
            const ssize_t size = recv(connection, buffer.data(), buffer.size(), 0);
            if (size <= 0) return answer;
            answer.append(buffer.data(), static_cast<std::size_t>(size));
        }
    }

    /// An honest request on a connection of its own, as the game sends it: how long its answer took, or forever.
    milliseconds AskHonestly() const {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(3);
        client.set_read_timeout(3);
        const auto start = Clock::now();
        const auto result = client.Get(kConsentPath);
        if (!result || result->status != 200) return milliseconds::max();
        return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    }

    void Stop() { m_Server.reset(); }

    TempFolder folder;
    int port = 0;

private:
    std::optional<GameServer> m_Server;
};

TEST_F(ConnectionTest, FortySlowClientsLeaveAnHonestRequestItsAnswerWithinASecond) {
    Start();
    std::vector<int> slow;
    for (int i = 0; i < 40; ++i) slow.push_back(Open());
    std::atomic<bool> isDone = false;
    std::jthread dribbler([&] {
        for (int line = 0; !isDone; ++line) {
            for (const int connection : slow) Send(connection, "X-Line: " + std::to_string(line) + "\r\n");
            std::this_thread::sleep_for(milliseconds(500));
        }
    });

    for (int request = 0; request < 10; ++request) {
        std::this_thread::sleep_for(milliseconds(200));
        EXPECT_LT(AskHonestly(), milliseconds(1000)) << "request " << request;
    }
    isDone = true;
    dribbler.join();
    for (const int connection : slow) close(connection);
}

TEST_F(ConnectionTest, ARequestMustArriveWholeWithinItsTime) {
    Start({.requestTime = milliseconds(1000)});
    struct Case {
        int pieces;
        bool isServed;
    };
    // A piece every 200 ms: three arrive within the second, ten would take two.
    for (const Case& test : {Case{3, true}, Case{10, false}}) {
        const int connection = Open();
        const auto start = Clock::now();
        std::optional<std::string> answer;
        for (int piece = 1; piece <= test.pieces && !answer; ++piece) {
            answer = Answer(connection, milliseconds(200));
            if (!answer) Send(connection, piece == test.pieces ? "\r\n" : "X-Piece: 1\r\n");
        }
        if (!answer) answer = Answer(connection, milliseconds(2000));
        const auto taken = Clock::now() - start;
        close(connection);

        ASSERT_TRUE(answer) << test.pieces << " pieces: still open";
        EXPECT_EQ(answer->starts_with("HTTP/1.1 200"), test.isServed) << test.pieces << " pieces: " << *answer;
        if (!test.isServed) {
            EXPECT_LT(taken, milliseconds(1500)) << "cut off at its time";
        }
    }
}

// The game's own server ends with the game, and a connection half sent must not hold up its exit.
TEST_F(ConnectionTest, TheServerStopsAtOnceBesideAConnectionHalfSent) {
    Start();
    const int connection = Open();
    std::this_thread::sleep_for(milliseconds(100));
    const auto start = Clock::now();
    Stop();
    EXPECT_LT(Clock::now() - start, milliseconds(1000));
    close(connection);
}

}  // namespace
}  // namespace lumi::server
