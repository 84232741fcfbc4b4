#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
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

/// How many of a folder's entries there are, such as this process's descriptors or threads.
int Entries(const char* folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Slow clients hold no worker: beside 150 of them, dribbling their headers or their bodies, a server of 4 workers
// answers at once, cuts each slow one at its time from its connection, and is left with the descriptors and threads
// it had.
TEST_F(ConnectionTest, SlowClientsAreCutAtTheirTimeFromTheirConnectionAndLeaveTheOthersTheirAnswers) {
    using std::chrono::seconds;
    Start({.threads = 4, .requestTime = milliseconds(1000)});
    EXPECT_LT(AskHonestly(), milliseconds(1000));
    const int descriptors = Entries("/proc/self/fd");
    const int threads = Entries("/proc/self/task");

    struct Slow {
        int connection;
        Clock::time_point connected;
        std::optional<Clock::time_point> cut;
    };
    std::vector<Slow> slow;
    for (int i = 0; i < 150; ++i) {
        const int connection = ConnectToLoopback(port);
        ASSERT_GE(connection, 0);
        slow.push_back({connection, Clock::now(), std::nullopt});
        Send(connection, i % 2 ? "GET /getconfig/pubvendors HTTP/1.1\r\n"
                               : "POST /www/lumivane/api_login.php HTTP/1.1\r\nContent-Length: 60000\r\n\r\n");
    }
    std::atomic<bool> isDone = false;
    std::jthread dribbler([&] {
        while (!isDone) {
            for (std::size_t i = 0; i < slow.size(); ++i) Send(slow[i].connection, i % 2 ? "X-Line: 1\r\n" : "a");
            std::this_thread::sleep_for(milliseconds(200));
        }
    });
    for (int request = 0; request < 5; ++request) {
        EXPECT_LT(AskHonestly(), milliseconds(1000)) << "request " << request;
    }

    std::vector<pollfd> watched;
    for (const Slow& client : slow) watched.push_back({.fd = client.connection, .events = POLLIN, .revents = 0});
    for (int left = 150; left > 0 && Clock::now() - slow.front().connected < seconds(3);) {
        poll(watched.data(), watched.size(), 50);
        for (std::size_t i = 0; i < slow.size(); ++i) {
            std::array<char, 512> buffer{};
            if (slow[i].cut || watched[i].revents == 0 || recv(watched[i].fd, buffer.data(), buffer.size(), 0) > 0) {
                continue;
            }
            slow[i].cut = Clock::now();
            watched[i].fd = -1;
            --left;
        }
    }
    isDone = true;
    dribbler.join();
    for (const Slow& client : slow) {
        close(client.connection);
        ASSERT_TRUE(client.cut) << "still open after 3 s";
        EXPECT_GE(*client.cut - client.connected, milliseconds(900));
        EXPECT_LT(*client.cut - client.connected, milliseconds(1600));
    }
    // At most: the honest request's socket may not have been closed yet when they were first counted.
    EXPECT_LE(Entries("/proc/self/fd"), descriptors);
    // A worker made meanwhile ends after a while without work.
    const auto waited = Clock::now();
    while (Entries("/proc/self/task") > threads && Clock::now() - waited < seconds(4)) {
        std::this_thread::sleep_for(milliseconds(100));
    }
    EXPECT_LE(Entries("/proc/self/task"), threads);
}

// No endpoint serves part of a reply, so a Range header is ignored, whatever it asks for: many copies of a reply
// were once made in memory for one request.
TEST_F(ConnectionTest, ARangeHeaderIsIgnored) {
    Start();
    const auto reply = [&](const std::string& headers) {
        const int connection = ConnectToLoopback(port);
        Send(connection, std::string("GET ") + kConsentPath + " HTTP/1.1\r\n" + headers + "\r\n");
        const auto answer = Answer(connection, milliseconds(3000));
        close(connection);
        return answer.value_or("still open");
    };
    const std::string plain = reply("");
    ASSERT_THAT(plain, testing::StartsWith("HTTP/1.1 200"));
    std::string many = "Range: bytes=0-";
    while (many.size() < 8000) many += ",0-";
    for (const std::string& range :
         std::vector<std::string>{"Range: bytes=0-3\r\n", "range: bytes=-5\r\n", many + "\r\n", "Range: lines=x\r\n",
                                  "X-A: 1\r\nRange: bytes=1-2\r\nX-B: 2\r\n"}) {
        const std::string got = reply(range);
        EXPECT_TRUE(got == plain) << range.substr(0, 40) << " gave " << got.size() << " bytes: " << got.substr(0, 80);
    }
}

// Headers are capped in count and in bytes, so that no client grows the server by sending them: over either, the
// request is refused at once rather than at its time, and nothing of it is kept.
TEST_F(ConnectionTest, AHeadOverItsLinesOrItsBytesIsRefusedAtOnce) {
    Start({.requestTime = milliseconds(5000)});
    struct Case {
        int lines;
        std::size_t lineBytes;
        bool isServed;
    };
    for (const auto& [lines, lineBytes, isServed] :
         {Case{64, 200, true}, Case{65, 10, false}, Case{3, 8000, false}, Case{1000, 10, false}}) {
        const int connection = ConnectToLoopback(port);
        const std::string line = "X-Line: " + std::string(lineBytes, 'a') + "\r\n";
        std::string head = std::string("GET ") + kConsentPath + " HTTP/1.1\r\n";
        for (int i = 0; i < lines; ++i) head += line;
        // Never ended, when the head is over its limits: it is refused for what came.
        Send(connection, isServed ? head + "\r\n" : head);
        const auto answer = Answer(connection, milliseconds(2000));
        close(connection);
        ASSERT_TRUE(answer) << lines << " lines of " << lineBytes << ": still open";
        EXPECT_THAT(*answer, testing::StartsWith(isServed ? "HTTP/1.1 200" : "HTTP/1.1 400"))
            << lines << " lines of " << lineBytes;
    }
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

/// From now on this process has room for no more than a few MB of new mappings, too few for a thread's stack.
void LimitAddressSpace() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && !line.starts_with("VmSize:")) {
    }
    const rlim_t room = (std::stoull(line.substr(line.find(':') + 1)) + 4096) * 1024;
    const rlimit limit{.rlim_cur = room, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

// A worker that cannot be started leaves its request to the workers there are, rather than ending the process.
TEST_F(ConnectionTest, AWorkerThatCannotStartLeavesItsRequestToTheOthers) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own mappings leave no room to limit";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Start({.threads = 8});
            if (AskHonestly() == milliseconds::max()) std::_Exit(2);
            LimitAddressSpace();
            std::vector<int> connections;
            for (int i = 0; i < 20; ++i) {
                connections.push_back(Open());
                Send(connections.back(), "\r\n");
            }
            int answered = 0;
            for (const int connection : connections) {
                answered += Answer(connection, milliseconds(3000)).value_or("").starts_with("HTTP/1.1 200");
            }
            std::_Exit(answered == 20 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "cannot start another");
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
