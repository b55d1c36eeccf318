/*
 * Installs the Breakpad handler, then takes the dumps of earlier runs from the folder listing
 * through packing to the upload request. The two static lists carry the paths between these steps,
 * so listing has to come before packing, and packing before the request.
 */
#include "game/app/CrashDump.h"

#include "engine/audio/Audio.h"
#include "engine/storage/FileUtils.h"
#include "game/app/JniUtil.h"

#include <client/linux/handler/exception_handler.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace vexmoor {

namespace {

/// Runs in a signal handler, on the thread that crashed.
bool dumpCallback(const google_breakpad::MinidumpDescriptor&, void*, bool succeeded)
{
    Audio::stopBackgroundMusicFromSignal();
    // Breakpad takes true as handled; false lets the handlers installed before it see the signal.
    return succeeded;
}

bool pack(const std::string& dumpPath, const std::string& packedPath)
{
    const auto bytes = FileUtils::readFile(std::filesystem::absolute(dumpPath).string());
    if (!bytes)
        return false;
    gzFile packed = gzopen(packedPath.c_str(), "wb");
    if (!packed)
        return false;
    const int written = gzwrite(packed, bytes->data(), static_cast<unsigned>(bytes->size()));
    // `gzclose` writes out what is still buffered, so its result matters as much as the count. It
    // stands first so that the file is closed on either outcome, before it may be removed.
    if (gzclose(packed) == Z_OK && static_cast<std::size_t>(written) == bytes->size())
        return true;
    std::remove(packedPath.c_str());
    return false;
}

} // namespace

void CrashDump::InitCrashDump()
{
    const std::string& directory = FileUtils::getWritablePath();
    constexpr int NO_DUMP_SERVER = -1;
    // Never destroyed, so that a crash while the process winds down is caught too.
    [[maybe_unused]] static const auto* const handler = new google_breakpad::ExceptionHandler(
        google_breakpad::MinidumpDescriptor(directory), nullptr, dumpCallback, nullptr, true, NO_DUMP_SERVER);

    // Comes after the handler is installed, so a crash during packing can leave a dump too.
    CheckCrashDump(directory);
    ZipCrashDump();
    if (!s_ZipedCrashDumpFileNames.empty())
        JniUtil::sendDumpFiles();
}

void CrashDump::CheckCrashDump(const std::string& directory)
{
    std::error_code error;
    // With the error-code overloads a folder that cannot be read yields the end iterator, so the
    // loop stops without an exception.
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.ends_with(CRASH_DUMP_EXT))
            s_CrashDumpFileNames.push_back(directory + name);
        else if (name.ends_with(CRASH_DUMP_ZIP_EXT))
            s_ZipedCrashDumpFileNames.push_back(directory + name);
    }
}

void CrashDump::ZipCrashDump()
{
    for (const std::string& dumpPath : s_CrashDumpFileNames) {
        // Swaps the suffix: `x.dmp` has 5 characters, cutting 4 leaves `x`, and the result is
        // `x.zip`.
        const auto packedPath = dumpPath.substr(0, dumpPath.size() - CRASH_DUMP_EXT.size()).append(CRASH_DUMP_ZIP_EXT);
        // A packed file beside its dump is what an interrupted start left; it is made anew or not at all.
        std::erase(s_ZipedCrashDumpFileNames, packedPath);
        if (pack(dumpPath, packedPath)) {
            // Deleted only once the packed copy is complete, so a failure costs no dump.
            std::remove(dumpPath.c_str());
            s_ZipedCrashDumpFileNames.push_back(packedPath);
        }
    }
}

} // namespace vexmoor
