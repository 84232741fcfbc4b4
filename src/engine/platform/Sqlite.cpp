/*
 * Wraps an SQLite connection so that failures become `SqliteError` and results become plain rows.
 * `Query` is the core: it takes a compiled statement from `Prepared`, binds the parameters, steps
 * through all rows and rewinds the statement for its next use. `Execute`, `Transaction` and
 * `CheckIntegrity` are built on it. The constructor chooses between a writable database with a
 * write-ahead log and a frozen, read-only view.
 */
#include "engine/platform/Sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace lumi {
namespace {

template <class T>
T CellOr(const SqlValue& cell, T otherwise) {
    const T* value = std::get_if<T>(&cell);
    return value ? *value : otherwise;
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means that SQLite does not copy the text, so the value must outlive the
        // binding. `Query` ensures this by clearing the bindings before it returns.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

SqlValue Cell(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // Text and blobs both become strings, with their length taken from SQLite, so zero bytes
    // inside survive. An empty blob comes as a null pointer.
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

void Rewind(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

}  // namespace

std::int64_t SqlRow::Int64(std::size_t column) const {
    return CellOr<std::int64_t>(cells.at(column), 0);
}

double SqlRow::Real(std::size_t column) const {
    // A whole number in the cell is converted, so a stored 3 reads as 3.0; text or null reads as
    // 0.
    return CellOr(cells.at(column), static_cast<double>(Int64(column)));
}

std::string SqlRow::Text(std::size_t column) const {
    return CellOr<std::string>(cells.at(column), {});
}

bool SqliteError::IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

void Sqlite::Closer::operator()(sqlite3* connection) const {
    // This variant puts off the real closing until the last statement is finalized, so the two may
    // be released in either order.
    sqlite3_close_v2(connection);
}

void Sqlite::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(const std::filesystem::path& file, Mode mode) {
    int flags = mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    std::string name = file.string();
    if (mode == Mode::Frozen) {
        flags |= SQLITE_OPEN_URI;
        std::string escaped;
        // These characters have a meaning in a URI, so a file named "a?b" must be passed as
        // "a%3fb".
        for (const char c : name) escaped += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
        name = "file:" + escaped + "?immutable=1";
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // Owned before the check, because a failed open usually still yields a connection, which holds
    // the error message and has to be closed.
    m_Connection.reset(connection);
    Check(result);
    if (mode == Mode::ReadWrite) {
        // A commit then never waits for the disk, and a power cut can lose the last ones but break nothing.
        Execute("PRAGMA synchronous = NORMAL");
        Execute("PRAGMA journal_mode = WAL");
    }
}

std::vector<SqlRow> Sqlite::Query(const std::string& sql, const std::vector<SqlValue>& parameters) {
    // The deleter only rewinds. The statement stays in `m_Statements`, and is ready again even
    // when a step throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&Rewind)> statement(Prepared(sql), Rewind);
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const SqlValue& value : parameters) Check(Bind(statement.get(), ++index, value));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            row.cells.push_back(Cell(statement.get(), column));
        }
    }
    Check(result);
    return rows;
}

int Sqlite::Execute(const std::string& sql, const std::vector<SqlValue>& parameters) {
    Query(sql, parameters);
    // SQLite counts only inserts, updates and deletes here, so after another kind of statement
    // this is still the count of an earlier one.
    return sqlite3_changes(m_Connection.get());
}

void Sqlite::Transaction(const std::function<void()>& work) {
    // Takes the write lock at the start, so a rival writer shows before `work` has run.
    // Transactions do not nest: a second BEGIN inside `work` fails and undoes the whole.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Called directly rather than through `Execute`, so that a failing rollback cannot replace
        // the error being passed on.
        sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Sqlite::LastInsertId() const {
    return sqlite3_last_insert_rowid(m_Connection.get());
}

std::int64_t Sqlite::TotalChanges() const {
    return sqlite3_total_changes64(m_Connection.get());
}

void Sqlite::CheckIntegrity() {
    if (Query("PRAGMA quick_check(1)").at(0).Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, "the file is damaged");
}

std::filesystem::path Sqlite::SetAside(const std::filesystem::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* ending : {"-wal", "-shm", ""}) {
        const std::string part = file.string() + ending;
        // The log keeps the database's new name plus its ending, as SQLite looks for it there:
        // "a.db-wal" becomes "a.db.damaged-1-wal". Close any connection to the file first, as
        // `PreferenceFile::TryRead` does.
        if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + ending);
    }
    return aside;
}

sqlite3_stmt* Sqlite::Prepared(const std::string& sql) {
    // The SQL text is the key, so changing values belong in the parameters, or each would add
    // another statement. If compiling fails, the entry stays empty and the next call tries again.
    auto& kept = m_Statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), sql.c_str(), -1, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Sqlite::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw SqliteError(result, sqlite3_errmsg(m_Connection.get()));
}

}  // namespace lumi
