#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

/// A bar that fills a share of its box. A plain picture is cut off there; a nine-slice is drawn that much shorter.
class LoadingBar : public PictureWidget {
public:
    static LoadingBar* create(std::string_view picture = {}) { return make<LoadingBar>(picture); }
    bool init(std::string_view picture = {});

    /// Kept within 0 to 100.
    void setPercent(float value);
    float getPercent() const { return percent; }
    void setFillsFromRight(bool value) { fromRight = value; }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;

private:
    float percent = 100;
    bool fromRight = false;
};

} // namespace engine
