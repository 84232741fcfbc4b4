#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <thread>

#include "ServerProcess.h"
#include "engine/core/Md5.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

// The standalone server on loopback under many players at once, each request on a connection of its own as the game
// sends it. Figures: the middle and the 99th in a hundred of the request times, failed requests, and the server's
// memory.

namespace lumi {
namespace {

constexpr auto kSalt = "benchmk";
constexpr int kPlayers = 50;
constexpr int kRoundsEach = 20;
constexpr int kSlowClients = 40;
constexpr int kRankReaders = 8;
constexpr int kReaderRounds = 100;
constexpr int kLeastOtherRounds = 200;
constexpr double kAimP99Ms = 50;

using Fields = std::vector<std::pair<std::string, std::string>>;

/// One player's game as the server sees it: signed forms, and the time each reply took.
class BenchPlayer {
public:
    BenchPlayer(int port, int number)
        : m_Port(port),
          m_Client("127.0.0.1", port),
          m_RoleId(fmt::format("bench-{}", number)),
          m_Name(fmt::format("{:-<20}{:04}", "Player ", number)),
          m_Picture(fmt::format("https://pictures.invalid/{:x<440}/{:04}.png", "", number)) {
        m_Client.set_connection_timeout(5);
        m_Client.set_read_timeout(5);
        m_Client.set_keep_alive(false);
    }

    void Login(int score) {
        m_Score = score;
        const std::string reply = Post("api_login.php",
                                       {{"role_id", m_RoleId},
                                        {"isnew_player", "0"},
                                        {"name", m_Name},
                                        {"head_url", m_Picture},
                                        {"total_score", std::to_string(m_Score)},
                                        {"level", "40"},
                                        {"platform", "android"},
                                        {"version", "1.0.0"}},
                                       {"role_id", "name", "total_score", "level", "version"});
        if (const auto at = reply.find("\"uid\":"); at != std::string::npos) m_Uid = std::stoi(reply.substr(at + 6));
    }

    void UploadScore() {
        m_Score += 10;
        Post("api_upload.php",
             {{"uid", std::to_string(m_Uid)},
              {"cmd", "SyncScore"},
              {"total_score", std::to_string(m_Score)},
              {"date_time", "2026-03-04"},
              {"date_score", std::to_string(m_Score % 3000)},
              {"level", "40"}},
             {"uid", "total_score", "date_score", "level", "date_time"});
    }

    void LoadAllTimeRanks() {
        Post("api_rank_list.php", {{"uid", std::to_string(m_Uid)}, {"rank_type", "AllRank"}}, {"uid", "rank_type"});
    }

    /// The size of the reply to the all-time list asked for with this Range header, if any, read on a socket as it
    /// comes.
    std::size_t AllTimeRanksWithRange(const std::string& range) const {
        const std::string body = httplib::detail::params_to_query_str(
            Signed({{"uid", std::to_string(m_Uid)}, {"rank_type", "AllRank"}}, {"uid", "rank_type"}));
        const std::string request = fmt::format(
            "POST /www/lumivane/api_rank_list.php HTTP/1.1\r\n{}Content-Type: "
            "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            range.empty() ? "" : "Range: " + range + "\r\n", body.size(), body);
        const int connection = ConnectToLoopback(m_Port);
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        std::size_t size = 0;
        std::array<char, 64 * 1024> buffer{};
        for (ssize_t got = 0; (got = recv(connection, buffer.data(), buffer.size(), 0)) > 0;) size += got;
        close(connection);
        return size;
    }

    /// The consent check, which takes no form.
    void AskConsent() {
        const auto start = std::chrono::steady_clock::now();
        const auto result = m_Client.Get("/getconfig/pubvendors");
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!result || result->status != 200) ++failed;
    }

    std::vector<double> times;
    int failed = 0;

private:
    static httplib::Params Signed(Fields fields, std::initializer_list<const char*> signedNames) {
        const std::string time = std::to_string(std::time(nullptr));
        std::string message;
        for (const char* name : signedNames) {
            message += std::ranges::find(fields, std::string(name), &Fields::value_type::first)->second;
        }
        fields.emplace_back("time", time);
        fields.emplace_back("sign", Md5(message + time + kSalt));
        return {fields.begin(), fields.end()};
    }

    std::string Post(const char* endpoint, Fields fields, std::initializer_list<const char*> signedNames) {
        const httplib::Params params = Signed(std::move(fields), signedNames);
        const auto start = std::chrono::steady_clock::now();
        const auto result = m_Client.Post(std::string("/www/lumivane/") + endpoint, params);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const bool served = result && result->status == 200 && result->body.find("\"status\":0") != std::string::npos;
        if (!served) ++failed;
        return served ? result->body : std::string();
    }

    int m_Port;
    httplib::Client m_Client;
    std::string m_RoleId;
    /// As long as the server keeps them, so that a rank list weighs all it may.
    std::string m_Name;
    std::string m_Picture;
    int m_Uid = 0;
    int m_Score = 0;
};

double Percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

/// Sets the counters of a group of players and prints its line.
void Report(benchmark::State& state, const std::string& what, const std::vector<BenchPlayer*>& players) {
    std::vector<double> times;
    int failed = 0;
    for (const BenchPlayer* player : players) {
        times.insert(times.end(), player->times.begin(), player->times.end());
        failed += player->failed;
    }
    const double p50 = Percentile(times, 0.5);
    const double p99 = Percentile(times, 0.99);
    state.counters[what + "_p50_ms"] = p50;
    state.counters[what + "_p99_ms"] = p99;
    state.counters[what + "_failed"] = failed;
    fmt::print("{}: {} requests, {} failed, p50 {:.1f} ms, p99 {:.1f} ms\n", what, times.size(), failed, p50, p99);
}

/// 50 players at once, each logging in and uploading its score, 20 rounds: each round started at one moment, or each
/// player asking again as soon as it is answered. Aims: none fails, p99 under 50 ms.
void ServeFiftyPlayers(benchmark::State& state) {
    const bool isTogether = state.range(0) != 0;
    for (auto _ : state) {
        const TempFolder folder("/var/tmp");
        const ServerProcess server(folder.Path() / "players.db", kSalt);
        std::vector<std::unique_ptr<BenchPlayer>> players;
        players.reserve(kPlayers);
        for (int number = 0; number < kPlayers; ++number) {
            players.push_back(std::make_unique<BenchPlayer>(server.Port(), number));
        }
        // Each round the players start at one moment, as they would after a stall of the network.
        std::barrier together(kPlayers);
        std::vector<std::jthread> threads;
        threads.reserve(kPlayers);
        for (int number = 0; number < kPlayers; ++number) {
            threads.emplace_back([&player = *players[number], number, &together, isTogether] {
                for (int round = 0; round < kRoundsEach; ++round) {
                    if (isTogether) together.arrive_and_wait();
                    player.Login(number * 100);
                    player.UploadScore();
                }
            });
        }
        threads.clear();

        std::vector<BenchPlayer*> all;
        all.reserve(players.size());
        for (const auto& player : players) all.push_back(player.get());
        Report(state, "all", all);
        fmt::print("(aim: none failed, p99 under {:.0f} ms); server peak {:.0f} MB\n", kAimP99Ms, server.PeakMb());
        state.counters["server_peak_mb"] = server.PeakMb();
    }
}
BENCHMARK(ServeFiftyPlayers)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("together")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// 40 connections that each send a header line every half second, and beside them 20 honest requests for the
/// consent check, one every 100 ms. Aim: every honest request answered within a second.
void AnswerBesideSlowClients(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder folder("/var/tmp");
        const ServerProcess server(folder.Path() / "players.db", kSalt);
        std::vector<int> slow;
        for (int i = 0; i < kSlowClients; ++i) {
            const int connection = ConnectToLoopback(server.Port());
            if (connection < 0) break;
            slow.push_back(connection);
        }
        std::atomic<bool> isDone = false;
        std::jthread dribbler([&] {
            for (int line = 0; !isDone; ++line) {
                const std::string text = line == 0 ? "GET /getconfig/pubvendors HTTP/1.1\r\n" : "X-Line: 1\r\n";
                for (const int connection : slow) send(connection, text.data(), text.size(), MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });

        BenchPlayer honest(server.Port(), 0);
        for (int request = 0; request < 20; ++request) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            honest.AskConsent();
        }
        isDone = true;
        dribbler.join();
        for (const int connection : slow) close(connection);
        Report(state, "honest", {&honest});
        fmt::print("(aim: none failed, every one within 1000 ms; the slowest took {:.0f} ms)\n",
                   Percentile(honest.times, 1));
    }
}
BENCHMARK(AnswerBesideSlowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// One player uploading scores while others fetch the all-time list 100 times each, among 200 ranked players. The one
/// player's times should hardly change with the readers, and neither should the server's memory.
void UploadBesideRankReaders(benchmark::State& state) {
    const int readerCount = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TempFolder folder("/var/tmp");
        const ServerProcess server(folder.Path() / "players.db", kSalt);
        for (int number = 0; number < 200; ++number) BenchPlayer(server.Port(), 1000 + number).Login(50 * number + 7);
        const double seededMb = server.ResidentMb();

        std::vector<std::unique_ptr<BenchPlayer>> readers;
        for (int number = 0; number < readerCount; ++number) {
            readers.push_back(std::make_unique<BenchPlayer>(server.Port(), 1000 + number));
            readers.back()->Login(50 * number + 7);
        }
        BenchPlayer other(server.Port(), 1);
        other.Login(0);
        other.times.clear();

        std::atomic<int> readersLeft = readerCount;
        std::vector<std::jthread> threads;
        for (auto& reader : readers) {
            reader->times.clear();
            threads.emplace_back([&reader = *reader, &readersLeft] {
                for (int round = 0; round < kReaderRounds; ++round) reader.LoadAllTimeRanks();
                --readersLeft;
            });
        }
        for (int round = 0; round < kLeastOtherRounds || readersLeft > 0; ++round) other.UploadScore();
        threads.clear();

        Report(state, "other", {&other});
        std::vector<BenchPlayer*> all;
        all.reserve(readers.size());
        for (const auto& reader : readers) all.push_back(reader.get());
        if (!all.empty()) Report(state, "readers", all);
        fmt::print("server: {:.0f} MB after seeding, peak {:.0f} MB\n", seededMb, server.PeakMb());
        state.counters["server_peak_mb"] = server.PeakMb();
    }
}
BENCHMARK(UploadBesideRankReaders)
    ->Arg(0)
    ->Arg(kRankReaders)
    ->ArgName("readers")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace lumi

namespace lumi {
namespace {

/// The all-time list among 200 players, asked for with a Range header of 8 KB that names the whole reply 2,700 times
/// over. Aims: the reply is the list's alone, and the server's memory stays where it was.
void IgnoreRanges(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder folder("/var/tmp");
        const ServerProcess server(folder.Path() / "players.db", kSalt);
        for (int number = 0; number < 200; ++number) BenchPlayer(server.Port(), 1000 + number).Login(50 * number + 7);
        BenchPlayer player(server.Port(), 1000);
        player.Login(7);
        const double seededMb = server.ResidentMb();
        const std::size_t plain = player.AllTimeRanksWithRange("");
        std::string ranges = "bytes=0-";
        while (ranges.size() < 8000) ranges += ",0-";
        const std::size_t ranged = player.AllTimeRanksWithRange(ranges);
        fmt::print("reply: {} bytes, {} with the Range header; server {:.0f} MB after seeding, peak {:.0f} MB\n", plain,
                   ranged, seededMb, server.PeakMb());
        state.counters["reply_bytes"] = static_cast<double>(ranged);
        state.counters["server_peak_mb"] = server.PeakMb();
    }
}
BENCHMARK(IgnoreRanges)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Four rounds of 16 connections, each sending header lines of 8 KB for 5 s as fast as the server takes them. Aim:
/// the server's memory after each round back where it was.
void ForgetHeaderLines(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder folder("/var/tmp");
        const ServerProcess server(folder.Path() / "players.db", kSalt);
        BenchPlayer(server.Port(), 0).AskConsent();
        fmt::print("server at the start: {:.0f} MB\n", server.ResidentMb());
        const std::string line = "X-Line: " + std::string(8000, 'a') + "\r\n";
        for (int round = 1; round <= 4; ++round) {
            std::vector<std::jthread> senders;
            for (int i = 0; i < 16; ++i) {
                senders.emplace_back([&] {
                    const int connection = ConnectToLoopback(server.Port());
                    const std::string start = "GET /getconfig/pubvendors HTTP/1.1\r\n";
                    send(connection, start.data(), start.size(), MSG_NOSIGNAL);
                    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                    while (std::chrono::steady_clock::now() < end &&
                           send(connection, line.data(), line.size(), MSG_NOSIGNAL) > 0) {
                    }
                    close(connection);
                });
            }
            senders.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            fmt::print("after round {}: server {:.0f} MB, peak {:.0f} MB\n", round, server.ResidentMb(),
                       server.PeakMb());
        }
        state.counters["server_mb"] = server.ResidentMb();
        state.counters["server_peak_mb"] = server.PeakMb();
    }
}
BENCHMARK(ForgetHeaderLines)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace lumi
