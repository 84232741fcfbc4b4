#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <future>
#include <optional>
#include <thread>

#include "ServerProcess.h"
#include "server/ConnectionLoop.h"
#include "support/Certificate.h"
#include "support/Loopback.h"

// The standalone server over HTTPS beside a thousand clients that never finish: a third send their headers a line at
// a time, a third their body a byte at a time and a third their TLS handshake a byte at a time, each every half
// second. Figures: the honest requests' times; when each slow one was cut, counted from its connection; and the
// server's descriptors, threads and memory before, among and after them.

namespace lumi {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kSlowClients = 1000;
constexpr int kHonestRequests = 20;
constexpr auto kDribble = milliseconds(500);
constexpr auto kHonestEvery = milliseconds(250);
/// How long cuts are awaited; the aim is 10 s from each connection.
constexpr auto kLongestWait = std::chrono::seconds(45);
constexpr auto kConsentPath = "/getconfig/pubvendors";

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// What a TLS client sends first, to be sent a byte at a time.
std::string ClientHello(SSL_CTX* context) {
    const SslPointer tls(SSL_new(context));
    BIO* written = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), written);
    SSL_set_connect_state(tls.get());
    SSL_do_handshake(tls.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(written, &data);
    return {data, static_cast<std::size_t>(size)};
}

/// One client that never finishes its request, kept without blocking so that a thousand go on side by side.
struct SlowClient {
    enum class Kind { Headers, Body, Handshake };

    SlowClient(int port, Kind kind, SSL_CTX* context) : kind(kind), socket(ConnectToLoopback(port)) {
        connected = Clock::now();
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        if (kind != Kind::Handshake) {
            tls.reset(SSL_new(context));
            SSL_set_fd(tls.get(), socket);
            SSL_set_connect_state(tls.get());
        }
    }
    SlowClient(const SlowClient&) = delete;
    ~SlowClient() {
        if (socket >= 0) close(socket);
    }

    /// Goes on with the handshake, reads what came, and tells whether the server has closed the connection.
    bool IsClosed() {
        std::array<char, 4096> buffer{};
        if (!tls) {
            for (;;) {
                const ssize_t size = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (size == 0 || (size < 0 && errno != EAGAIN)) return true;
                if (size < 0) return false;
            }
        }
        if (!isSecure) {
            const int result = SSL_do_handshake(tls.get());
            if (result != 1) return SSL_get_error(tls.get(), result) != SSL_ERROR_WANT_READ;
            isSecure = true;
            Send(kind == Kind::Headers ? "GET /getconfig/pubvendors HTTP/1.1\r\n"
                                       : "POST /www/lumivane/api_login.php HTTP/1.1\r\nContent-Length: 60000\r\n\r\n");
        }
        for (;;) {
            const int size = SSL_read(tls.get(), buffer.data(), static_cast<int>(buffer.size()));
            if (size > 0) continue;
            return SSL_get_error(tls.get(), size) != SSL_ERROR_WANT_READ;
        }
    }

    void Dribble(const std::string& hello) {
        if (kind == Kind::Handshake) {
            if (sent < hello.size()) send(socket, hello.data() + sent++, 1, MSG_NOSIGNAL);
        } else if (isSecure) {
            Send(kind == Kind::Headers ? "X-Line: 1\r\n" : "a");
        }
    }

    void Send(std::string_view text) const { SSL_write(tls.get(), text.data(), static_cast<int>(text.size())); }

    Kind kind;
    int socket;
    SslPointer tls;
    bool isSecure = false;
    std::size_t sent = 0;
    Clock::time_point connected;
    std::optional<Clock::time_point> cut;
};

/// How long an honest request took, as the game sends it; nullopt when it failed.
std::optional<double> AskHonestly(int port) {
    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    client.set_connection_timeout(20);
    client.set_read_timeout(20);
    const auto start = Clock::now();
    const auto result = client.Get(kConsentPath);
    if (!result || result->status != 200) return std::nullopt;
    return Milliseconds(Clock::now() - start);
}

struct Sample {
    int descriptors;
    int threads;
    double residentMb;
};

Sample Take(const ServerProcess& server) {
    return {server.Descriptors(), server.Threads(), server.ResidentMb()};
}

void AnswerBesideAThousandSlowClients(benchmark::State& state) {
    std::signal(SIGPIPE, SIG_IGN);
    server::ConnectionLoop::RaiseDescriptorLimit();
    for (auto _ : state) {
        const Certificate certificate;
        const ServerProcess server(certificate.folder.Path() / "players.db", "benchmk", certificate.file,
                                   certificate.keyFile);
        AskHonestly(server.Port());
        const Sample before = Take(server);

        const ContextPointer context(SSL_CTX_new(TLS_client_method()));
        const std::string hello = ClientHello(context.get());
        std::deque<SlowClient> slow;
        for (int i = 0; i < kSlowClients; ++i) {
            slow.emplace_back(server.Port(), static_cast<SlowClient::Kind>(i % 3), context.get());
        }

        std::vector<std::future<std::optional<double>>> honest;
        std::optional<Sample> among;
        const auto opened = Clock::now();
        auto nextDribble = opened;
        std::vector<pollfd> watched(slow.size());
        for (std::size_t open = slow.size(); open > 0 && Clock::now() - opened < kLongestWait;) {
            const auto now = Clock::now();
            const auto honestDue = milliseconds(1000) + kHonestEvery * static_cast<int>(honest.size());
            if (honest.size() < kHonestRequests && now - opened >= honestDue) {
                honest.push_back(std::async(std::launch::async, AskHonestly, server.Port()));
            }
            if (!among && now - opened >= std::chrono::seconds(5)) among = Take(server);
            for (std::size_t i = 0; i < slow.size(); ++i) {
                watched[i] = {.fd = slow[i].cut ? -1 : slow[i].socket, .events = POLLIN, .revents = 0};
            }
            poll(watched.data(), watched.size(), 20);
            for (std::size_t i = 0; i < slow.size(); ++i) {
                SlowClient& client = slow[i];
                const bool isWaiting = client.tls && !client.isSecure;
                if (!client.cut && (watched[i].revents != 0 || isWaiting) && client.IsClosed()) {
                    client.cut = Clock::now();
                    --open;
                }
            }
            if (now >= nextDribble) {
                for (SlowClient& client : slow) {
                    if (!client.cut) client.Dribble(hello);
                }
                nextDribble += kDribble;
            }
        }
        std::vector<double> cuts;
        for (const SlowClient& client : slow) {
            if (client.cut) cuts.push_back(Milliseconds(*client.cut - client.connected));
        }
        const std::size_t left = slow.size() - cuts.size();
        slow.clear();
        std::vector<double> times;
        for (auto& request : honest) {
            if (const auto time = request.get()) times.push_back(*time);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const Sample after = Take(server);

        fmt::print("honest: {} of {} answered, p50 {:.1f} ms, p99 {:.1f} ms (aim: all, p99 under 1000 ms)\n",
                   times.size(), kHonestRequests, Percentile(times, 0.5), Percentile(times, 0.99));
        fmt::print(
            "slow: {} cut, {} still open after {} s; cut after {:.0f} / {:.0f} / {:.0f} ms (least, middle, "
            "most; aim: 10000)\n",
            cuts.size(), left, kLongestWait.count(), Percentile(cuts, 0), Percentile(cuts, 0.5), Percentile(cuts, 1));
        const Sample never{};
        const Sample& middle = among ? *among : never;
        for (const auto& [what, sample] : {std::pair{"before", before}, {"among", middle}, {"after", after}}) {
            fmt::print("server {}: {} descriptors, {} threads, {:.0f} MB\n", what, sample.descriptors, sample.threads,
                       sample.residentMb);
        }
        state.counters["honest_p99_ms"] = Percentile(times, 0.99);
        state.counters["honest_failed"] = static_cast<double>(kHonestRequests - times.size());
        state.counters["cut_most_ms"] = Percentile(cuts, 1);
        state.counters["left_open"] = static_cast<double>(left);
        state.counters["descriptors_after"] = after.descriptors - before.descriptors;
        state.counters["threads_after"] = after.threads - before.threads;
        state.counters["mb_after"] = after.residentMb - before.residentMb;
    }
}
BENCHMARK(AnswerBesideAThousandSlowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace lumi
