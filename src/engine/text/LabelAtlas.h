#pragma once

#include "engine/text/DigitStrip.h"

namespace engine {

/// A number in picture digits, anchored at its bottom left corner. See `DigitNode` for what can be set.
class LabelAtlas : public DigitNode<Node> {
public:
    static LabelAtlas* create(std::string_view text, std::string_view picture, Size cell, char first = '0')
    {
        return make<LabelAtlas>(text, picture, cell, first);
    }
};

} // namespace engine
