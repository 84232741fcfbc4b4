/*
 * Gathers reports as JSON lines in memory and appends them to a file in batches. Write flushes
 * when the batch is large or old enough, and Flush opens the file on first need and swaps it out
 * when full.
 */
#include "sdk/local/ReportFile.h"

#include <nlohmann/json.hpp>

namespace lumi {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kBatchBytes = 8 << 10;
constexpr std::int64_t kBatchSeconds = 10;
// A single line may exceed kBatchBytes, and is then flushed at once.
constexpr std::size_t kMaxLineBytes = 16 << 10;

}  // namespace

void ReportFile::Write(std::int64_t seconds, std::string_view kind, std::string_view name,
                       const ReportParameters& values) {
    Json report;
    report["time"] = seconds;
    report["kind"] = kind;
    report["name"] = name;
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { report["values"][entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (line.size() > kMaxLineBytes) return;

    if (m_Batch.empty()) m_BatchBegan = seconds;
    m_Batch.append(line).push_back('\n');
    // Age is checked only when a report arrives; no timer flushes a quiet batch.
    if (m_Batch.size() >= kBatchBytes || seconds - m_BatchBegan >= kBatchSeconds) Flush();
}

void ReportFile::Flush() {
    if (m_Batch.empty()) return;
    if (!m_File.is_open()) Open();
    // With 520,000 bytes on file, a batch of 8,192 would pass the limit of 524,288, so the file is
    // swapped first.
    if (m_FileBytes + m_Batch.size() > kMaxBytes) {
        m_File.close();
        std::error_code ignored;
        std::filesystem::rename(m_Path, m_Path.string() + ".old", ignored);
        Open();
    }
    // If the rename failed, Open has found the full file again, and the batch is dropped to keep
    // the limit.
    if (m_FileBytes + m_Batch.size() <= kMaxBytes) {
        m_File << m_Batch << std::flush;
        m_FileBytes += m_Batch.size();
    }
    if (!m_File) m_File.close();  // The next batch tries again.
    m_Batch.clear();
}

void ReportFile::Open() {
    std::error_code error;
    std::filesystem::create_directories(m_Path.parent_path(), error);
    m_File.open(m_Path, std::ios::app | std::ios::binary);
    const auto size = std::filesystem::file_size(m_Path, error);
    m_FileBytes = error ? 0 : size;
}

}  // namespace lumi
