#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The stored settings: texts and integers by key, kept in "settings.json" in the data folder. Changes stay in memory
/// until `flush`, which stores all of them or none. While no folder is open the values live in memory only.
class Settings {
public:
    /// Creates the folder if need be, locks it against other processes and reads it. Returns what went wrong, or an
    /// empty text.
    static std::string open(const std::string& folder);
    /// Flushes, unlocks and forgets the values.
    static void close();

    /// A key that is missing, or holds the other kind of value, gives the fallback.
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static std::int64_t getInteger(std::string_view key, std::int64_t fallback = 0);
    static void setString(std::string_view key, std::string value);
    static void setInteger(std::string_view key, std::int64_t value);

    /// False, with a line on standard error, when the changes may not have reached the disk; the next flush tries
    /// again.
    static bool flush();
};

} // namespace engine
