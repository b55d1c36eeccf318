#include "cloud/Store.h"

#include "cloud/Token.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace cloud {

namespace {

constexpr std::size_t ID_LENGTH = 24;

/// Which delete removed a row, by its idempotency key. Outside the classes, so no request can read it.
constexpr const char* REMOVALS = "Removal";

/// One for each order in which the game asks for players, so that a list costs the same among a million of them.
constexpr const char* INDEXES[] = {
    "CREATE INDEX IF NOT EXISTS PlayerByGear ON Player (GearScore)",
    "CREATE INDEX IF NOT EXISTS PlayerByScore ON Player (Score, GearScore)",
    "CREATE INDEX IF NOT EXISTS PlayerBySurvival ON Player (SurviveTime, GearScore)",
    "CREATE INDEX IF NOT EXISTS PlayerByActivity ON Player (updatedAt, Score)",
    "CREATE UNIQUE INDEX IF NOT EXISTS GiftCodeByCode ON GiftCode (Code)",
};

template <class Items, class Spell>
std::string joined(const Items& items, const char* separator, Spell spell)
{
    std::string text;
    for (const auto& item : items)
        text.append(text.empty() ? "" : separator).append(spell(item));
    return text;
}

std::string nameOf(const Table& table)
{
    return std::string(table.name);
}

Row valuesOf(const std::vector<Change>& changes)
{
    Row values;
    for (const Change& change : changes)
        values.push_back(change.value);
    return values;
}

/// A blob or a null, which only a hand can store as an id, is no text that a request could name its row by; a blob may
/// even have the bytes of another row's id.
constexpr std::string_view HAS_TEXT_ID = "typeof(objectId) = 'text'";

/// " FROM ... WHERE ...", with the values for its question marks added to `parameters`, and `required` as a condition
/// besides the query's.
std::string selection(const Table& table, const Query& query, Row& parameters, std::string_view required = {})
{
    std::string conditions = joined(query.conditions, " AND ", [&parameters](const Query::Condition& condition) {
        constexpr std::array RELATIONS{" = ?", " >= ?", " <= ?", " > ?", " <> ?"};
        parameters.push_back(condition.value);
        return std::string(condition.field->name) + RELATIONS[static_cast<std::size_t>(condition.relation)];
    });
    if (!required.empty())
        conditions.append(conditions.empty() ? "" : " AND ").append(required);
    return " FROM " + nameOf(table) + (conditions.empty() ? "" : " WHERE " + conditions);
}

double systemTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

Store::Store(const std::string& file, std::function<double()> clock, std::optional<std::uint32_t> idSeed)
    : database(file), now(clock ? std::move(clock) : systemTime), seed(idSeed)
{
    database.run("BEGIN");
    for (const Table* table : allTables()) {
        const std::string columns = joined(table->fields, ", ", [](const Field& field) {
            return std::string(field.name) + (field.type == Field::Type::Integer ? " INTEGER" : " TEXT");
        });
        database.run("CREATE TABLE IF NOT EXISTS " + nameOf(*table) + " (" + columns + ", PRIMARY KEY (objectId))");
    }
    database.run("CREATE TABLE IF NOT EXISTS " + std::string(REMOVALS) +
                 " (class TEXT, objectId TEXT, key TEXT, PRIMARY KEY (class, objectId))");
    for (const char* index : INDEXES)
        database.run(index);
    database.run("COMMIT");
}

std::string Store::timestamp() const
{
    // Texts of this one form sort as their times do, so dates are stored and compared as texts.
    const double time = now();
    const auto seconds = static_cast<std::time_t>(std::floor(time));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::array<char, 64> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &fields);
    std::snprintf(&text[length], text.size() - length, ".%03dZ", static_cast<int>((time - std::floor(time)) * 1000));
    return text.data();
}

std::string Store::newId(const Table& table)
{
    if (!seed)
        return randomToken(ID_LENGTH);
    const Value last = database.run("SELECT ifnull(max(rowid), 0) FROM " + nameOf(table)).at(0).at(0);
    return derivedToken(std::to_string(*seed) + nameOf(table) + std::to_string(std::get<std::int64_t>(last)),
                        ID_LENGTH);
}

Store::Created Store::create(const Table& table, std::vector<Change> changes)
{
    const std::scoped_lock guard(lock);
    Created created{newId(table), timestamp()};
    changes.push_back({table.findField("objectId"), created.objectId});
    changes.push_back({table.findField("createdAt"), created.createdAt});
    changes.push_back({table.findField("updatedAt"), created.createdAt});
    const std::string columns = joined(changes, ", ", [](const Change& change) { return change.field->name; });
    const std::string marks = joined(changes, ", ", [](const Change&) { return "?"; });
    database.run("INSERT INTO " + nameOf(table) + " (" + columns + ") VALUES (" + marks + ")", valuesOf(changes));
    return created;
}

std::optional<std::string> Store::update(const Table& table, const std::string& objectId, std::vector<Change> changes)
{
    const std::scoped_lock guard(lock);
    const std::string updatedAt = timestamp();
    changes.push_back({table.findField("updatedAt"), updatedAt});
    const std::string assignments = joined(changes, ", ", [](const Change& change) {
        const std::string name(change.field->name);
        // A sum stops at the ends of what the game's 32-bit integers hold.
        return name + (change.increment ? " = max(-2147483648, min(2147483647, ifnull(" + name + ", 0) + ?))" : " = ?");
    });
    Row parameters = valuesOf(changes);
    parameters.emplace_back(objectId);
    database.run("UPDATE " + nameOf(table) + " SET " + assignments + " WHERE objectId = ?", parameters);
    return database.changes() > 0 ? std::optional(updatedAt) : std::nullopt;
}

bool Store::remove(const Table& table, const std::string& objectId, const std::string& key)
{
    const std::scoped_lock guard(lock);
    // The row and the note of who removed it go together, or neither does.
    database.run("BEGIN IMMEDIATE");
    try {
        database.run("DELETE FROM " + nameOf(table) + " WHERE objectId = ?", {objectId});
        bool removed = database.changes() > 0;
        if (removed && !key.empty())
            database.run("INSERT OR REPLACE INTO " + std::string(REMOVALS) + " VALUES (?, ?, ?)",
                         {nameOf(table), objectId, key});
        else if (!key.empty())
            removed =
                !database
                     .run("SELECT 1 FROM " + std::string(REMOVALS) + " WHERE class = ? AND objectId = ? AND key = ?",
                          {nameOf(table), objectId, key})
                     .empty();
        database.run("COMMIT");
        return removed;
    } catch (...) {
        database.rollBack();
        throw;
    }
}

std::vector<Row> Store::find(const Table& table, const Query& query)
{
    Row parameters;
    std::string sql = "SELECT " + joined(table.fields, ", ", [](const Field& field) { return field.name; }) +
                      selection(table, query, parameters, HAS_TEXT_ID);
    if (!query.order.empty()) {
        sql += " ORDER BY " + joined(query.order, ", ", [](const Query::Order& order) {
                   return std::string(order.field->name) + (order.descending ? " DESC" : "");
               });
    }
    parameters.emplace_back(std::int64_t{query.limit});
    const std::scoped_lock guard(lock);
    return database.run(sql + " LIMIT ?", parameters);
}

std::int64_t Store::count(const Table& table, const Query& query)
{
    Row parameters;
    const std::string sql = "SELECT count(*)" + selection(table, query, parameters);
    const std::scoped_lock guard(lock);
    return std::get<std::int64_t>(database.run(sql, parameters).at(0).at(0));
}

} // namespace cloud
