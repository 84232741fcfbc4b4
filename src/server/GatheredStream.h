#pragma once

#include <httplib.h>

#include <string>

namespace lumi::server {

/// A request already gathered, as the HTTP library reads it, and the reply it writes, kept to be sent. Past the
/// request's end a read finds the end of the stream when the client ended its side, and an error when it was cut off,
/// as the library would have found on the socket.
class GatheredStream : public httplib::Stream {
public:
    GatheredStream(int socket, std::string request, bool isEnded)
        : m_Socket(socket), m_Request(std::move(request)), m_IsEnded(isEnded) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_Socket; }

    std::string reply;

private:
    int m_Socket;
    std::string m_Request;
    std::size_t m_Read = 0;
    bool m_IsEnded;
};

}  // namespace lumi::server
