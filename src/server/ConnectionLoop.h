#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace lumi::server {

/// How long a client may take over its connection. A connection carries one request, since an idle one kept open
/// would hold a socket for nothing, and hold up the game's exit.
struct ConnectionLimits {
    /// From the connection's acceptance to the request's last byte, whatever pace it comes at.
    std::chrono::milliseconds request{10'000};
    /// From the reply's first byte to its last.
    std::chrono::milliseconds reply{10'000};
};

/// Every connection of a server, read and written on a few threads that never wait for any of them: a request is
/// gathered whole within its time from the connection's acceptance, TLS handshake included, then handed to the
/// workers, and its reply written within a time of its own. A slow client holds its socket and the bytes it sent,
/// and no thread, so that a thousand of them leave the honest ones their answers.
class ConnectionLoop {
public:
    /// Reads one request from the stream and writes its reply there; false when there was no request to answer.
    using Serve = std::function<bool(httplib::Stream&)>;

    /// Serves what connects to `listening`, a socket that listens, which it closes with its end; with `tls`,
    /// through TLS. `workers` is the most requests served at once.
    ConnectionLoop(int listening, SSL_CTX* tls, ConnectionLimits limits, std::size_t largestBody, std::size_t workers,
                   Serve serve);
    /// Closes every connection at once; requests being served are finished first.
    ~ConnectionLoop();

    /// A server with a thousand clients needs more descriptors than a process is given at first.
    static void RaiseDescriptorLimit();

private:
    struct Setup;
    struct Loop;

    std::unique_ptr<Setup> m_Setup;
    std::vector<std::unique_ptr<Loop>> m_Loops;
};

}  // namespace lumi::server
