/*
 * Lets the HTTP library handle a request from memory: reads move through the gathered bytes, and
 * writes pile up in `reply`. The socket is neither read nor written here, but asked for the
 * addresses of its two ends.
 */
#include "server/GatheredStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace lumi::server {
namespace {

void AddressOf(int socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // On failure, such as a peer that has already gone, `ip` and `port` stay as the caller set
    // them.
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

}  // namespace

ssize_t GatheredStream::read(char* data, size_t size) {
    if (m_Read == m_Request.size()) return m_IsEnded ? 0 : -1;
    // A read may give less than was asked: with 10 bytes left and room for 4, three reads give 4,
    // 4 and 2.
    const std::size_t count = std::min(size, m_Request.size() - m_Read);
    std::memcpy(data, m_Request.data() + m_Read, count);
    m_Read += count;
    return static_cast<ssize_t>(count);
}

ssize_t GatheredStream::write(const char* data, size_t size) {
    reply.append(data, size);
    return static_cast<ssize_t>(size);
}

void GatheredStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(m_Socket, true, ip, port);
}

void GatheredStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(m_Socket, false, ip, port);
}

}  // namespace lumi::server
