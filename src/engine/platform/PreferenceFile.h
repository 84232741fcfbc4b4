#pragma once

#include <cstdio>
#include <optional>

#include "engine/platform/Preferences.h"
#include "engine/platform/Sqlite.h"

namespace lumi {

/// The preferences on disk: a database, a spare copy of its last good state, and a lock on their folder.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Opens the database. A damaged one is set aside, and the spare copy takes its place.
    Preferences::Values Load();
    /// Stores the given keys as `values` has them, all or none. After a load that could only read, it opens the
    /// database again first.
    void Write(const std::set<std::string>& keys, const Preferences::Values& values);
    /// Waits until every commit so far is on the disk.
    void SyncLog();
    /// The same, then renews the spare copy.
    void Sync();

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, FileCloser>;

    /// Nothing when the database is damaged, which sets it aside.
    std::optional<Preferences::Values> TryRead();
    /// Reads the database without writing anything; nothing when it cannot.
    std::optional<Preferences::Values> ReadFrozen() const;
    void Open();
    /// Writes a new spare copy beside the old one, then puts it in the old one's place.
    void RenewSpare();

    std::filesystem::path m_Path;
    std::filesystem::path m_SparePath;
    File m_Lock;
    std::optional<Sqlite> m_Database;
    bool m_SpareIsStale = true;
    /// Whether the last renewal failed, which has been logged.
    bool m_SpareFailing = false;
};

}  // namespace lumi
