#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game did that leaves no trace in the scene: sounds, analytics events, and assets that it asked for in vain.
/// Entries are kept only while somebody is recording. Safe on any thread.
class Journal {
public:
    struct Entries {
        std::vector<std::string> sounds, analytics, missing;
    };

    static void sound(std::string_view path);
    static void analytics(std::string_view event);
    /// `kind` is "file", "frame", "widget", "movement", "bone" or the like. Also written to standard error, once.
    static void missing(std::string_view kind, std::string_view name);

    static void startRecording();
    /// Everything since the last call.
    static Entries take();
};

} // namespace engine
