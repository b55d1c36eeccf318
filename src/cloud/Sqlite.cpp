#include "cloud/Sqlite.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace cloud {

namespace {

/// Another process, such as the gift-code command, may be writing.
constexpr int BUSY_MILLISECONDS = 5000;

int bindValue(sqlite3_stmt* statement, int index, const Value& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

Value readColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "", sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Sqlite::Sqlite(const std::string& file) : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    check(result, SQLITE_OK);
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
}

void Sqlite::check(int result, int expected)
{
    if (result == expected)
        return;
    std::string failure = sqlite3_errmsg(connection.get());
    // SQLite tells a write beyond the process's limit on the size of a file (ulimit -f) as a plain I/O error. The
    // errno that it leaves, which `run` clears first, names it: only a file too large gives EFBIG.
    if (errno == EFBIG) {
        failure.append(": ").append(std::strerror(EFBIG));
        // The log is what reaches the limit first, long before the database. Copied into the database, it starts
        // again from its beginning with the next write, so that the writes that the database has room for go on. While
        // SQLite has not undone the failed transaction yet, the copy waits for the next failure.
        if (sqlite3_get_autocommit(connection.get()) != 0)
            sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    throw DatabaseError(failure);
}

std::vector<Row> Sqlite::run(const std::string& sql, const Row& parameters)
{
    errno = 0;
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    for (int index = 0; const Value& parameter : parameters)
        check(bindValue(prepared, ++index, parameter), SQLITE_OK);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(readColumn(prepared, column));
    }
    check(result, SQLITE_DONE);
    return rows;
}

int Sqlite::changes() const
{
    return sqlite3_changes(connection.get());
}

void Sqlite::rollBack() noexcept
{
    // On a full disk or an I/O error SQLite rolls the whole transaction back itself, and a ROLLBACK then only fails.
    if (sqlite3_get_autocommit(connection.get()) == 0)
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace cloud
