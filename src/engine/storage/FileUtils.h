#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Knows the two places where files live: the read-only assets and the player's data folder. Both are set once, before
/// anything is loaded; from then on every call is safe on any thread.
class FileUtils {
public:
    static void setAssetRoot(std::string folder);
    static void setWritablePath(std::string folder);
    /// The data folder, ending in '/'.
    static const std::string& getWritablePath();

    /// Where an asset lies on disk; an absolute path is returned as it is.
    static std::string assetPath(std::string_view path);
    static bool fileExists(std::string_view path);
    /// The whole of an asset or of a file given by its absolute path; nothing when it cannot be read to its end.
    static std::optional<std::string> readFile(std::string_view path);
};

} // namespace engine
