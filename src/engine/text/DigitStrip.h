#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A text drawn from a picture that holds consecutive characters in equal cells. A character that the picture lacks
/// leaves its place empty.
struct DigitStrip {
    void setPicture(std::string_view name);
    Size getSize() const;
    void draw(Renderer& renderer, const Affine& world, Rgba tint) const;

    std::string text, pictureName;
    RefPtr<SpriteFrame> picture;
    Size cell;
    char first = '0';
    float advance = 0, offset = 0;
};

/// Makes a node show a digit strip and take its size: the interface that `LabelAtlas` and `TextAtlas` share.
template <class Base>
class DigitNode : public Base {
public:
    bool init(std::string_view text, std::string_view picture, Size cell, char first)
    {
        strip.setPicture(picture);
        strip.cell = cell;
        strip.advance = cell.width;
        strip.first = first;
        setString(text);
        return true;
    }

    void setString(std::string_view text)
    {
        strip.text = text;
        adoptSize();
    }
    const std::string& getString() const { return strip.text; }
    /// From one character to the next; at first the cell's width.
    void setAdvance(float points)
    {
        strip.advance = points;
        adoptSize();
    }
    /// Extra room between characters; negative draws them closer.
    void setCharacterOffset(float points)
    {
        strip.offset = points;
        adoptSize();
    }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override { strip.draw(renderer, world, tint); }
    void describe(NodeDescription& description) const override
    {
        Base::describe(description);
        description.text = strip.text;
        description.frame = strip.pictureName;
    }

private:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a widget would take this for a size that was asked for
    void adoptSize() { Node::setContentSize(strip.getSize()); }

    DigitStrip strip;
};

} // namespace engine
