/*
 * Holds the settings of one data folder in process-wide variables. Getters read the map, setters
 * change it and raise a flag, and flushing hands the whole map to the settings file when that flag
 * is up. Opening closes whatever was open, then takes the folder lock before it reads. Nothing
 * here locks between threads, so calls must not overlap.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/Disk.h"
#include "engine/storage/SettingsFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

Disk disk;
std::optional<SettingsFile> file;
SettingsValues values;
bool changed = false;
int lockedFolder = -1;

template <class T>
const T* findValue(std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void setValue(std::string_view key, SettingsValues::mapped_type value)
{
    // Setting an equal value causes no disk write later. The kind counts too: the text "5" and the
    // integer 5 differ.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

} // namespace

std::string Settings::open(const std::string& folder)
{
    close();
    std::error_code creation;
    std::filesystem::create_directories(folder, creation);

    // Locking the folder itself leaves no stale file behind and works where nothing can be written.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If creating the folder failed, that error is the cause and is reported in place of the one
    // from opening it.
    if (descriptor < 0)
        return "cannot use the data folder " + folder + ": " + (creation ? creation.message() : std::strerror(errno));
    // Only a lock held elsewhere stops the opening; a file system that cannot lock at all does
    // not.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return "the data folder " + folder + " is in use by another running copy of the game";
    }
    lockedFolder = descriptor;
    values = file.emplace(disk, folder).load();
    return {};
}

void Settings::close()
{
    // Storing comes before the file and the values are dropped, and the lock goes last, so no
    // other process can open the folder in the middle of a save.
    flush();
    file.reset();
    values.clear();
    changed = false;
    if (lockedFolder >= 0)
        ::close(std::exchange(lockedFolder, -1));
}

std::string Settings::getString(std::string_view key, std::string_view fallback)
{
    const auto* value = findValue<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::int64_t Settings::getInteger(std::string_view key, std::int64_t fallback)
{
    const auto* value = findValue<std::int64_t>(key);
    return value ? *value : fallback;
}

void Settings::setString(std::string_view key, std::string value)
{
    setValue(key, std::move(value));
}

void Settings::setInteger(std::string_view key, std::int64_t value)
{
    setValue(key, value);
}

bool Settings::flush()
{
    if (changed && file)
        changed = !file->store(values);
    // Without a file there is nothing to store to, so pending changes do not count as a failure.
    return !changed || !file;
}

} // namespace engine
