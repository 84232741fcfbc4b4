#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace lumi {

/// The standalone server, built beside this program, run as a process of its own on a free loopback port, so that
/// its memory is its own. It ends with this object.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& database, const std::string& salt);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    int Port() const { return m_Port; }
    double ResidentMb() const;
    double PeakMb() const;

private:
    /// The figure in kB on the line of /proc/PID/status that starts so.
    double StatusMb(const std::string& field) const;

    pid_t m_Process = -1;
    int m_Port = 0;
};

}  // namespace lumi
