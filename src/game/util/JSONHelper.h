#pragma once

#include "game/util/JSONNode.h"

namespace vexmoor {

/// Typed reads of an object's members, each with a default for a member that is missing.
class JSONHelper {
public:
    /// An empty object when the member is missing.
    static JSONNode optNode(const JSONNode& node, const std::string& key);
    /// A node without children when the member is missing.
    static JSONNode optArray(const JSONNode& node, const std::string& key);
    static bool optBool(const JSONNode& node, const std::string& key, bool fallback);
    static int optInt(const JSONNode& node, const std::string& key, int fallback);
    static std::int64_t optLong(const JSONNode& node, const std::string& key, std::int64_t fallback);
    static float optFloat(const JSONNode& node, const std::string& key, float fallback);
    static std::string optString(const JSONNode& node, const std::string& key);
    /// The first child, or null.
    static JSONNode optFirstJSONNode(const JSONNode& node);
};

} // namespace vexmoor
