#pragma once

#include <httplib.h>

#include <chrono>

namespace lumi::server {

/// How long a client may take over its connection. A connection carries one request, since an idle one kept open
/// would hold a worker, and hold up the game's exit.
struct ConnectionLimits {
    /// From the connection's acceptance to the request's last byte, whatever pace it comes at.
    std::chrono::milliseconds request{10'000};
    /// From the reply's first byte to its last.
    std::chrono::milliseconds reply{10'000};
};

/// An HTTP or, over `httplib::SSLServer`, HTTPS server whose limits hold for the whole request and the whole reply
/// rather than for each read and write, so that a client sending a little at a time cannot keep a worker for long.
template <class Base>
class BoundedServer : public Base {
public:
    template <class... Arguments>
    explicit BoundedServer(ConnectionLimits limits, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), m_Limits(limits) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    ConnectionLimits m_Limits;
};

using PlainServer = BoundedServer<httplib::Server>;
using TlsServer = BoundedServer<httplib::SSLServer>;

template <>
bool PlainServer::process_and_close_socket(socket_t socket);
template <>
bool TlsServer::process_and_close_socket(socket_t socket);

}  // namespace lumi::server
