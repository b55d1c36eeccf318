/*
 * Looks up members of a JSON object by key and puts a default in place of a missing one.
 * Conversion is left to JSONNode, so a fallback covers only absence: a member that is there with
 * another type is converted instead.
 */
#include "game/util/JSONHelper.h"

namespace vexmoor {

JSONNode JSONHelper::optNode(const JSONNode& node, const std::string& key)
{
    return node.find(key).value_or(JSONNode::object());
}

JSONNode JSONHelper::optArray(const JSONNode& node, const std::string& key)
{
    // An empty object serves as the empty array here, since a loop over its children runs zero
    // times. A member that is present comes back whatever its type.
    return optNode(node, key);
}

bool JSONHelper::optBool(const JSONNode& node, const std::string& key, bool fallback)
{
    const auto member = node.find(key);
    return member ? member->asBool() : fallback;
}

int JSONHelper::optInt(const JSONNode& node, const std::string& key, int fallback)
{
    const auto member = node.find(key);
    return member ? member->asInt() : fallback;
}

std::int64_t JSONHelper::optLong(const JSONNode& node, const std::string& key, std::int64_t fallback)
{
    const auto member = node.find(key);
    return member ? member->asLong() : fallback;
}

float JSONHelper::optFloat(const JSONNode& node, const std::string& key, float fallback)
{
    const auto member = node.find(key);
    return member ? member->asFloat() : fallback;
}

std::string JSONHelper::optString(const JSONNode& node, const std::string& key)
{
    const auto member = node.find(key);
    return member ? member->asString() : std::string();
}

JSONNode JSONHelper::optFirstJSONNode(const JSONNode& node)
{
    const std::vector<JSONNode> children = node.children();
    return children.empty() ? JSONNode() : children.front();
}

} // namespace vexmoor
