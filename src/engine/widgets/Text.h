#pragma once

#include "engine/text/TextNode.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A text as a widget. See `TextNode` for what can be set.
class Text : public TextNode<Widget> {
public:
    static Text* create(std::string_view utf8 = {}, const FontConfig& font = {}) { return make<Text>(utf8, font); }
    bool init(std::string_view utf8 = {}, const FontConfig& font = {})
    {
        setStyle({.font = font.file, .fontSize = font.fontSize});
        setString(utf8);
        return true;
    }
};

} // namespace engine
