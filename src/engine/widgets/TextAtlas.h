#pragma once

#include "engine/text/DigitStrip.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A number in picture digits as a widget. See `DigitNode` for what can be set.
class TextAtlas : public DigitNode<Widget> {
public:
    static TextAtlas* create(std::string_view text = {}, std::string_view picture = {}, Size cell = {},
                             char first = '0')
    {
        return make<TextAtlas>(text, picture, cell, first);
    }
};

} // namespace engine
