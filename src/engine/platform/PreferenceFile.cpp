#include "engine/platform/PreferenceFile.h"

#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

SqlValue ToCell(const Preferences::Stored& value) {
    return std::visit([](const auto& held) { return SqlValue(held); }, value);
}

std::optional<Preferences::Stored> FromCell(const SqlValue& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return static_cast<int>(*whole);
    if (const auto* real = std::get_if<double>(&cell)) return static_cast<float>(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return std::nullopt;
}

/// A folder where the spare copy or its draft goes would make every renewal fail. It is set aside as a damaged file
/// is, which keeps what it holds and clears the way; a file or a link there is simply replaced.
void ClearWay(const fs::path& path) {
    if (!fs::is_directory(fs::symlink_status(path))) return;
    LogWarning("A folder stood in the place of the saved game's copy, and is kept as {}",
               Sqlite::SetAside(path).string());
}

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason));
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder)
    : m_Path(folder / "preferences.db"), m_SparePath(folder / "preferences.spare.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowUnwritable(folder, error.message());
    // "e" keeps the lock from passing to a browser that the game starts.
    m_Lock.reset(std::fopen((folder / "lock").c_str(), "ae"));
    if (!m_Lock || access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));
    if (flock(fileno(m_Lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("Another game is already using the data folder {}", folder.string()));
    }
}

Preferences::Values PreferenceFile::Load() {
    try {
        ClearWay(m_SparePath);
        const bool hasSpare = fs::exists(m_SparePath);
        // To SQLite a file cut down to nothing is a new database, not a damaged one.
        if (hasSpare && fs::exists(m_Path) && fs::is_empty(m_Path)) Sqlite::SetAside(m_Path);
        if (!hasSpare || fs::exists(m_Path)) {
            if (auto values = TryRead()) return *values;
        }
        if (hasSpare) {
            LogWarning("Going on from the last good copy of the saved game");
            fs::copy_file(m_SparePath, m_Path);
            if (auto values = TryRead()) return *values;
        }
        return TryRead().value();
    } catch (const std::exception& error) {
        // A full disk still lets the saved game be read; saving tries again at each commit.
        m_Database.reset();
        if (auto values = ReadFrozen()) {
            LogWarning("The saved game is read, but cannot be written: {}", error.what());
            return *values;
        }
        ThrowUnwritable(m_Path.parent_path(), error.what());
    }
}

std::optional<Preferences::Values> PreferenceFile::ReadFrozen() const {
    try {
        if (!fs::exists(m_Path)) return Preferences::Values{};
        Sqlite frozen(m_Path, Sqlite::Mode::Frozen);
        Preferences::Values values;
        for (const SqlRow& row : frozen.Query("SELECT key, value FROM preferences")) {
            if (auto value = FromCell(row.cells[1])) values.emplace(row.Text(0), std::move(*value));
        }
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PreferenceFile::Open() {
    m_Database.emplace(m_Path);
    m_Database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

std::optional<Preferences::Values> PreferenceFile::TryRead() {
    try {
        m_Database.emplace(m_Path);
        m_Database->CheckIntegrity();
        m_Database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        Preferences::Values values;
        for (const SqlRow& row : m_Database->Query("SELECT key, value FROM preferences")) {
            if (auto value = FromCell(row.cells[1])) values.emplace(row.Text(0), std::move(*value));
        }
        return values;
    } catch (const SqliteError& error) {
        // The statements above are sound, so a plain error means that the file's own header or schema is not.
        if (!error.IsDamage() && error.code != SQLITE_ERROR) throw;
        m_Database.reset();
        LogWarning("The saved game is damaged, and is kept as {}", Sqlite::SetAside(m_Path).string());
        return std::nullopt;
    }
}

void PreferenceFile::Write(const std::set<std::string>& keys, const Preferences::Values& values) {
    // Only the changes are written: the file may hold newer values than could be read from it.
    if (!m_Database) Open();
    m_Database->Transaction([&] {
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                m_Database->Execute("REPLACE INTO preferences VALUES (?, ?)", {key, ToCell(found->second)});
            } else {
                m_Database->Execute("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
    });
    m_SpareIsStale = true;
}

void PreferenceFile::SyncLog() {
    // A checkpoint syncs the log before it copies it into the database, and the database after.
    if (m_Database) m_Database->Query("PRAGMA wal_checkpoint(PASSIVE)");
}

void PreferenceFile::Sync() {
    if (!m_SpareIsStale || !m_Database) return;
    m_Database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // The database itself is whole on the disk by now, so a copy that cannot be renewed loses nothing: the old one
    // stays, and the next sync tries again without saying so again.
    try {
        RenewSpare();
        m_SpareIsStale = false;
        m_SpareFailing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(m_SpareFailing, true)) {
            LogError("Cannot renew the copy of the saved game, and will keep trying: {}", error.what());
        }
    }
}

void PreferenceFile::RenewSpare() {
    // The old spare stays until the new one is whole and on the disk.
    const fs::path draft = m_SparePath.string() + ".new";
    ClearWay(draft);
    ClearWay(m_SparePath);
    fs::remove(draft);
    m_Database->Execute("VACUUM INTO ?", {draft.string()});
    const File written(std::fopen(draft.c_str(), "re"));
    if (!written || fsync(fileno(written.get())) != 0) ThrowUnwritable(m_Path.parent_path(), std::strerror(errno));
    fs::rename(draft, m_SparePath);
}

}  // namespace lumi
