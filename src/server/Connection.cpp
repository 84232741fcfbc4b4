/*
 * Serves one accepted socket from start to end, for both the plain and the TLS server. The
 * server's override wraps the socket in a stream, lets the library read the request and write the
 * reply through it, then closes the socket whatever the outcome. Reads and writes try first and
 * wait only when the socket or TLS cannot go on, and those waits all come down to one polling loop
 * that watches both the deadline and the server's listening socket. Request deadlines run from the
 * stream's construction, so the stream must be made as soon as the worker takes the socket.
 */
#include "server/Connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <optional>

namespace lumi::server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a wait looks whether the server is stopping.
constexpr auto kStopCheck = std::chrono::milliseconds(100);

// Leaves `ip` and `port` as they were when the system cannot name the address; for a family other
// than IPv4 and IPv6, `ip` becomes empty and `port` stays.
void AddressOf(socket_t socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if ((isPeer ? getpeername(socket, general, &size) : getsockname(socket, general, &size)) != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &ipv4->sin_addr, text.data(), text.size());
        port = ntohs(ipv4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &ipv6->sin6_addr, text.data(), text.size());
        port = ntohs(ipv6->sin6_port);
    }
    ip = text.data();
}

/// One connection's bytes, plain or through TLS, on a socket that never blocks: every wait ends at the connection's
/// deadline for the request, or for the reply once that has begun, or when the server stops.
class BoundedStream : public httplib::Stream {
public:
    /// `listening` is the server's socket, which its stop closes.
    BoundedStream(const std::atomic<socket_t>& listening, socket_t socket, SSL* tls, ConnectionLimits limits)
        : m_Listening(listening),
          m_Socket(socket),
          m_Tls(tls),
          m_Limits(limits),
          m_RequestDeadline(Clock::now() + limits.request) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    }

    /// The TLS handshake, within the time for the request.
    bool Accept() {
        for (;;) {
            const int result = SSL_accept(m_Tls);
            if (result == 1) return true;
            if (!AwaitRetry(result, POLLIN, m_RequestDeadline)) return false;
        }
    }

    // Bytes that TLS has already decrypted no longer show on the socket, so polling alone could
    // wait out the deadline with data at hand.
    bool is_readable() const override { return (m_Tls && SSL_pending(m_Tls) > 0) || Await(POLLIN, m_RequestDeadline); }

    bool is_writable() const override { return Await(POLLOUT, ReplyDeadline()); }

    ssize_t read(char* data, size_t size) override {
        for (;;) {
            const int chunk = static_cast<int>(std::min<size_t>(size, INT_MAX));
            const ssize_t result = m_Tls ? SSL_read(m_Tls, data, chunk) : recv(m_Socket, data, size, 0);
            if (result > 0 || (!m_Tls && result == 0)) return result;
            // The client's TLS goodbye counts as the end of the stream, as 0 from `recv` does.
            if (m_Tls && SSL_get_error(m_Tls, static_cast<int>(result)) == SSL_ERROR_ZERO_RETURN) return 0;
            if (!AwaitRetry(static_cast<int>(result), POLLIN, m_RequestDeadline)) return -1;
        }
    }

    ssize_t write(const char* data, size_t size) override {
        for (;;) {
            // TLS takes its length as an `int`. A retry passes the same data and length again, as
            // OpenSSL expects after an unfinished write.
            const int chunk = static_cast<int>(std::min<size_t>(size, INT_MAX));
            const ssize_t result = m_Tls ? SSL_write(m_Tls, data, chunk) : send(m_Socket, data, size, MSG_NOSIGNAL);
            if (result > 0) return result;
            if (!AwaitRetry(static_cast<int>(result), POLLOUT, ReplyDeadline())) return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_Socket, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_Socket, false, ip, port); }
    socket_t socket() const override { return m_Socket; }

private:
    // The first call starts the clock and later ones return the same moment, so a reply sent in
    // many writes gets no extra time.
    Clock::time_point ReplyDeadline() const {
        if (!m_ReplyDeadline) m_ReplyDeadline = Clock::now() + m_Limits.reply;
        return *m_ReplyDeadline;
    }

    /// After a read, write or handshake that did not go through: waits for what it needs (TLS says which; a plain
    /// socket waits for `plainEvents`) and tells whether to try again.
    bool AwaitRetry(int result, short plainEvents, Clock::time_point deadline) const {
        if (m_Tls) {
            const int error = SSL_get_error(m_Tls, result);
            // TLS may have to read in order to write, or the reverse, so its own answer decides
            // the event.
            if (error == SSL_ERROR_WANT_READ) return Await(POLLIN, deadline);
            if (error == SSL_ERROR_WANT_WRITE) return Await(POLLOUT, deadline);
            return false;
        }
        if (errno == EINTR) return true;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return Await(plainEvents, deadline);
        return false;
    }

    bool Await(short events, Clock::time_point deadline) const {
        for (;;) {
            // Rounded up, so that a last fraction of a millisecond still counts as time left. With
            // 250 ms left and a silent client, the polls last about 100, 100 and 50 ms.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || m_Listening == INVALID_SOCKET) return false;
            pollfd watched{.fd = m_Socket, .events = events, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(std::min(left, kStopCheck).count()));
            // Errors and hang-ups count as ready too; the read or write that follows reports them.
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    const std::atomic<socket_t>& m_Listening;
    socket_t m_Socket;
    SSL* m_Tls;
    ConnectionLimits m_Limits;
    Clock::time_point m_RequestDeadline;
    // Empty until the reply begins; mutable because the const `is_writable` may be what starts it.
    mutable std::optional<Clock::time_point> m_ReplyDeadline;
};

}  // namespace

template <>
bool PlainServer::process_and_close_socket(socket_t socket) {
    BoundedStream stream(svr_sock_, socket, nullptr, m_Limits);
    bool isClosed = false;
    const bool isServed = process_request(stream, true, isClosed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

template <>
bool TlsServer::process_and_close_socket(socket_t socket) {
    SSL* tls = SSL_new(ssl_context());
    bool isServed = false;
    if (tls && SSL_set_fd(tls, socket) == 1) {
        BoundedStream stream(svr_sock_, socket, tls, m_Limits);
        bool isClosed = false;
        // The handshake spends the request's time: if it takes 3 of 10 seconds, 7 remain for the
        // request.
        isServed = stream.Accept() && process_request(stream, true, isClosed, nullptr);
        // Said once, without waiting for the client's answer.
        if (isServed) SSL_shutdown(tls);
    }
    // Accepts null, so a failed `SSL_new` takes this same way out. It leaves the descriptor open,
    // hence the `close` below.
    SSL_free(tls);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

}  // namespace lumi::server
