#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// The one source of the wall clock, and of the time that the program itself has seen pass, which no setting of the
/// wall clock moves. Both follow the system's until they are made virtual, and then move only when they are told to,
/// so that a run can be repeated exactly. Safe on any thread.
class Clock {
public:
    /// Whole seconds since the epoch.
    static std::time_t now();
    static double preciseNow();
    /// Whole seconds of the steady clock, from a start of its own: only differences between two readings mean
    /// anything.
    static std::int64_t steadySeconds();
    /// The steady clock with the fractions of a second, for what is timed finer than whole seconds.
    static double preciseSteadySeconds();

    static void makeVirtual(double epochSeconds);
    /// Moves a virtual wall clock, forwards or backwards, as setting the system's clock does; the steady clock stays.
    static void advance(double seconds);
    /// Lets time pass on a virtual clock: the wall clock and the steady clock move on together.
    static void elapse(double seconds);
};

} // namespace engine
