/*
 * Runs work on a SQLite file and turns its failures into a return value. Query goes through Use,
 * which gets the connection from Open; that makes the folder and the table when no connection is
 * held.
 */
#include "data/database/RecordFile.h"

#include "engine/core/Log.h"
#include "engine/platform/WriteWatch.h"
#include "frame/define/GameDefine.h"

namespace lumi {

std::vector<SqlRow> RecordFile::Query(const std::string& sql, const std::vector<SqlValue>& parameters) {
    std::vector<SqlRow> rows;
    Use([&](Sqlite& database) { rows = database.Query(sql, parameters); });
    return rows;
}

bool RecordFile::Use(const std::function<void(Sqlite&)>& work) {
    // The work is one statement or one transaction, so what it changed is whole on the disk once it returns.
    const auto workAndNote = [&](Sqlite& database) {
        // Statements that only read leave this count as it was, so only work that changed rows is
        // noted.
        const std::int64_t before = database.TotalChanges();
        work(database);
        if (database.TotalChanges() != before) NoteKeptWrite(m_Name);
    };
    try {
        try {
            workAndNote(Open());
        } catch (const SqliteError& error) {
            if (!error.IsDamage()) throw;
            // The connection is closed before its file is moved, so that the next Open makes a new
            // one. A failure in the second run ends in the outer handler.
            Close();
            const std::filesystem::path aside = Sqlite::SetAside(Path());
            LogWarning("{} is damaged and has been set aside as {}", m_Name, aside.string());
            workAndNote(Open());
        }
        return true;
    } catch (const std::runtime_error& error) {
        LogWarning("Cannot use {}: {}", m_Name, error.what());
        Close();
        return false;
    }
}

std::filesystem::path RecordFile::Path() const {
    return GameDefine::DatabasePath() / m_Name;
}

Sqlite& RecordFile::Open() {
    if (!m_Database) {
        std::filesystem::create_directories(GameDefine::DatabasePath());
        m_Database.emplace(Path()).Execute(m_Schema);
    }
    return *m_Database;
}

}  // namespace lumi
