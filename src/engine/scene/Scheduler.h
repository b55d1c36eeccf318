#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// One thing that runs as time passes. Nodes make and end their own; see `Node`.
struct Task : Ref {
    /// In the order they run within a frame.
    enum class Kind { Action, Update, Timer };

    bool init(Kind taskKind, Node* taskOwner);
    /// The scheduler lets go of what the task holds at its next pass, when none of it is executing.
    void end();

    Kind kind = Kind::Timer;
    /// Null for a timer of the scheduler's own, and once the task has ended.
    Node* owner = nullptr;
    RefPtr<Action> action;
    std::function<void(float)> callback;
    std::string key;
    float interval = 0;
    double elapsed = 0; // a float would drift within a minute
    bool once = false, ended = false;
};

/// Hands each frame's time, multiplied by the time scale, to every action, update and timer. What is started during a
/// frame's pass first runs in the next frame.
class Scheduler {
public:
    void setTimeScale(float value) { timeScale = value; }
    float getTimeScale() const { return timeScale; }

    /// Calls back every frame for as long as the director runs.
    void scheduleEveryFrame(std::function<void(float)> callback);

    void add(Task* task);
    void advance(float dt);
    void clear();

private:
    static constexpr std::size_t KIND_COUNT = 3;

    std::array<std::vector<RefPtr<Task>>, KIND_COUNT> tasks;
    float timeScale = 1;
};

} // namespace engine
