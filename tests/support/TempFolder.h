#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace lumi {

/// An empty folder that goes with this object. It lies in memory where it can, so that no test waits for a disk.
class TempFolder {
public:
    TempFolder() : TempFolder("/dev/shm") {}
    explicit TempFolder(const std::filesystem::path& parent) {
        std::string name = (exists(parent) ? parent : std::filesystem::temp_directory_path()) / "lumivane-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        m_Path = name;
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace lumi
