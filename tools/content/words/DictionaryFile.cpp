/*
 * Writes a dictionary as an SQLite database that holds one table of words and definitions. The
 * table is filled inside one transaction, serialized to bytes once that is committed, and handed
 * to WriteFile in one piece.
 */
#include "common/Files.h"
#include "words/Dictionary.h"

#include <sqlite3.h>

#include <memory>

namespace lumi::content {

void WriteDictionary(const Dictionary& dictionary, const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const auto expect = [&](bool succeeded) {
        if (!succeeded) {
            Fail("{}: {}", path.string(), sqlite3_errmsg(database));
        }
    };
    const auto run = [&](const char* sql) {
        expect(sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
    };

    // Built in memory, so that the file is written whole or not at all.
    const int opened = sqlite3_open(":memory:", &database);
    // Takes the handle before the result is checked, since a failed open can still hand out one
    // that must be closed and that holds the error message.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> databaseOwner(database, sqlite3_close);
    expect(opened == SQLITE_OK);
    run("BEGIN; CREATE TABLE dict_extra (word TEXT NOT NULL PRIMARY KEY, definition TEXT NOT NULL)");

    sqlite3_stmt* insert = nullptr;
    expect(sqlite3_prepare_v2(database, "INSERT INTO dict_extra VALUES (?, ?)", -1, &insert, nullptr) == SQLITE_OK);
    // Declared after `databaseOwner` so that it is finalized first: sqlite3_close refuses a
    // connection with open statements.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insertOwner(insert, sqlite3_finalize);
    for (const auto& [word, entry] : dictionary) {
        // SQLITE_STATIC makes SQLite keep the pointers without copying, so the strings of
        // `dictionary` must stay unchanged until the step is done.
        sqlite3_bind_text(insert, 1, word.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, entry.definition.c_str(), -1, SQLITE_STATIC);
        expect(sqlite3_step(insert) == SQLITE_DONE);
        sqlite3_reset(insert);
    }
    run("COMMIT");

    sqlite3_int64 size = 0;
    // Without flags SQLite returns a buffer of its own, which sqlite3_free must release.
    const std::unique_ptr<void, decltype(&sqlite3_free)> bytes(sqlite3_serialize(database, "main", &size, 0),
                                                               sqlite3_free);
    expect(bytes != nullptr);
    WriteFile(path, {static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)});
}

}  // namespace lumi::content
