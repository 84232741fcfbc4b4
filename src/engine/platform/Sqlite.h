#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumi {

/// A bound parameter or a cell of a result; the first alternative is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqlRow {
    std::vector<SqlValue> cells;

    /// Zero or empty when the cell is of another kind.
    std::int64_t Int64(std::size_t column) const;
    int Int(std::size_t column) const { return static_cast<int>(Int64(column)); }
    double Real(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

struct SqliteError : std::runtime_error {
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The file is no database or a broken one, as opposed to locked, full or out of reach.
    bool IsDamage() const;

    int code;
};

/// One connection, for one thread at a time. Every failure throws a `SqliteError`.
class Sqlite {
public:
    enum class Mode {
        ReadOnly,
        /// Made when missing, and kept with a write-ahead log.
        ReadWrite,
        /// Read as the main file stands, with no lock and no log: for a file on a disk that takes no writes.
        Frozen,
    };

    /// The file ":memory:" is a database in memory.
    explicit Sqlite(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);

    /// Runs one statement with a value for each "?", and gives its rows. A statement is compiled once and kept, so
    /// values belong in `parameters`, never in the text.
    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    /// The same, giving the number of rows changed.
    int Execute(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    /// Keeps all that `work` writes, or none of it when it throws.
    void Transaction(const std::function<void()>& work);

    std::int64_t LastInsertId() const;
    /// The rows inserted, changed or deleted through this connection since it opened.
    std::int64_t TotalChanges() const;
    /// Reads the whole file, and throws when it is damaged.
    void CheckIntegrity();

    /// Renames a damaged database and its log to a name not yet taken, which it returns.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const std::string& sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> m_Connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> m_Statements;
};

}  // namespace lumi
