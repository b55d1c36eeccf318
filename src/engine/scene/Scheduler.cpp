/*
 * Keeps one list of tasks per kind and runs them in passes. Ending a task only marks it; a later
 * step of a pass, or clear, empties and drops it, so a callback that ends its own task is not
 * destroyed while it runs.
 */
#include "engine/scene/Scheduler.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void runTimer(Task& timer, float dt)
{
    timer.elapsed += dt;
    if (timer.elapsed < timer.interval - TIME_SLACK)
        return;
    // One interval is used up per pass and the rest is kept: 0.25 elapsed at interval 0.1 passes
    // on 0.1 and leaves 0.15 for the next pass. A zero interval passes on all the time elapsed.
    const float passed = timer.interval > 0 ? timer.interval : static_cast<float>(timer.elapsed);
    timer.elapsed -= passed;
    // Ended before the call, so the callback can schedule the same key afresh with no time carried
    // over.
    if (timer.once)
        timer.end();
    timer.callback(passed);
}

void run(Task& task, float dt)
{
    // Tasks of an inactive node stay listed but get no time.
    if (task.ended || (task.owner && !task.owner->isActive()))
        return;
    // Keeps the node alive through the call, even if its task ends and its other references go.
    const RefPtr<Node> owner = task.owner;
    switch (task.kind) {
    case Task::Kind::Action:
        if (task.action->advance(*owner, dt, task.ended) != Action::UNFINISHED)
            task.end();
        break;
    case Task::Kind::Update:
        owner->update(dt);
        break;
    case Task::Kind::Timer:
        runTimer(task, dt);
        break;
    }
}

/// In a crowded battle the tasks and their nodes outgrow the processor's nearest caches.
void prefetchAhead(const std::vector<RefPtr<Task>>& list, std::size_t current)
{
    constexpr std::size_t NEAR = 4, FAR = 8;
    if (current + FAR >= list.size())
        return;
    __builtin_prefetch(list[current + FAR].get());
    __builtin_prefetch(&list[current + FAR]->ended);
    __builtin_prefetch(list[current + NEAR]->owner);
    __builtin_prefetch(list[current + NEAR]->action.get());
}

/// Breaks the cycle of a callback that holds its own node.
void empty(Task& task)
{
    task.action = nullptr;
    task.callback = nullptr;
}

} // namespace

bool Task::init(Kind taskKind, Node* taskOwner)
{
    kind = taskKind;
    owner = taskOwner;
    return true;
}

void Task::end()
{
    ended = true;
    // The pointer does not own the node, which may be gone before the next pass.
    owner = nullptr;
}

void Scheduler::scheduleEveryFrame(std::function<void(float)> callback)
{
    // With no owner and a zero interval, it fires on each pass with that pass's whole time.
    auto* timer = make<Task>(Task::Kind::Timer, nullptr);
    timer->callback = std::move(callback);
    add(timer);
}

void Scheduler::add(Task* task)
{
    tasks[static_cast<std::size_t>(task->kind)].emplace_back(task);
}

void Scheduler::advance(float dt)
{
    dt *= timeScale;
    // Sizes are taken before any list runs, so even a timer started by an action, whose list comes
    // first, waits for the next pass.
    std::array<std::size_t, KIND_COUNT> counts{};
    std::ranges::transform(tasks, counts.begin(), [](const auto& list) { return list.size(); });
    for (std::size_t kind = 0; kind < KIND_COUNT; ++kind) {
        // By index: whatever runs or is destroyed here may add tasks.
        auto& list = tasks[kind];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            prefetchAhead(list, i);
            if (i < counts[kind])
                run(*list[i], dt);
            if (list[i]->ended) {
                empty(*list[i]);
                list[i] = nullptr;
            } else if (kept++ != i) {
                // Survivors slide down in order: if the second of three has ended, the third takes
                // its slot and the list shrinks to two.
                list[kept - 1] = std::move(list[i]);
            }
        }
        list.resize(kept);
    }
}

void Scheduler::clear()
{
    for (auto& list : tasks) {
        // The list is swapped out first, because destroying a task may add others while the loop
        // runs.
        for (const auto& task : std::exchange(list, {})) {
            task->end();
            empty(*task);
        }
    }
    timeScale = 1;
}

} // namespace engine
