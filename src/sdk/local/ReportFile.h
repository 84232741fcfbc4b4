#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "sdk/Report.h"

namespace lumi {

/// A file of reports, one JSON object a line, written in batches. When it is full it becomes "<name>.old", in place of
/// the one before. Reports that cannot be written are dropped.
class ReportFile {
public:
    static constexpr std::size_t kMaxBytes = 512 << 10;

    explicit ReportFile(std::filesystem::path path) : m_Path(std::move(path)) {}
    ~ReportFile() { Flush(); }

    /// Adds {"time": seconds, "kind": kind, "name": name, "values": {...}}.
    void Write(std::int64_t seconds, std::string_view kind, std::string_view name, const ReportParameters& values);
    void Flush();

private:
    void Open();

    std::filesystem::path m_Path;
    std::ofstream m_File;
    std::size_t m_FileBytes = 0;
    std::string m_Batch;
    std::int64_t m_BatchBegan = 0;
};

}  // namespace lumi
