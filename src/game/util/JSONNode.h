#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexmoor {

/// A JSON value. Objects keep their members in order, the text is compact, and no read ever fails: a value of another
/// type is converted, or reads as zero or empty.
class JSONNode {
public:
    /// The null value.
    JSONNode();
    JSONNode(bool value);
    JSONNode(int value);
    JSONNode(std::int64_t value);
    JSONNode(const std::string& value);
    JSONNode(const char* value) : JSONNode(std::string(value)) {}

    static JSONNode object(std::initializer_list<std::pair<std::string, JSONNode>> members = {});
    static JSONNode array();
    /// Null unless the text is one well-formed object or array.
    static JSONNode parse(std::string_view text);
    std::string write() const;

    bool isNull() const;
    bool isObject() const;
    /// The member of that name, if this is an object and has one.
    std::optional<JSONNode> find(const std::string& key) const;
    /// The elements of an array or the member values of an object.
    std::vector<JSONNode> children() const;

    bool asBool() const;
    /// Numbers out of range stop at the type's limits.
    int asInt() const;
    std::int64_t asLong() const;
    float asFloat() const;
    std::string asString() const;

    /// Adds a member to an object.
    void set(const std::string& key, const JSONNode& value);
    /// Adds an element to an array.
    void append(const JSONNode& value);

private:
    struct Value;
    explicit JSONNode(Value value);
    Value& edit();

    std::shared_ptr<Value> m_ptrValue; ///< shared between copies until one is edited
};

} // namespace vexmoor
