#pragma once

#include "cloud/Schema.h"
#include "cloud/Sqlite.h"

#include <functional>
#include <mutex>
#include <optional>

namespace cloud {

struct Change {
    const Field* field;
    Value value;
    /// Adds `value` instead of storing it.
    bool increment = false;
};

struct Query {
    enum class Relation { Equal, AtLeast, AtMost, Above, NotEqual };
    struct Condition {
        const Field* field;
        Relation relation;
        Value value;
    };
    struct Order {
        const Field* field;
        bool descending;
    };

    std::vector<Condition> conditions;
    std::vector<Order> order;
    int limit = 100;
};

/// The rows of the back end, in one file. Safe on any thread; throws `DatabaseError` when the file fails.
class Store {
public:
    struct Created {
        std::string objectId, createdAt;
    };

    /// `clock` gives seconds since the epoch; the system's clock serves if it is empty. With `idSeed` the ids of new
    /// rows are repeatable.
    explicit Store(const std::string& file, std::function<double()> clock = {},
                   std::optional<std::uint32_t> idSeed = {});

    Created create(const Table& table, std::vector<Change> changes);
    /// The row's new `updatedAt`; nothing when there is no such row.
    std::optional<std::string> update(const Table& table, const std::string& objectId, std::vector<Change> changes);
    /// False when there is no such row. With a `key`, a row that a delete of the same key removed counts as removed
    /// again, so that a caller whose answer was lost can learn that its delete was carried out, and nobody else can.
    bool remove(const Table& table, const std::string& objectId, const std::string& key = {});
    /// Each row has one value for each of the table's fields. Only rows whose id is a text are found, as only they can
    /// be updated or removed; `count` counts every row.
    std::vector<Row> find(const Table& table, const Query& query);
    std::int64_t count(const Table& table, const Query& query);

private:
    std::string timestamp() const;
    std::string newId(const Table& table);

    std::mutex lock;
    Sqlite database;
    std::function<double()> now;
    std::optional<std::uint32_t> seed;
};

} // namespace cloud
