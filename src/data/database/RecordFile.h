#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Sqlite.h"

namespace lumi {

/// A database of one table in the player's "Database" folder, opened when needed. No failure gets out of it: a file
/// that cannot be opened is tried again next time, and a damaged one is set aside and made anew.
class RecordFile {
public:
    RecordFile(std::string name, std::string schema) : m_Name(std::move(name)), m_Schema(std::move(schema)) {}

    /// No rows when the statement fails.
    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    /// The work may be run a second time, on a new file. False when it failed, which has been logged.
    bool Use(const std::function<void(Sqlite&)>& work);
    void Close() { m_Database.reset(); }

private:
    std::filesystem::path Path() const;
    Sqlite& Open();

    std::string m_Name;
    std::string m_Schema;
    std::optional<Sqlite> m_Database;
};

}  // namespace lumi
