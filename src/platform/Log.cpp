/*
 * Prints tagged debug lines to standard error when VEXMOOR_DEBUG exists, even if empty; explicit
 * lengths suit views without a terminating null.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>

namespace platform::Log {

void debug(std::string_view tag, std::string_view message)
{
    if (std::getenv("VEXMOOR_DEBUG"))
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                     message.data());
}

} // namespace platform::Log
