#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Makes a node show a text and take its size: the interface that `Label` and the `Text` widget share. The node's
/// colour multiplies the text's, the outline's and the shadow's.
template <class Base>
class TextNode : public Base {
public:
    void setString(std::string_view utf8)
    {
        block.setText(utf8);
        adoptSize();
    }
    const std::string& getString() const { return block.getText(); }

    void setFontName(std::string name) { change(&TextStyle::font, std::move(name)); }
    void setFontSize(float size) { change(&TextStyle::fontSize, size); }
    void setTextColor(Color color) { change(&TextStyle::color, color); }
    void enableOutline(Rgba color, float width = 1)
    {
        change(&TextStyle::outlineColor, color);
        change(&TextStyle::outlineWidth, width);
    }
    void enableShadow(Rgba color, Vec2 offset = {2, -2})
    {
        change(&TextStyle::shadowColor, color);
        change(&TextStyle::shadowOffset, offset);
    }

    void setAlignment(TextAlign align) { change(&TextStyle::align, align); }
    void setVerticalAlignment(VerticalAlign align) { change(&TextStyle::verticalAlign, align); }
    void setDimensions(float width, float height) { change(&TextStyle::dimensions, Size{width, height}); }
    void setMaxLineWidth(float width) { change(&TextStyle::maxLineWidth, width); }
    void setLineHeight(float height) { change(&TextStyle::lineHeight, height); }
    int getLineCount() const { return block.getLineCount(); }

    const TextStyle& getStyle() const { return block.getStyle(); }
    void setStyle(const TextStyle& style)
    {
        block.setStyle(style);
        adoptSize();
    }

    /// The same as `setDimensions`.
    void setContentSize(Size size) override { setDimensions(size.width, size.height); }
    void draw(Renderer& renderer, const Affine& world, Rgba tint) override { block.draw(renderer, world, tint); }
    void describe(NodeDescription& description) const override
    {
        Base::describe(description);
        description.text = getString();
    }

private:
    template <class T>
    void change(T TextStyle::*field, T value)
    {
        block.set(field, std::move(value));
        adoptSize();
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): a widget would take this for a size that was asked for
    void adoptSize() { Node::setContentSize(block.getSize()); }

    TextBlock block;
};

} // namespace engine
