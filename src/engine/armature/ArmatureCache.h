#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ArmatureData;

/// The loaded armature files (docs/content.md). A missing or malformed one is reported.
class ArmatureCache {
public:
    /// Loads the file and its atlases, unless it is loaded.
    static void addFile(const std::string& path);
    /// The same in the background. Requests are answered between frames and in order, also when they fail or need no
    /// work, with the share of the queued files that is done: 1 for the last.
    static void addFileAsync(const std::string& path, std::function<void(float)> progress);
    /// Armatures already made from it live on.
    static void removeFile(const std::string& path);
    static bool isLoaded(const std::string& path);

    /// By the name inside the file; null when it is not loaded.
    static std::shared_ptr<const ArmatureData> find(std::string_view armatureName);
    /// Also forgets the requests under way.
    static void clear();
};

} // namespace engine
