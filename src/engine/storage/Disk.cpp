/*
 * Passes each call straight to the operating system, leaving errno for the caller to read.
 */
#include "engine/storage/Disk.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

int Disk::open(const std::string& path, int flags)
{
    // Child programs do not inherit the descriptor. The mode counts only when the flags create a
    // file.
    return ::open(path.c_str(), flags | O_CLOEXEC, 0644);
}

ssize_t Disk::read(int file, char* bytes, std::size_t count)
{
    return ::read(file, bytes, count);
}

ssize_t Disk::write(int file, const char* bytes, std::size_t count)
{
    return ::write(file, bytes, count);
}

int Disk::sync(int file)
{
    return ::fsync(file);
}

int Disk::close(int file)
{
    return ::close(file);
}

int Disk::link(const std::string& existing, const std::string& added)
{
    return ::link(existing.c_str(), added.c_str());
}

int Disk::rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str());
}

int Disk::remove(const std::string& path)
{
    // Takes away one name; the data stays while another link to it exists.
    return ::unlink(path.c_str());
}

} // namespace engine
