/*
 * Loads and saves the settings so that a good copy exists on disk at each step. A save writes the
 * new text under a staging name, gives the old file its second name, renames the new one into
 * place and then syncs the folder. The remembered bytes of the current file tell whether it is fit
 * to become the previous one. Files that failed to load are queued, and saving is refused until
 * they have been moved away.
 */
#include "engine/storage/SettingsFile.h"

#include "engine/storage/Disk.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* STAGING_SUFFIX = ".new";

void report(const std::string& message)
{
    std::fprintf(stderr, "settings: %s\n", message.c_str());
}

// Must be called directly on the result of a system call, before another call can change errno.
int errorOf(long result)
{
    return result < 0 ? errno : 0;
}

std::optional<SettingsValues> parse(const std::string& bytes)
{
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so fails the next test.
    const auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    SettingsValues values;
    for (const auto& [key, value] : document.items()) {
        // One value of another kind, such as 1.5, true or a nested object, makes the whole file
        // count as damaged. Skipping it would lose it at the next save.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer())
            values[key] = value.get<std::int64_t>();
        else
            return std::nullopt;
    }
    return values;
}

/// Nothing when a text is not UTF-8: mending it would store something other than what was given.
std::optional<std::string> serialise(const SettingsValues& values)
{
    auto document = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    try {
        return document.dump(2) + '\n';
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;
    }
}

} // namespace

SettingsFile::SettingsFile(Disk& storage, const std::string& dataFolder)
    : disk(storage),
      folder(dataFolder),
      currentPath(dataFolder + (dataFolder.ends_with('/') ? "" : "/") + "settings.json"),
      previousPath(currentPath + ".previous")
{
}

SettingsValues SettingsFile::load()
{
    auto values = loadFrom(currentPath);
    if (!values) {
        values = loadFrom(previousPath);
        if (values)
            report("going on from " + previousPath);
    }
    // When the previous file was used, the bytes of the current one stay unset, so the next save
    // leaves that previous file alone.
    setAsideUnreadable();
    return values.value_or(SettingsValues{});
}

bool SettingsFile::store(const SettingsValues& values)
{
    const auto refuse = [this](const std::string& reason) {
        report("could not save " + currentPath + ": " + reason);
        return false;
    };
    // Done before any file is touched, so a text that cannot be stored leaves the disk as it was.
    auto bytes = serialise(values);
    if (!bytes)
        return refuse("a text is not valid UTF-8");
    if (!setAsideUnreadable())
        return refuse("an unreadable file is in the way");

    const std::string staged = currentPath + STAGING_SUFFIX;
    int error = writeDurably(staged, *bytes);
    if (!error) {
        // Runs only once the new file is safely written, and before the rename, while the current
        // name still leads to the old values.
        keepPrevious();
        error = errorOf(disk.rename(staged, currentPath));
    }
    if (error) {
        disk.remove(staged);
        return refuse(std::strerror(error));
    }
    // Set before the folder is synced, because the current name already leads to the new bytes
    // even if that sync fails.
    currentBytes = std::move(bytes);
    error = syncFolder();
    return !error || refuse(std::strerror(error));
}

std::optional<SettingsValues> SettingsFile::loadFrom(const std::string& path)
{
    std::string bytes;
    const int error = readAll(path, bytes);
    // A missing file is normal on a first start, so it is neither reported nor queued.
    if (error == ENOENT)
        return std::nullopt;
    auto values = error ? std::nullopt : parse(bytes);
    if (!values) {
        report("cannot read " + path + ": " + (error ? std::strerror(error) : "it is damaged"));
        unreadable.push_back(path);
    } else if (path == currentPath) {
        currentBytes = std::move(bytes);
    }
    return values;
}

bool SettingsFile::setAsideUnreadable()
{
    std::erase_if(unreadable, [this](const std::string& path) {
        std::string refuge;
        // Looks for the first free number: if "unreadable-1" exists, "unreadable-2" is taken, so
        // files kept earlier are not overwritten.
        for (int number = 1; refuge.empty() || ::access(refuge.c_str(), F_OK) == 0; ++number)
            refuge = path + ".unreadable-" + std::to_string(number);
        // A file that has vanished needs no protection and leaves the queue. After any other error
        // it stays queued, and the next save tries again.
        if (const int error = errorOf(disk.rename(path, refuge)))
            return error == ENOENT;
        report("kept it as " + refuge);
        return true;
    });
    return unreadable.empty();
}

void SettingsFile::keepPrevious()
{
    if (!currentBytes)
        return;
    // A second name costs no writing and leaves the current file in place; not every file system offers one.
    const std::string staged = previousPath + STAGING_SUFFIX;
    // Linking fails when the name exists, so a leftover from an interrupted save has to go first.
    disk.remove(staged);
    int error = disk.link(currentPath, staged) == 0 ? 0 : writeDurably(staged, *currentBytes);
    if (!error)
        error = errorOf(disk.rename(staged, previousPath));
    disk.remove(staged); // renaming does nothing when both names are already the same file
    if (error)           // the new values matter more than the spare copy, so the save goes on
        report("could not renew " + previousPath + ": " + std::strerror(error));
}

int SettingsFile::readAll(const std::string& path, std::string& bytes)
{
    const int file = disk.open(path, O_RDONLY);
    if (file < 0)
        return errno;
    char buffer[16384];
    int error = 0;
    // Starting at -1 lets the loop begin. An interrupted read leaves the count at -1 with no error
    // and is repeated; 0 is the end of the file.
    for (ssize_t count = -1; count != 0 && !error;) {
        count = disk.read(file, buffer, sizeof buffer);
        if (count > 0)
            bytes.append(buffer, static_cast<std::size_t>(count));
        else if (count < 0 && errno != EINTR)
            error = errno;
    }
    disk.close(file);
    return error;
}

int SettingsFile::writeDurably(const std::string& path, const std::string& bytes)
{
    // A leftover of this name may be a second name of a good file, so it is never written through.
    disk.remove(path);
    const int file = disk.open(path, O_WRONLY | O_CREAT | O_EXCL);
    if (file < 0)
        return errno;
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t count = disk.write(file, bytes.data() + done, bytes.size() - done);
        // A write may take only part: if 4 of 10 bytes went out, the next one starts at byte 4
        // with 6 left.
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            error = errno;
    }
    // The content must be on disk before the caller renames the file, or a power cut could leave
    // the final name on an empty file.
    if (!error)
        error = errorOf(disk.sync(file));
    const int closing = errorOf(disk.close(file));
    return error ? error : closing;
}

// Makes the renames themselves last: syncing a file does not cover its entry in the folder.
int SettingsFile::syncFolder()
{
    const int descriptor = disk.open(folder, O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return errno;
    const int error = errorOf(disk.sync(descriptor));
    disk.close(descriptor);
    return error == EINVAL ? 0 : error; // some file systems have no such operation for folders
}

} // namespace engine
