#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace cloud {

using Value = std::variant<std::monostate, std::int64_t, std::string>;
using Row = std::vector<Value>;

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One connection to an SQLite file, on which a finished statement has reached the disk. For one thread at a time.
class Sqlite {
public:
    explicit Sqlite(const std::string& file);

    /// Runs one statement with `parameters` bound to its question marks, and returns its rows.
    std::vector<Row> run(const std::string& sql, const Row& parameters = {});
    /// How many rows the last statement changed.
    int changes() const;
    /// Undoes the transaction under way, if SQLite has not undone it already. Throws nothing, so that the failure that
    /// led here is the one that is told.
    void rollBack() noexcept;

private:
    /// Throws `DatabaseError` unless `result` is `expected`.
    void check(int result, int expected);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace cloud
