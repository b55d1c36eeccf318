#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace engine {

/// The system calls on which stored data depends, with their usual results and `errno`. They are gathered here so that
/// the storage code can be run against a disk that fails.
class Disk {
public:
    virtual ~Disk() = default;

    virtual int open(const std::string& path, int flags);
    virtual ssize_t read(int file, char* bytes, std::size_t count);
    virtual ssize_t write(int file, const char* bytes, std::size_t count);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int link(const std::string& existing, const std::string& added);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int remove(const std::string& path);
};

} // namespace engine
