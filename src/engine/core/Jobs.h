#pragma once

#include <functional>

namespace engine {

/// Work on background threads whose result is used on the main thread. Completions run between frames, never inside
/// `run`; those of loads in the order of submission, those of requests as they end. `work` must not touch or capture a
/// `Ref`; `done` may, since it is called and destroyed on the main thread.
class Jobs {
public:
    /// Apart, so that a slow server never holds up a picture.
    enum class Lane { Loading, Network };

    /// `work` may be empty, to only defer `done`.
    static void run(std::function<void()> work, std::function<void()> done, Lane lane = Lane::Loading);

    /// Has network jobs run one at a time, so that a run can be repeated exactly. Call it before the first.
    static void serialiseNetwork();

    /// Runs the completions that are ready.
    static void deliver();
    /// Waits until all work submitted so far has ended, so that the next `deliver` runs all of its completions.
    static void wait();
    /// Drops what has not started and every completion, and waits for the work under way.
    static void shutdown();
};

} // namespace engine
