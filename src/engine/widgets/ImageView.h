#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

/// A picture as a widget.
class ImageView : public PictureWidget {
public:
    static ImageView* create(std::string_view picture = {}) { return make<ImageView>(picture); }
    bool init(std::string_view picture = {})
    {
        loadTexture(picture);
        return true;
    }
};

} // namespace engine
