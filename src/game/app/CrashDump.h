#pragma once

#include "game/Prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

/// A crash leaves a minidump in the data folder; the next start packs it with gzip and asks the activity to upload it.
class CrashDump {
public:
    static constexpr std::string_view CRASH_DUMP_EXT = ".dmp";
    static constexpr std::string_view CRASH_DUMP_ZIP_EXT = ".zip";

    static inline std::vector<std::string> s_CrashDumpFileNames;
    static inline std::vector<std::string> s_ZipedCrashDumpFileNames;

    /// Installs the crash handler, packs what earlier runs left and hands it to the activity.
    static void InitCrashDump();
    /// Lists the minidumps and the packed dumps of a directory whose path ends in '/'.
    static void CheckCrashDump(const std::string& directory);
    /// Packs every listed minidump; one that cannot be packed stays for the next start.
    static void ZipCrashDump();
};

} // namespace vexmoor
