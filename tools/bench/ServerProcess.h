#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace lumi {

/// The standalone server, built beside this program, run as a process of its own on a free loopback port, so that
/// its memory is its own. It ends with this object. LUMIVANE_SERVER may name another build of it, to set two side by
/// side.
class ServerProcess {
public:
    /// With a certificate and its key, it speaks HTTPS.
    ServerProcess(const std::filesystem::path& database, const std::string& salt,
                  const std::filesystem::path& certificate = {}, const std::filesystem::path& key = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    int Port() const { return m_Port; }
    double ResidentMb() const;
    double PeakMb() const;
    int Threads() const;
    int Descriptors() const;

private:
    /// The figure on the line of /proc/PID/status that starts so, such as kB for memory.
    double StatusFigure(const std::string& field) const;

    pid_t m_Process = -1;
    int m_Port = 0;
};

}  // namespace lumi
