#pragma once

#include <ctime>

namespace engine {

/// The one source of the wall clock. It follows the system's until it is made virtual, and then moves only when it is
/// told to, so that a run can be repeated exactly. Safe on any thread.
class Clock {
public:
    /// Whole seconds since the epoch.
    static std::time_t now();
    static double preciseNow();

    static void makeVirtual(double epochSeconds);
    /// Moves a virtual clock, forwards or backwards.
    static void advance(double seconds);
};

} // namespace engine
