#pragma once

#include <string_view>

/// The device's log. Here it is standard error, and debug lines show only when VEXMOOR_DEBUG is set.
namespace platform::Log {

void debug(std::string_view tag, std::string_view message);

} // namespace platform::Log
