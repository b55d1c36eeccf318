#pragma once

// Counts the calling thread's allocations by replacing operator new, so only one file of a program may include it.

#include <cstdlib>
#include <new>

inline thread_local long allocations = 0;

void* operator new(std::size_t size)
{
    ++allocations;
    return std::malloc(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
