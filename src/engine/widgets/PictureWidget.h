#pragma once

#include "engine/render/Paint.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A widget that stretches a picture over its box, whole or as a nine-slice, and by default has the picture's size.
/// Pictures are named as for sprites: a loaded atlas frame, or else a file.
class PictureWidget : public Widget {
public:
    /// An empty name takes the picture away.
    void loadTexture(std::string_view name);
    SpriteFrame* getSpriteFrame() const { return look.frame; }
    void setScale9Enabled(bool value) { look.sliced = value; }
    /// The part that stretches, in points from the picture's top left; an empty one means the picture's own insets.
    void setCapInsets(const Rect& stretched) { look.capInsets = stretched; }
    /// Mirrors the picture; children stay as they are.
    void setFlippedX(bool value) { look.flippedX = value; }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;
    void describe(NodeDescription& description) const override;

protected:
    static SpriteFrame* findPicture(std::string_view name);
    bool isScale9Enabled() const { return look.sliced; }
    void drawPicture(Renderer& renderer, const SpriteFrame* frame, const Rect& box, const Affine& world,
                     const Paint& paint) const;

private:
    struct {
        RefPtr<SpriteFrame> frame;
        Rect capInsets;
        bool sliced = false, flippedX = false;
    } look;
};

} // namespace engine
