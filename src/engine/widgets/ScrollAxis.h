#pragma once

#include <array>

namespace engine {

/// The motion of scrolling content along one axis: it follows the finger, coasts after a fling, and springs back from
/// beyond its ends. The offset runs from 0 to the range.
class ScrollAxis {
public:
    /// The offset is brought inside the new range.
    void setRange(float length);
    float getRange() const { return range; }
    float getOffset() const { return offset; }
    bool isHeld() const { return held; }
    bool isMoving() const { return !held && (velocity != 0 || glide.seconds > 0 || overshoot() != 0); }
    /// How far it is beyond the nearer end; negative before the start.
    float overshoot() const;

    void grab();
    void drag(float distance);
    void letGo(bool fling);
    /// Eases to an offset; at once when `seconds` is not above 0.
    void glideTo(float target, float seconds);
    void advance(float dt);

    bool bounces = false;

private:
    struct Stroke {
        float distance = 0, seconds = 0;
    };

    void coast(float dt);
    void springBack(float dt);

    float offset = 0, range = 0, velocity = 0;
    bool held = false;
    std::array<Stroke, 6> strokes; ///< what the finger did in the last frames, the current one first
    struct {
        float from = 0, to = 0, seconds = 0, elapsed = 0;
    } glide;
};

} // namespace engine
