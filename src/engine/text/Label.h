#pragma once

#include "engine/text/TextNode.h"

namespace engine {

/// A text in a TrueType font, anchored at its centre. See `TextNode` for what can be set.
class Label : public TextNode<Node> {
public:
    static Label* create(const FontConfig& font, std::string_view utf8, TextAlign align = TextAlign::Left,
                         float maxLineWidth = 0)
    {
        return make<Label>(font, utf8, align, maxLineWidth);
    }

    bool init(const FontConfig& font, std::string_view utf8, TextAlign align, float maxLineWidth)
    {
        setAnchorPoint(Anchor::CENTER);
        setStyle({.font = font.file, .fontSize = font.fontSize, .align = align, .maxLineWidth = maxLineWidth});
        setString(utf8);
        return true;
    }
};

} // namespace engine
