/*
 * Turns a request's query string or JSON body into the conditions, order and changes that the
 * store takes. `parseSearch` splits the parameters, decodes each value and hands it to the reader
 * for its name; `parseChanges` goes through the members of a body. Both find fields with
 * `fieldNamed` and convert values with `valueFor`, so an unknown field or a wrong type is refused
 * alike. The first thing refused throws, so a caller never gets a half-read result.
 */
#include "cloud/Parsing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <ranges>

namespace cloud {

namespace {

using Json = nlohmann::json;

constexpr int MAX_LIMIT = 1000;
/// Room for the longest name that the game takes: 200 characters of four bytes, in Base64.
constexpr std::size_t MAX_TEXT_BYTES = 2048;
constexpr std::size_t MAX_NESTING = 8;

/// The comparisons that `where` takes besides equality.
struct Operator {
    std::string_view name;
    Query::Relation relation;
};
// Names are matched whole, so "$gt" does not catch "$gte". One that is not listed, such as "$lt",
// is refused.
constexpr Operator OPERATORS[]{
    {"$gte", Query::Relation::AtLeast},
    {"$lte", Query::Relation::AtMost},
    {"$gt", Query::Relation::Above},
    {"$ne", Query::Relation::NotEqual},
};

/// "0" stands for any digit.
constexpr std::string_view DATE_FORM = "0000-00-00T00:00:00.000Z";

// Never returning, it can end a `switch` case in `valueFor` without a `break`.
[[noreturn]] void refuse(const std::string& reason)
{
    throw Refusal(Refusal::BAD_REQUEST, reason);
}

// The parts point into `text`, which must outlive them. An empty text has no parts, while "a,,b"
// has an empty one in the middle.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

Json parseObject(std::string_view text, const char* what)
{
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > static_cast<int>(MAX_NESTING))
            refuse("JSON nested too deeply");
        return true;
    };
    // With `false`, malformed JSON comes back as a discarded value instead of an exception, and
    // fails the object test below. Too deep a text is refused from within the callback, which ends
    // the parse at once.
    Json object = Json::parse(text, limitDepth, false);
    if (!object.is_object())
        refuse(std::string(what) + " must be a JSON object");
    return object;
}

const Field& fieldNamed(const Table& table, std::string_view name)
{
    const Field* field = table.findField(name);
    if (!field)
        refuse(std::string(table.name) + " has no field '" + std::string(name) + "'");
    return *field;
}

/// Whether `json` is an object of just `marker`: `kind` and one more member, `payload`.
bool isTagged(const Json& json, const char* marker, const char* kind, const char* payload)
{
    // The object test comes first because `value` throws on anything else. A missing marker reads
    // as null, which equals no `kind`.
    return json.is_object() && json.size() == 2 && json.contains(payload) && json.value(marker, Json()) == kind;
}

bool isDateText(const Json& json)
{
    // The lengths must agree as well. Texts of this one form run from year to millisecond at a
    // fixed width, so comparing them as text puts them in order of time.
    return json.is_string() && std::ranges::equal(json.get_ref<const std::string&>(), DATE_FORM, [](char c, char form) {
               return form == '0' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == form;
           });
}

Value valueFor(const Field& field, const Json& json)
{
    using Limits = std::numeric_limits<std::int32_t>;
    switch (field.type) {
    case Field::Type::Integer:
        // Compared as a double, which holds both bounds exactly: 18446744073709551615 read
        // straight into a signed 64-bit number would turn into -1 and pass. A number written as
        // 5.0 is not an integer here.
        if (json.is_number_integer() && json.get<double>() >= Limits::min() && json.get<double>() <= Limits::max())
            return json.get<std::int64_t>();
        refuse(std::string(field.name) + " takes a 32-bit integer");
    case Field::Type::Text:
        if (json.is_string() && json.get_ref<const std::string&>().size() <= MAX_TEXT_BYTES)
            return json.get<std::string>();
        refuse(std::string(field.name) + " takes a text of at most " + std::to_string(MAX_TEXT_BYTES) + " bytes");
    case Field::Type::Date:
        if (isTagged(json, "__type", "Date", "iso") && isDateText(json["iso"]))
            return json["iso"].get<std::string>();
    }
    refuse(std::string(field.name) + " takes a date");
}

void readWhere(const Table& table, std::string_view text, Query& query)
{
    using enum Query::Relation;
    const Json where = parseObject(text, "where");
    for (const auto& [name, test] : where.items()) {
        const Field& field = fieldNamed(table, name);
        // A plain value, or an object tagged as a date, asks for equality. Any other object holds
        // operators, each a condition of its own: {"$gte": 1, "$lte": 9} adds two. An empty object
        // would add none and so widen the search, but goes to `valueFor`, which refuses it.
        if (!test.is_object() || test.empty() || test.contains("__type")) {
            query.conditions.push_back({&field, Equal, valueFor(field, test)});
            continue;
        }
        for (const auto& [operatorName, bound] : test.items()) {
            const auto relation = std::ranges::find(OPERATORS, operatorName, &Operator::name);
            if (relation == std::end(OPERATORS))
                refuse("unknown operator '" + operatorName + "'");
            query.conditions.push_back({&field, relation->relation, valueFor(field, bound)});
        }
    }
}

void readOrder(const Table& table, std::string_view text, Query& query)
{
    for (const std::string_view key : split(text, ',')) {
        const bool descending = key.starts_with('-');
        query.order.push_back({&fieldNamed(table, key.substr(descending ? 1 : 0)), descending});
    }
    // A field may be named more than once, so this is what bounds the length of the order.
    if (query.order.size() > table.fields.size())
        refuse("too many fields in order");
}

int readCount(const std::string& name, std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        refuse(name + " takes a whole number");
    // Too large a number is lowered, not refused: 5000 gives 1000. A sign, an empty text or a
    // number beyond 64 bits has been refused above.
    return static_cast<int>(std::min<std::uint64_t>(value, MAX_LIMIT));
}

} // namespace

// Ours rather than the HTTP library's, which damages a value with a bare "=" or "+" in it.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '%') {
            const std::string_view digits = text.substr(i + 1, 2);
            // Both characters must be read as hex: "%41" gives "A", while "%4" at the end or "%4g"
            // stops after one digit and is refused.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr - digits.data() != 2)
                refuse("malformed percent-encoding");
            i += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

Search parseSearch(const Table& table, std::string_view parameters)
{
    Search search;
    // Splitting comes before decoding, so a "%26" within a value stays part of it.
    for (const std::string_view parameter : split(parameters, '&')) {
        if (parameter.empty())
            continue; // the game joins its parameters with "&&"
        const std::string name(parameter.substr(0, parameter.find('=')));
        // Only the first "=" separates. A parameter without one has an empty value, and the `min`
        // keeps `substr` within the text.
        const std::string value = percentDecoded(parameter.substr(std::min(name.size() + 1, parameter.size())));
        if (name == "where")
            readWhere(table, value, search.query);
        else if (name == "order")
            readOrder(table, value, search.query);
        else if (name == "limit")
            search.query.limit = readCount(name, value);
        else if (name == "count")
            search.wantsCount = readCount(name, value) > 0;
        else
            refuse("unknown parameter '" + name + "'");
    }
    return search;
}

std::vector<Change> parseChanges(const Table& table, std::string_view body)
{
    std::vector<Change> changes;
    const Json object = parseObject(body, "the body");
    for (const auto& [name, value] : object.items()) {
        const Field& field = fieldNamed(table, name);
        if (!field.writable)
            refuse(name + " is kept by the server");
        // {"__op": "Increment", "amount": 5} becomes a change of 5 marked as an increment, and the
        // amount must pass the same 32-bit check as a plain value. On a field of another type the
        // object itself goes to `valueFor`, which refuses it.
        const bool increment = field.type == Field::Type::Integer && isTagged(value, "__op", "Increment", "amount");
        changes.push_back({&field, valueFor(field, increment ? value["amount"] : value), increment});
    }
    return changes;
}

} // namespace cloud
