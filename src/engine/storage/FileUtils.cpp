/*
 * Turns asset names into disk paths and reads whole files. Both folders are kept with a closing
 * slash, so paths are built by plain joining. They are globals without a lock, so they must be set
 * before other threads read them.
 */
#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace engine {

namespace {

std::string assetRoot = "./";
std::string writablePath = "./";

std::string withTrailingSlash(std::string folder)
{
    if (folder.empty())
        return "./";
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

} // namespace

void FileUtils::setAssetRoot(std::string folder)
{
    assetRoot = withTrailingSlash(std::move(folder));
}

void FileUtils::setWritablePath(std::string folder)
{
    writablePath = withTrailingSlash(std::move(folder));
}

const std::string& FileUtils::getWritablePath()
{
    return writablePath;
}

std::string FileUtils::assetPath(std::string_view path)
{
    return path.starts_with('/') ? std::string(path) : assetRoot + std::string(path);
}

bool FileUtils::fileExists(std::string_view path)
{
    struct stat status {};
    return ::stat(assetPath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> FileUtils::readFile(std::string_view path)
{
    const auto closeFile = [](std::FILE* file) { std::fclose(file); };
    // The "e" keeps the file from being inherited by child programs.
    const std::unique_ptr<std::FILE, decltype(closeFile)> file(std::fopen(assetPath(path).c_str(), "rbe"));
    struct stat status {};
    // Opening a folder for reading can succeed, so the kind is checked on the open file itself.
    if (!file || ::fstat(::fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    // A file that shrank after its size was taken gives a short read and counts as a failure.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return std::nullopt;
    return bytes;
}

} // namespace engine
