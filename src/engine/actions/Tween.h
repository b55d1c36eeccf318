#pragma once

#include "engine/actions/Action.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace engine {

/// An action that takes a fixed time and is a function of how much of it has passed. At each start `prepare(node)`
/// notes where the node is and returns `apply(node, share)`. The share ends on exactly 1; eases may overshoot.
template <class Prepare>
class Tween final : public Action {
public:
    Tween(float seconds, Prepare prepareStep) : duration(std::max(seconds, 0.0f)), prepare(std::move(prepareStep)) {}

    float getDuration() const override { return duration; }
    void setEase(const Ease& value) override { ease = value; }

    void start(Node& target) override
    {
        elapsed = 0;
        apply.emplace(prepare(target));
    }

    float advance(Node& target, float dt, const bool& /*stopped*/) override
    {
        if (!apply)
            return dt;
        elapsed += dt;
        if (elapsed >= duration - TIME_SLACK) {
            (*apply)(target, 1.0f);
            return std::max(elapsed - duration, 0.0f);
        }
        const float share = elapsed / duration;
        (*apply)(target, ease ? ease(share) : share);
        return UNFINISHED;
    }

private:
    float duration, elapsed = 0;
    Prepare prepare;
    std::optional<std::invoke_result_t<Prepare&, Node&>> apply;
    Ease ease;
};

template <class Prepare>
Action* tween(float seconds, Prepare prepare)
{
    auto* action = new Tween<Prepare>(seconds, std::move(prepare));
    action->autorelease();
    return action;
}

} // namespace engine
