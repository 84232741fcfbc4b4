#pragma once

#include <filesystem>
#include <optional>

#include "data/database/TaskQueue.h"
#include "engine/platform/Sqlite.h"

namespace lumi {

/// A read-only database whose statements run one at a time on a worker, while the caller waits.
class SqliteDatabase {
public:
    explicit SqliteDatabase(std::filesystem::path file);
    ~SqliteDatabase() { Close(); }

    void OpenDB();
    void Close();

    /// Binds a value to each "?". No rows when the statement fails or the database could not be opened.
    std::vector<SqlRow> ExcuteSql(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    /// Whether a statement has found the file to be broken.
    bool IsDamaged() const { return m_IsDamaged; }

private:
    std::filesystem::path m_File;
    std::optional<Sqlite> m_Connection;
    bool m_IsDamaged = false;
    TaskQueue m_Queue;
};

}  // namespace lumi
