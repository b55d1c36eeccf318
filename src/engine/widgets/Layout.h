#pragma once

#include "engine/widgets/PictureWidget.h"

namespace engine {

/// A panel, anchored at its bottom left corner: it may have a colour and a picture behind its children, and may clip
/// them to its box.
class Layout : public PictureWidget {
public:
    static Layout* create() { return make<Layout>(); }
    Layout();

    void setClippingEnabled(bool value) { panel.clips = value; }
    void setBackgroundColor(Rgba color) { panel.fill = color; }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;

protected:
    bool clipsChildren() const override { return panel.clips; }
    bool beginVisit(Renderer& renderer, const Affine& world) override;
    void endVisit(Renderer& renderer) override;

private:
    struct {
        Rgba fill{0, 0, 0, 0};
        bool clips = false;
    } panel;
};

} // namespace engine
