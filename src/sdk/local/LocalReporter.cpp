/*
 * Stamps each report with the current time and hands it to a batching file.
 */
#include "sdk/local/LocalReporter.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/platform/Clock.h"

namespace lumi {

// The members' declaration order matters: m_Path is built from m_Name, and m_File from m_Path.
LocalReporter::LocalReporter(std::string name)
    : m_Name(std::move(name)), m_Path(Resources::PlayerFile(fmt::format("reports/{}.jsonl", m_Name))), m_File(m_Path) {}

std::filesystem::path LocalReporter::Flush() {
    m_File.Flush();
    return m_Path;
}

void LocalReporter::Record(std::string_view kind, std::string_view name, const ReportParameters& values) {
    if (fails) throw std::runtime_error(fmt::format("The {} service refused a report", m_Name));
    m_File.Write(UtcNow().UnixSeconds(), kind, name, values);
}

}  // namespace lumi
