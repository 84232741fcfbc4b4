/*
 * Runs the server as a child process and learns its port from the first line it prints, so the
 * constructor blocks until that line or the end of the output. The figures are then read from the
 * child's entries in /proc, and the destructor stops the child.
 */
#include "ServerProcess.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace lumi {

ServerProcess::ServerProcess(const std::filesystem::path& database, const std::string& salt,
                             const std::filesystem::path& certificate, const std::filesystem::path& key) {
    const char* other = std::getenv("LUMIVANE_SERVER");
    const std::string program =
        other ? other : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lumivane-server";
    std::vector<std::string> arguments = {program, "--port", "0", "--database", database.string()};
    if (!certificate.empty()) arguments.insert(arguments.end(), {"--certificate", certificate, "--key", key});
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must not change or go before execv.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe.");
    m_Process = fork();
    if (m_Process == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        setenv("LUMIVANE_SALT", salt.c_str(), 1);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. The parent then reads an empty line and throws.
        _exit(127);
    }
    // While the parent held this end open, the read below would never see the end of the output of
    // a child that died.
    close(output[1]);

    // It says "Serving http://127.0.0.1:PORT/..." once it listens.
    std::string line;
    char c = 0;
    while (read(output[0], &c, 1) == 1 && c != '\n') line += c;
    close(output[0]);
    const auto colon = line.rfind(':');
    if (m_Process < 0 || !line.starts_with("Serving ") || colon == std::string::npos) {
        throw std::runtime_error(fmt::format("{} did not start: {}", program, line));
    }
    m_Port = std::atoi(line.c_str() + colon + 1);
}

ServerProcess::~ServerProcess() {
    // kill with -1 would signal every process it may reach, not one child.
    if (m_Process <= 0) return;
    kill(m_Process, SIGTERM);
    waitpid(m_Process, nullptr, 0);
}

double ServerProcess::StatusFigure(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", m_Process));
    std::string line;
    while (std::getline(status, line)) {
        // "VmRSS:   20480 kB" gives 20480, as atof skips the blanks and stops at the unit;
        // ResidentMb makes that 20.
        if (line.starts_with(field)) return std::atof(line.c_str() + field.size());
    }
    return 0;
}

double ServerProcess::ResidentMb() const {
    return StatusFigure("VmRSS:") / 1024;
}

double ServerProcess::PeakMb() const {
    return StatusFigure("VmHWM:") / 1024;
}

int ServerProcess::Threads() const {
    return static_cast<int>(StatusFigure("Threads:"));
}

int ServerProcess::Descriptors() const {
    const auto folder = fmt::format("/proc/{}/fd", m_Process);
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace lumi
