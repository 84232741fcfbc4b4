#include "server/ConnectionLoop.h"

#include <fcntl.h>
#include <malloc.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>

#include "server/GatheredStream.h"
#include "server/RequestBytes.h"
#include "server/WorkerPool.h"

namespace lumi::server {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the listener rests when the process has no descriptor left for another connection.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
constexpr int kEventsAtOnce = 256;
constexpr int kAcceptedAtOnce = 8;
constexpr unsigned kMostLoops = 4;
/// How many connections a loop accepts before it hands back the memory they held, once none is left.
constexpr int kTrimAfter = 64;
/// What a client that asked to be told to go on is told, before the rest of its body arrives.
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace

/// What every loop shares: the listening socket, what connections may take, and the workers.
struct ConnectionLoop::Setup {
    int listening;
    SSL_CTX* tls;
    ConnectionLimits limits;
    std::size_t largestBody;
    Serve serve;
    WorkerPool workers;
};

/// One thread's share of the connections: those it accepted, each read and written only here.
struct ConnectionLoop::Loop {
    /// One client's connection, from its acceptance to its close.
    struct Connection {
        enum class Phase { Handshake, Reading, Served, Writing };

        Connection(int socket, SSL* tls, std::size_t largestBody) : socket(socket), tls(tls), request(largestBody) {}
        ~Connection() {
            SSL_free(tls);
            shutdown(socket, SHUT_RDWR);
            close(socket);
        }

        int socket;
        SSL* tls;
        Phase phase = Phase::Reading;
        RequestBytes request;
        Clock::time_point deadline;
        bool isContinueSent = false;
        std::string reply;
        std::size_t sent = 0;
        bool isServed = false;
    };

    /// A reply that a worker made, on its way back to the loop.
    struct Made {
        int socket;
        std::string reply;
        bool isServed;
    };

    explicit Loop(Setup& setup);
    /// Closes every connection; a reply still being made is dropped.
    void Stop();
    ~Loop();

    void Run();
    void Listen(bool isListening) const;
    void Watch(Connection& connection, std::uint32_t events, int operation = EPOLL_CTL_MOD) const;
    void SetDeadline(Connection& connection, Clock::time_point deadline);
    void Accept();
    void Handle(Connection& connection);
    /// False when the handshake is not done yet, or failed and the connection is closed.
    bool Handshake(Connection& connection);
    void Read(Connection& connection);
    /// Hands a whole request to a worker, or answers one that was cut off at once, in one try, and closes it.
    void Gathered(Connection& connection, bool isEnded, bool isWhole);
    void TakeMade();
    /// True once the reply is all sent, or cannot be.
    bool Write(Connection& connection);
    void Close(Connection& connection);
    /// After a TLS call that did not go through: waits for what it needs, or gives up on the connection.
    bool AwaitTls(Connection& connection, int result);

    Setup& setup;
    const int epoll;
    /// Woken by a reply made, and by the end.
    const int wake;
    std::unordered_map<int, std::unique_ptr<Connection>> connections;
    std::set<std::pair<Clock::time_point, int>> deadlines;
    std::optional<Clock::time_point> acceptPausedUntil;
    /// Connections accepted since the memory they held was last handed back.
    int acceptedSinceTrim = 0;

    std::mutex madeMutex;
    std::vector<Made> made;
    std::atomic<bool> isEnding = false;
    std::array<char, 16 * 1024> readBuffer{};
    std::thread thread;
};

ConnectionLoop::Loop::Loop(Setup& setup)
    : setup(setup), epoll(epoll_create1(EPOLL_CLOEXEC)), wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (epoll < 0 || wake < 0) throw std::runtime_error("Cannot wait for connections.");
    Listen(true);
    epoll_event event{.events = EPOLLIN, .data = {.fd = wake}};
    epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
    thread = std::thread(&Loop::Run, this);
}

void ConnectionLoop::Loop::Stop() {
    if (!thread.joinable()) return;
    isEnding = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    thread.join();
}

ConnectionLoop::Loop::~Loop() {
    Stop();
    close(wake);
    close(epoll);
}

// Each new connection wakes one loop alone.
void ConnectionLoop::Loop::Listen(bool isListening) const {
    epoll_event event{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.fd = setup.listening}};
    epoll_ctl(epoll, isListening ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, setup.listening, &event);
}

void ConnectionLoop::Loop::Run() {
    std::array<epoll_event, kEventsAtOnce> events{};
    while (!isEnding) {
        int timeout = -1;
        if (!deadlines.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadlines.begin()->first - Clock::now());
            timeout = static_cast<int>(std::max<std::int64_t>(left.count(), 0));
        }
        if (acceptPausedUntil) timeout = std::min<int>(timeout < 0 ? INT_MAX : timeout, kAcceptPause.count());
        const int count = epoll_wait(epoll, events.data(), kEventsAtOnce, timeout);
        for (int i = 0; i < count; ++i) {
            const int socket = events[i].data.fd;
            if (socket == setup.listening) {
                Accept();
            } else if (socket == wake) {
                std::uint64_t ignored = 0;
                [[maybe_unused]] const auto read = ::read(wake, &ignored, sizeof ignored);
                TakeMade();
            } else if (const auto found = connections.find(socket); found != connections.end()) {
                Handle(*found->second);
            }
        }
        const auto now = Clock::now();
        while (!deadlines.empty() && deadlines.begin()->first <= now) {
            Connection& connection = *connections.at(deadlines.begin()->second);
            if (connection.phase == Connection::Phase::Writing || connection.request.IsEmpty()) {
                Close(connection);
            } else {
                Gathered(connection, false, false);
            }
        }
        if (acceptPausedUntil && *acceptPausedUntil <= now) {
            acceptPausedUntil.reset();
            Listen(true);
        }
    }
    connections.clear();
}

void ConnectionLoop::Loop::Watch(Connection& connection, std::uint32_t events, int operation) const {
    epoll_event event{.events = events, .data = {.fd = connection.socket}};
    epoll_ctl(epoll, operation, connection.socket, &event);
}

void ConnectionLoop::Loop::SetDeadline(Connection& connection, Clock::time_point deadline) {
    deadlines.erase({connection.deadline, connection.socket});
    connection.deadline = deadline;
    if (deadline != Clock::time_point()) deadlines.emplace(deadline, connection.socket);
}

// A few at a time, so that a crowd arriving at once is shared among the loops.
void ConnectionLoop::Loop::Accept() {
    for (int accepted = 0; accepted < kAcceptedAtOnce; ++accepted) {
        const int socket = accept4(setup.listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE) {
                // The waiting connection stays queued until a descriptor is free again.
                acceptPausedUntil = Clock::now() + kAcceptPause;
                Listen(false);
            }
            return;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        SSL* secure = nullptr;
        if (setup.tls && (!(secure = SSL_new(setup.tls)) || SSL_set_fd(secure, socket) != 1)) {
            SSL_free(secure);
            close(socket);
            continue;
        }
        auto& connection =
            *connections.emplace(socket, std::make_unique<Connection>(socket, secure, setup.largestBody)).first->second;
        if (secure) {
            SSL_set_accept_state(secure);
            connection.phase = Connection::Phase::Handshake;
        }
        SetDeadline(connection, Clock::now() + setup.limits.request);
        Watch(connection, EPOLLIN, EPOLL_CTL_ADD);
        ++acceptedSinceTrim;
    }
}

// Each step may close the connection, after which it is not touched again.
void ConnectionLoop::Loop::Handle(Connection& connection) {
    switch (connection.phase) {
        case Connection::Phase::Handshake:
            if (Handshake(connection)) Read(connection);
            return;
        case Connection::Phase::Reading:
            return Read(connection);
        case Connection::Phase::Writing:
            if (Write(connection)) Close(connection);
            return;
        case Connection::Phase::Served:
            return;
    }
}

bool ConnectionLoop::Loop::Handshake(Connection& connection) {
    const int result = SSL_do_handshake(connection.tls);
    if (result != 1) {
        if (!AwaitTls(connection, result)) Close(connection);
        return false;
    }
    connection.phase = Connection::Phase::Reading;
    Watch(connection, EPOLLIN);
    return true;
}

bool ConnectionLoop::Loop::AwaitTls(Connection& connection, int result) {
    const int error = SSL_get_error(connection.tls, result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return false;
    Watch(connection, error == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT);
    return true;
}

void ConnectionLoop::Loop::Read(Connection& connection) {
    std::array<char, 16 * 1024>& buffer = readBuffer;
    for (;;) {
        ssize_t size = 0;
        if (connection.tls) {
            size = SSL_read(connection.tls, buffer.data(), static_cast<int>(buffer.size()));
            if (size <= 0) {
                const int result = static_cast<int>(size);
                if (SSL_get_error(connection.tls, result) == SSL_ERROR_ZERO_RETURN)
                    return Gathered(connection, true, true);
                if (!AwaitTls(connection, result)) Gathered(connection, false, false);
                return;
            }
        } else {
            size = recv(connection.socket, buffer.data(), buffer.size(), 0);
            if (size == 0) return Gathered(connection, true, true);
            if (size < 0) {
                if (errno == EINTR) continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK) Gathered(connection, false, false);
                return;
            }
        }
        const auto state = connection.request.Add({buffer.data(), static_cast<std::size_t>(size)});
        if (state != RequestBytes::State::Partial)
            return Gathered(connection, false, state == RequestBytes::State::Whole);
        if (connection.request.AwaitsContinue() && !connection.isContinueSent) {
            // Sent in one try: a client that cannot take it yet sends its body unasked a moment later.
            connection.isContinueSent = true;
            if (connection.tls) {
                SSL_write(connection.tls, kContinue.data(), static_cast<int>(kContinue.size()));
            } else {
                send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
            }
        }
    }
}

void ConnectionLoop::Loop::Gathered(Connection& connection, bool isEnded, bool isWhole) {
    if (connection.request.IsEmpty()) return Close(connection);
    SetDeadline(connection, {});
    if (!isWhole) {
        GatheredStream stream(connection.socket, connection.request.Take(), false);
        connection.isServed = setup.serve(stream);
        connection.reply = std::move(stream.reply);
        // One try, since its time is over.
        Write(connection);
        return Close(connection);
    }
    connection.phase = Connection::Phase::Served;
    Watch(connection, 0, EPOLL_CTL_DEL);
    setup.workers.Enqueue([this, socket = connection.socket, request = connection.request.Take(), isEnded] {
        GatheredStream stream(socket, request, isEnded);
        const bool isServed = setup.serve(stream);
        {
            const std::lock_guard lock(madeMutex);
            made.push_back({socket, std::move(stream.reply), isServed});
        }
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    });
}

void ConnectionLoop::Loop::TakeMade() {
    std::vector<Made> taken;
    {
        const std::lock_guard lock(madeMutex);
        taken.swap(made);
    }
    for (Made& reply : taken) {
        Connection& connection = *connections.at(reply.socket);
        connection.reply = std::move(reply.reply);
        // The library tells the client to go on as it reads the request; the client was told so already.
        if (connection.isContinueSent && connection.reply.starts_with(kContinue)) connection.sent = kContinue.size();
        connection.isServed = reply.isServed;
        connection.phase = Connection::Phase::Writing;
        SetDeadline(connection, Clock::now() + setup.limits.reply);
        Watch(connection, EPOLLOUT, EPOLL_CTL_ADD);
        if (Write(connection)) Close(connection);
    }
}

bool ConnectionLoop::Loop::Write(Connection& connection) {
    while (connection.sent < connection.reply.size()) {
        const char* data = connection.reply.data() + connection.sent;
        const std::size_t size = connection.reply.size() - connection.sent;
        ssize_t result = 0;
        if (connection.tls) {
            result = SSL_write(connection.tls, data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
            if (result <= 0) return !AwaitTls(connection, static_cast<int>(result));
        } else {
            result = send(connection.socket, data, size, MSG_NOSIGNAL);
            if (result < 0) {
                if (errno == EINTR) continue;
                return errno != EAGAIN && errno != EWOULDBLOCK;
            }
        }
        connection.sent += static_cast<std::size_t>(result);
    }
    return true;
}

void ConnectionLoop::Loop::Close(Connection& connection) {
    // Said once, without waiting for the client's answer.
    if (connection.tls && connection.isServed && connection.sent == connection.reply.size()) {
        SSL_shutdown(connection.tls);
    }
    SetDeadline(connection, {});
    connections.erase(connection.socket);
    // What a crowd of connections held goes back to the system once they are gone, rather than staying with the
    // process for good.
    if (connections.empty() && acceptedSinceTrim >= kTrimAfter) {
        acceptedSinceTrim = 0;
        malloc_trim(0);
    }
}

ConnectionLoop::ConnectionLoop(int listening, SSL_CTX* tls, ConnectionLimits limits, std::size_t largestBody,
                               std::size_t workers, Serve serve)
    : m_Setup(new Setup{listening, tls, limits, largestBody, std::move(serve), WorkerPool(workers)}) {
    fcntl(listening, F_SETFL, fcntl(listening, F_GETFL) | O_NONBLOCK);
    const unsigned loops = std::clamp(std::thread::hardware_concurrency(), 1U, kMostLoops);
    for (unsigned i = 0; i < loops; ++i) m_Loops.push_back(std::make_unique<Loop>(*m_Setup));
}

// The loops stop before the workers, whose replies go to them, and the workers before the loops go.
ConnectionLoop::~ConnectionLoop() {
    for (const auto& loop : m_Loops) loop->Stop();
    m_Setup->workers.Shutdown();
    m_Loops.clear();
    close(m_Setup->listening);
}

void ConnectionLoop::RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace lumi::server
