#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {

/// How early a stretch of time may count as over, so that sixty sixtieths, rounded, still make one second.
inline constexpr float TIME_SLACK = 1e-5f;

/// A change of a node over time. One action runs on one node at a time; it starts in the frame after `runAction`.
class Action : public Ref {
public:
    /// Maps the share of the time that has passed to the share of the change.
    using Ease = std::function<float(float)>;
    /// What `advance` returns while there is more to do.
    static constexpr float UNFINISHED = -1;

    void setTag(int value) { tag = value; }
    int getTag() const { return tag; }

    /// Seconds; infinite for what repeats forever.
    virtual float getDuration() const = 0;
    virtual void setEase(const Ease& /*ease*/) {}
    /// Begins again from the start.
    virtual void start(Node& target) = 0;
    /// Returns the part of `dt` left over once finished. `stopped` turns true when a callback stops the whole action.
    virtual float advance(Node& target, float dt, const bool& stopped) = 0;

private:
    int tag = -1;
};

} // namespace engine
