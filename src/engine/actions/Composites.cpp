// The actions that are made of other actions, and the eases.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

// What a sequence and a spawn share: the list of parts, which it keeps alive, and the passing on
// of an ease to each of them. Null entries are dropped, so a caller can leave out an optional step
// by giving null. An empty list is valid and ends at once, with all of `dt` left over.
class Group : public Action {
public:
    bool init(const std::vector<Action*>& actions)
    {
        for (Action* action : actions) {
            if (action)
                parts.push_back({action});
        }
        return true;
    }

    void setEase(const Ease& ease) override
    {
        for (const Part& part : parts)
            part.action->setEase(ease);
    }

protected:
    struct Part {
        RefPtr<Action> action;
        // Used by `Spawn`, whose parts end at different times; a sequence tracks its place with
        // `next` instead.
        bool finished = false;
    };
    std::vector<Part> parts;
};

class Sequence final : public Group {
public:
    float getDuration() const override
    {
        float total = 0;
        for (const Part& part : parts)
            total += part.action->getDuration();
        return total;
    }

    void start(Node& target) override
    {
        // Just the first step starts here. Each later one starts when its turn comes, so that it
        // measures from the state in which the steps before it left the node.
        next = 0;
        if (takeNext())
            current->start(target);
    }

    float advance(Node& target, float dt, const bool& stopped) override
    {
        while (current) {
            // What one step leaves over goes to the next within the same call: with steps of 0.4
            // and 0.2 seconds and a `dt` of 0.5, the second step starts at once and gets 0.1.
            dt = current->advance(target, dt, stopped);
            if (dt == UNFINISHED || !takeNext())
                break;
            // `stopped` is a reference, so it may have turned true during the step just run. A
            // step that takes time is then not even started, and the result keeps an enclosing
            // action from going on.
            if (stopped && current->getDuration() > 0)
                return UNFINISHED;
            current->start(target);
        }
        return dt;
    }

private:
    bool takeNext()
    {
        // `next` is already one past `current`. A null `current` marks the end, after which
        // `advance` hands back its `dt` untouched.
        current = next < parts.size() ? parts[next++].action.get() : nullptr;
        return current != nullptr;
    }

    /// Kept at hand, so that most frames need not touch the list.
    Action* current = nullptr;
    std::size_t next = 0;
};

class Spawn final : public Group {
public:
    float getDuration() const override
    {
        float longest = 0;
        for (const Part& part : parts)
            longest = std::max(longest, part.action->getDuration());
        return longest;
    }

    void start(Node& target) override
    {
        for (Part& part : parts) {
            part.finished = false;
            part.action->start(target);
        }
    }

    float advance(Node& target, float dt, const bool& stopped) override
    {
        float spare = dt;
        for (Part& part : parts) {
            if (part.finished)
                continue;
            // A callback in an earlier part may have stopped the action in this very frame; parts
            // that take no time still run.
            const bool cutShort = stopped && part.action->getDuration() > 0;
            const float left = cutShort ? UNFINISHED : part.action->advance(target, dt, stopped);
            part.finished = left != UNFINISHED;
            // The longest part leaves the least: with a `dt` of 0.5, parts of 0.2 and 0.4 seconds
            // leave 0.3 and 0.1, so 0.1 is spare. `UNFINISHED` is negative and thus wins over any
            // time left.
            spare = std::min(spare, left);
        }
        return spare;
    }
};

class Repeat final : public Action {
public:
    static constexpr int FOREVER = -1;

    bool init(Action* action, int count)
    {
        body = action;
        times = count;
        // Null is refused here because the other methods use `body` unchecked.
        return action != nullptr;
    }

    float getDuration() const override
    {
        return times == FOREVER ? HUGE_VALF : body->getDuration() * static_cast<float>(times);
    }
    void setEase(const Ease& ease) override { body->setEase(ease); }

    void start(Node& target) override
    {
        remaining = times;
        body->start(target);
    }

    float advance(Node& target, float dt, const bool& stopped) override
    {
        while (remaining != 0) {
            dt = body->advance(target, dt, stopped);
            if (dt == UNFINISHED || stopped)
                return UNFINISHED;
            // The count is not touched when repeating forever, so `remaining` stays at -1 and the
            // loop condition holds. Leaving before the restart keeps the body from starting once
            // too often.
            if (times != FOREVER && --remaining == 0)
                break;
            body->start(target);
            // A body this short finishes even with a `dt` of 0, because tweens end `TIME_SLACK`
            // early.
            if (times == FOREVER && body->getDuration() <= TIME_SLACK)
                return UNFINISHED; // once a frame, or the frame would never end
        }
        return dt;
    }

private:
    RefPtr<Action> body;
    int times = 0, remaining = 0;
};

constexpr float BACK_OVERSHOOT = 1.70158f; // swings a tenth of the way past the start

// Gives 0 at 0 and 1 at 1, with its lowest point, about -0.1, near t = 0.42.
float backIn(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

Action* eased(Action* action, const Action::Ease& ease)
{
    // An ease set later replaces the earlier one in a tween, so eases do not combine. A group is
    // not eased as a whole: each of its timed steps gets the full curve.
    action->setEase(ease);
    return action;
}

} // namespace

Action* sequence(const std::vector<Action*>& steps)
{
    return make<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& parts)
{
    return make<Spawn>(parts);
}

Action* repeat(Action* action, int times)
{
    // Without the lower bound a count of -1 would mean `FOREVER`.
    return make<Repeat>(action, std::max(times, 0));
}

Action* repeatForever(Action* action)
{
    return make<Repeat>(action, Repeat::FOREVER);
}

Action* easeIn(Action* action, float rate)
{
    return eased(action, [rate](float t) { return std::pow(t, rate); });
}

Action* easeBackIn(Action* action)
{
    return eased(action, [](float t) { return backIn(t, BACK_OVERSHOOT); });
}

Action* easeBackInOut(Action* action)
{
    return eased(action, [](float t) {
        constexpr float OVERSHOOT = BACK_OVERSHOOT * 1.525f; // the same tenth, in half the time
        // The second half is the first one turned about the middle, and both meet at 0.5. A
        // quarter of the way gives about -0.1, three quarters about 1.1.
        return t < 0.5f ? backIn(2 * t, OVERSHOOT) / 2 : 1 - backIn(2 - 2 * t, OVERSHOOT) / 2;
    });
}

} // namespace engine::act
