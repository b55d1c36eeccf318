// A node's actions and timers.

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// An ended task stays in the node's list until the next startTask, so lookups and counts have to
// pass over it.
bool isLive(const Task& task, Task::Kind kind)
{
    return !task.ended && task.kind == kind;
}

// The kind and the ended flag are tested before the predicate runs. That lets getActionByTag read
// through task.action, which is null in other kinds and in tasks the scheduler has emptied.
template <class Predicate>
Task* findTask(const std::vector<RefPtr<Task>>& tasks, Task::Kind kind, Predicate matches)
{
    const auto found =
        std::ranges::find_if(tasks, [&](const Task* task) { return isLive(*task, kind) && matches(*task); });
    return found == tasks.end() ? nullptr : found->get();
}

} // namespace

void Node::startTask(Task* task)
{
    // Ended tasks are dropped here and not when they end, so endTasks can walk the list while it
    // ends them.
    std::erase_if(node.tasks, [](const Task* old) { return old->ended; });
    node.tasks.emplace_back(task);
    Director::getInstance()->getScheduler()->add(task);
}

void Node::endTasks(const std::function<bool(const Task&)>& which)
{
    for (const auto& task : node.tasks) {
        if (!task->ended && which(*task))
            task->end();
    }
}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    auto* task = make<Task>(Task::Kind::Action, this);
    task->action = action;
    // The action starts at once, while its task is not yet in the node's list; its first advance
    // comes from a scheduler pass.
    action->start(*this);
    startTask(task);
    return action;
}

void Node::stopAction(Action* action)
{
    // Without the null test, a null action would match update and timer tasks, whose action is
    // null too, and end them. stopActionByTag passes null when no action has the tag.
    endTasks([action](const Task& task) { return action && task.action == action; });
}

void Node::stopActionByTag(int tag)
{
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions()
{
    endTasks([](const Task& task) { return task.kind == Task::Kind::Action; });
}

Action* Node::getActionByTag(int tag) const
{
    const Task* task =
        findTask(node.tasks, Task::Kind::Action, [tag](const Task& t) { return t.action->getTag() == tag; });
    return task ? task->action.get() : nullptr;
}

int Node::getNumberOfRunningActions() const
{
    return static_cast<int>(
        std::ranges::count_if(node.tasks, [](const Task* task) { return isLive(*task, Task::Kind::Action); }));
}

void Node::scheduleUpdate()
{
    if (!findTask(node.tasks, Task::Kind::Update, [](const Task&) { return true; }))
        startTask(make<Task>(Task::Kind::Update, this));
}

void Node::unscheduleUpdate()
{
    endTasks([](const Task& task) { return task.kind == Task::Kind::Update; });
}

Task* Node::findTimer(std::string_view key) const
{
    return findTask(node.tasks, Task::Kind::Timer, [key](const Task& task) { return task.key == key; });
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback)
{
    // A new task even for a key in use: the old callback may be the one that is executing.
    auto* timer = make<Task>(Task::Kind::Timer, this);
    // The new timer takes over the time already counted: with 1.5 of 2 seconds gone, rescheduling
    // at 2 seconds fires after about 0.5.
    if (Task* old = findTimer(key)) {
        timer->elapsed = old->elapsed;
        old->end();
    }
    timer->key = key;
    timer->interval = interval;
    timer->callback = std::move(callback);
    startTask(timer);
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback)
{
    // Ending the old timer first keeps schedule from taking over its elapsed time, so the delay
    // counts from zero.
    unschedule(key);
    schedule(key, delay, std::move(callback));
    // Timers run only in a scheduler pass, so the flag is set before this one can fire.
    findTimer(key)->once = true;
}

void Node::unschedule(std::string_view key)
{
    if (Task* timer = findTimer(key))
        timer->end();
}

bool Node::isScheduled(std::string_view key) const
{
    return findTimer(key) != nullptr;
}

} // namespace engine
