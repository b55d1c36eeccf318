/*
 * Reads the process's soft limit on open files, and raises it as far as the hard limit, which
 * needs no privilege.
 */
#include "cloud/OpenFiles.h"

#include <sys/resource.h>

#include <cstdint>

namespace cloud {

std::size_t openFileLimit()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // No limit becomes the largest size, so that callers can still compare with it.
    return files.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<std::size_t>(files.rlim_cur);
}

void raiseOpenFileLimit()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace cloud
