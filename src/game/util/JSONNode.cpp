/*
 * Wraps an nlohmann JSON value in a node that is cheap to copy. Copies of a node share one Value,
 * and set and append go through edit, which first makes a separate copy if the value is shared.
 * find and children return nodes with values of their own, so a change to one of those does not
 * reach the parent and has to be set there again. The typed readers convert between types and
 * clamp numbers that are too large.
 */
#include "game/util/JSONNode.h"

#include "game/util/Util.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vexmoor {

using Json = nlohmann::ordered_json;

struct JSONNode::Value {
    Json json;
};

namespace {

/// Copying a value recurses, so a text that nests without end must not become one.
constexpr int MAX_DEPTH = 32;

// Counts brackets outside of strings without parsing. 32 open ones pass, and the loop stops at the
// 33rd.
bool nestsTooDeeply(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        // Inside a string a backslash skips the next character, so an escaped quote does not end
        // the string and brackets in the text stay uncounted.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

} // namespace

JSONNode::JSONNode() : JSONNode(Value{}) {}
JSONNode::JSONNode(bool value) : JSONNode(Value{value}) {}
JSONNode::JSONNode(int value) : JSONNode(Value{value}) {}
JSONNode::JSONNode(std::int64_t value) : JSONNode(Value{value}) {}
JSONNode::JSONNode(const std::string& value) : JSONNode(Value{value}) {}
JSONNode::JSONNode(Value value) : m_ptrValue(std::make_shared<Value>(std::move(value))) {}

JSONNode JSONNode::object(std::initializer_list<std::pair<std::string, JSONNode>> members)
{
    JSONNode node(Value{Json::object()});
    for (const auto& [key, value] : members)
        node.set(key, value);
    return node;
}

JSONNode JSONNode::array()
{
    return JSONNode(Value{Json::array()});
}

JSONNode JSONNode::parse(std::string_view text)
{
    if (nestsTooDeeply(text))
        return {};
    // With exceptions off, broken text gives a discarded value. That is not structured, so it ends
    // as a null node, as does a bare number or string.
    Json json = Json::parse(text, nullptr, false);
    return json.is_structured() ? JSONNode(Value{std::move(json)}) : JSONNode();
}

std::string JSONNode::write() const
{
    // Writes a single line. Bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return m_ptrValue->json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JSONNode::isNull() const
{
    return m_ptrValue->json.is_null();
}

bool JSONNode::isObject() const
{
    return m_ptrValue->json.is_object();
}

std::optional<JSONNode> JSONNode::find(const std::string& key) const
{
    const Json& json = m_ptrValue->json;
    // On an array or a scalar the library's find gives end, so these simply have no members.
    const auto member = json.find(key);
    if (member == json.end())
        return std::nullopt;
    return JSONNode(Value{*member});
}

std::vector<JSONNode> JSONNode::children() const
{
    std::vector<JSONNode> nodes;
    if (m_ptrValue->json.is_structured())
        for (const Json& child : m_ptrValue->json)
            nodes.push_back(JSONNode(Value{child}));
    return nodes;
}

bool JSONNode::asBool() const
{
    // Goes through float so that 0.5 counts as true; the text "1" is true and "0" false.
    return asFloat() != 0;
}

int JSONNode::asInt() const
{
    using Limits = std::numeric_limits<int>;
    // 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(asLong(), Limits::min(), Limits::max()));
}

std::int64_t JSONNode::asLong() const
{
    // Just below the 64-bit limit of about 9.22e18. The limit itself would round up as a double to
    // a value that no longer fits the cast.
    constexpr double LARGEST = 9e18;
    const Json& json = m_ptrValue->json;
    // Must come before the integer test, which is true for unsigned values too and would let the
    // large ones wrap.
    if (json.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(json.get<std::uint64_t>(), INT64_MAX));
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_number_float())
        return static_cast<std::int64_t>(std::clamp(json.get<double>(), -LARGEST, LARGEST));
    if (json.is_boolean())
        return json.get<bool>();
    return Util::toLong(asString());
}

float JSONNode::asFloat() const
{
    constexpr double LARGEST = std::numeric_limits<float>::max();
    const Json& json = m_ptrValue->json;
    if (json.is_number())
        return static_cast<float>(std::clamp(json.get<double>(), -LARGEST, LARGEST));
    return json.is_string() ? std::strtof(asString().c_str(), nullptr) : static_cast<float>(asLong());
}

std::string JSONNode::asString() const
{
    const Json& json = m_ptrValue->json;
    if (json.is_string())
        return json.get<std::string>();
    // Numbers and booleans give their JSON text, such as 12 or true; null, arrays and objects give
    // an empty string.
    return json.is_number() || json.is_boolean() ? write() : std::string();
}

void JSONNode::set(const std::string& key, const JSONNode& value)
{
    // A null node turns into an object here; on an array or a scalar the library throws.
    edit().json[key] = value.m_ptrValue->json;
}

void JSONNode::append(const JSONNode& value)
{
    edit().json.push_back(value.m_ptrValue->json);
}

JSONNode::Value& JSONNode::edit()
{
    if (m_ptrValue.use_count() > 1)
        m_ptrValue = std::make_shared<Value>(*m_ptrValue);
    return *m_ptrValue;
}

} // namespace vexmoor
