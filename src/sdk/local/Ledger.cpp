#include "sdk/local/Ledger.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/WriteWatch.h"

namespace lumi {
namespace {

/// Writes the whole text and waits for the disk.
bool WriteSynced(const std::string& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0) break;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    const bool whole = text.empty() && fsync(file) == 0;
    return close(file) == 0 && whole;
}

/// Waits until the folder's entries, a rename among them, are on the disk.
bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

}  // namespace

Ledger::Ledger(std::string_view name, std::size_t columns)
    : m_Path(Resources::PlayerFile(fmt::format("stand_ins/{}.json", name))) {
    std::ifstream file(m_Path);
    if (!file) return;
    try {
        m_Rows = nlohmann::json::parse(file).get<Rows>();
    } catch (const std::exception& error) {
        LogWarning("{} is damaged and starts anew: {}", m_Path.string(), error.what());
    }
    std::erase_if(m_Rows, [&](const Row& row) { return row.size() != columns; });
}

bool Ledger::Replace(Rows rows) {
    std::error_code error;
    std::filesystem::create_directories(m_Path.parent_path(), error);
    // Kept as a service keeps its books: the new file whole on the disk, then in the old one's place, and that on the
    // disk too, before the caller hears of it.
    const std::string draft = m_Path.string() + ".new";
    const bool written =
        WriteSynced(draft, nlohmann::json(rows).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (written) std::filesystem::rename(draft, m_Path, error);
    if (!written || error || !SyncFolder(m_Path.parent_path())) {
        LogWarning("Cannot write {}", m_Path.string());
        return false;
    }
    m_Rows = std::move(rows);
    NoteKeptWrite(m_Path.filename().string());
    return true;
}

bool Ledger::Append(Row row) {
    Rows rows = m_Rows;
    rows.push_back(std::move(row));
    return Replace(std::move(rows));
}

}  // namespace lumi
