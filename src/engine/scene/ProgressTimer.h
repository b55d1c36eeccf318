#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a sprite's picture: a growing bar, or a sector swept clockwise from twelve o'clock. The sprite's
/// colour and opacity hold together with the timer's own.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* picture) { return make<ProgressTimer>(picture); }
    bool init(Sprite* picture);

    void setType(Type value) { type = value; }
    /// 0 to 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }
    /// Where a bar grows from, or a sector's centre, as a share of the picture.
    void setMidpoint(Vec2 value) { midpoint = value; }
    /// For each axis, 1 if a bar grows along it and 0 if it is always whole.
    void setBarChangeRate(Vec2 value) { barChangeRate = value; }
    /// Sweeps anticlockwise.
    void setReverseDirection(bool value) { reversed = value; }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;
    void describe(NodeDescription& description) const override;

private:
    Rect barWindow(Size size) const;
    void drawSector(Renderer& renderer, const SpriteFrame& frame, const Affine& world, Rgba tint) const;

    RefPtr<Sprite> sprite;
    Type type = Type::Radial;
    float percentage = 0;
    Vec2 midpoint = Anchor::CENTER, barChangeRate{1, 1};
    bool reversed = false;
};

} // namespace engine
