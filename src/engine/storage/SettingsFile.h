#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Disk;

using SettingsValues = std::map<std::string, std::variant<std::string, std::int64_t>, std::less<>>;

/// Keeps the settings of one folder on disk so that no failure, and no power cut, loses them. "settings.json" is only
/// ever replaced whole; the file it replaces lives on as "settings.json.previous"; and a file that cannot be read is
/// renamed to "NAME.unreadable-N" rather than overwritten. Trouble is reported on standard error.
class SettingsFile {
public:
    SettingsFile(Disk& disk, const std::string& folder);

    /// The current values, else the previous ones, else none.
    SettingsValues load();
    bool store(const SettingsValues& values);

private:
    std::optional<SettingsValues> loadFrom(const std::string& path);
    bool setAsideUnreadable();
    void keepPrevious();

    // These return 0 or an error number.
    int readAll(const std::string& path, std::string& bytes);
    int writeDurably(const std::string& path, const std::string& bytes);
    int syncFolder();

    Disk& disk;
    std::string folder, currentPath, previousPath;
    std::optional<std::string> currentBytes; ///< what the current file holds, while it is known to be good
    std::vector<std::string> unreadable;     ///< files still to be set aside
};

} // namespace engine
