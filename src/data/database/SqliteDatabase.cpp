/*
 * Opens one file for reading and passes each statement to the queue's worker. Failures are logged
 * and show to the caller as an empty result.
 */
#include "data/database/SqliteDatabase.h"

#include "engine/core/Log.h"

namespace lumi {

SqliteDatabase::SqliteDatabase(std::filesystem::path file) : m_File(std::move(file)) {
    OpenDB();
}

void SqliteDatabase::OpenDB() {
    Close();
    try {
        m_Connection.emplace(m_File, Sqlite::Mode::ReadOnly);
        Log("SqliteHelper: Connected to database URI=file:{}", m_File.string());
    } catch (const SqliteError& error) {
        LogWarning("SqliteHelper: {}", error.what());
    }
}

void SqliteDatabase::Close() {
    if (!m_Connection) return;
    m_Connection.reset();
    Log("SqliteHelper: Disconnected from database.");
}

std::vector<SqlRow> SqliteDatabase::ExcuteSql(const std::string& sql, const std::vector<SqlValue>& parameters) {
    Log("Excuted Sql :{}", sql);
    std::vector<SqlRow> rows;
    if (!m_Connection) return rows;
    try {
        // RunSync returns after the action has run, so capturing locals by reference is sound. The
        // get call rethrows here what the query threw on the worker.
        m_Queue.RunSync([&] { rows = m_Connection->Query(sql, parameters); }).get();
    } catch (const SqliteError& error) {
        LogWarning("SqliteHelper: {}", error.what());
        // Once set, the flag stays set, even if later statements succeed.
        m_IsDamaged |= error.IsDamage();
    }
    return rows;
}

}  // namespace lumi
