#include "cloud/Api.h"

#include "cloud/Parsing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <ranges>

namespace cloud {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view CLASSES_PATH = "/1.1/classes/";
constexpr int OK = 200, CREATED = 201, SERVER_ERROR = 500;
constexpr std::size_t MAX_IDEMPOTENCY_KEY_LENGTH = 64;
/// Visible ASCII: no blank, which HTTP could trim or fold, and no byte that the way there could change.
constexpr unsigned char FIRST_KEY_CHARACTER = 0x21, LAST_KEY_CHARACTER = 0x7e;
/// The longest id that a request can name a row by: the HTTP library reads a request line of at most 8 KiB, and this
/// leaves room in it for the method, the class and the protocol around an id whose every byte is percent-encoded.
constexpr std::size_t MAX_ID_BYTES = 2048;

Reply jsonReply(int status, const Json& body)
{
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json toJson(const Table& table, const Row& row)
{
    Json object = Json::object();
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::string name(table.fields[column].name);
        if (const auto* number = std::get_if<std::int64_t>(&row[column]))
            object[name] = *number;
        else if (const auto* text = std::get_if<std::string>(&row[column]))
            object[name] = *text;
    }
    return object;
}

/// Whether a request can name the row of this id, which an answer can then carry as it is: a text of UTF-8, since JSON
/// has no other, and one that fits in a path. A row written by hand may have another.
bool isNameable(const Table& table, const Row& row)
{
    const auto* id = std::get_if<std::string>(&row[table.findField("objectId") - table.fields.data()]);
    if (!id || id->empty() || id->size() > MAX_ID_BYTES)
        return false;
    try {
        static_cast<void>(Json(*id).dump());
        return true;
    } catch (const Json::type_error&) { // not UTF-8
        return false;
    }
}

bool asksForOneCode(const Query& query)
{
    return query.conditions.size() == 1 && query.conditions[0].field->name == "Code" &&
           query.conditions[0].relation == Query::Relation::Equal;
}

/// A key is kept and compared byte for byte, so it must be one that reached the back end as it was sent.
bool isKeepable(std::string_view key)
{
    return !key.empty() && key.size() <= MAX_IDEMPOTENCY_KEY_LENGTH && std::ranges::all_of(key, [](unsigned char c) {
        return c >= FIRST_KEY_CHARACTER && c <= LAST_KEY_CHARACTER;
    });
}

Reply list(Store& store, const Table& table, std::string_view parameters)
{
    const Search search = parseSearch(table, parameters);
    if (table.lookup == Table::Lookup::ByExactCode && !asksForOneCode(search.query))
        throw Refusal(Refusal::FORBIDDEN, "gift codes can only be looked up by their exact code");

    Json body{{"results", Json::array()}};
    // Offered, a row that no request could name would be claimed by a player and then not found: left out, it is an
    // unknown one, and stays for the operator.
    for (const Row& row : store.find(table, search.query) |
                              std::views::filter([&table](const Row& row) { return isNameable(table, row); }))
        body["results"].push_back(toJson(table, row));
    if (search.wantsCount)
        body["count"] = store.count(table, search.query);
    return jsonReply(OK, body);
}

Reply route(Store& store, std::string_view method, std::string_view target, std::string_view body,
            std::optional<std::string_view> idempotencyKey)
{
    const std::string_view path = target.substr(0, target.find('?'));
    const std::string_view parameters = target.substr(std::min(path.size() + 1, target.size()));
    const std::string_view place = path.starts_with(CLASSES_PATH) ? path.substr(CLASSES_PATH.size()) : "";
    const Table* table = findTable(place.substr(0, place.find('/')));
    if (!table)
        throw Refusal(Refusal::NOT_FOUND, "no such class");
    const bool isRow = place.size() > table->name.size();
    // Sent as a URL carries it, so that any id that a row has, such as one written by hand, can be asked for.
    const std::string objectId = isRow ? percentDecoded(place.substr(table->name.size() + 1)) : "";

    if (method == "GET" && !isRow)
        return list(store, *table, parameters);
    if (method == "POST" && !isRow && table->writable) {
        const Store::Created created = store.create(*table, parseChanges(*table, body));
        return jsonReply(CREATED, {{"objectId", created.objectId}, {"createdAt", created.createdAt}});
    }
    if (method == "PUT" && isRow && table->writable) {
        if (const auto updatedAt = store.update(*table, objectId, parseChanges(*table, body)))
            return jsonReply(OK, {{"objectId", objectId}, {"updatedAt", *updatedAt}});
    } else if (method == "DELETE" && isRow && table->deletable) {
        if (idempotencyKey && !isKeepable(*idempotencyKey))
            throw Refusal(Refusal::BAD_REQUEST, "an idempotency key is 1 to 64 visible ASCII characters");
        if (store.remove(*table, objectId, std::string(idempotencyKey.value_or(""))))
            return jsonReply(OK, Json::object());
    } else {
        throw Refusal(Refusal::FORBIDDEN, "not allowed on this class");
    }
    throw Refusal(Refusal::NOT_FOUND, "no such row");
}

} // namespace

Reply errorReply(int status, std::string_view reason)
{
    return jsonReply(status, {{"code", status}, {"error", reason}});
}

Reply answer(Store& store, std::string_view method, std::string_view target, std::string_view body,
             std::optional<std::string_view> idempotencyKey)
{
    try {
        return route(store, method, target, body, idempotencyKey);
    } catch (const Refusal& refusal) {
        return errorReply(refusal.status, refusal.what());
    } catch (const DatabaseError& error) {
        std::fprintf(stderr, "the back end's database failed: %s\n", error.what());
        return errorReply(SERVER_ERROR, "the database failed");
    }
}

} // namespace cloud
