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
    const float passed = timer.interval > 0 ? timer.interval : static_cast<float>(timer.elapsed);
    timer.elapsed -= passed;
    if (timer.once)
        timer.end();
    timer.callback(passed);
}

void run(Task& task, float dt)
{
    if (task.ended || (task.owner && !task.owner->isActive()))
        return;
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
    owner = nullptr;
}

void Scheduler::scheduleEveryFrame(std::function<void(float)> callback)
{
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
    std::array<std::size_t, KIND_COUNT> counts{};
    std::ranges::transform(tasks, counts.begin(), [](const auto& list) { return list.size(); });
    // By index throughout: whatever runs or is destroyed here may add tasks.
    for (std::size_t kind = 0; kind < KIND_COUNT; ++kind) {
        for (std::size_t i = 0; i < counts[kind]; ++i)
            run(*tasks[kind][i], dt);
    }
    for (auto& list : tasks) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->ended)
                empty(*list[i]);
            else if (kept++ != i)
                std::swap(list[kept - 1], list[i]);
        }
        list.resize(kept);
    }
}

void Scheduler::clear()
{
    for (auto& list : tasks) {
        for (const auto& task : std::exchange(list, {})) {
            task->end();
            empty(*task);
        }
    }
    timeScale = 1;
}

} // namespace engine
