/*
 * Paints the optional colour fill and then the picture, both over the local box, and brackets the
 * visit with a clip push and pop that hang on the same flag.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {

Layout::Layout()
{
    setAnchorPoint(Anchor::BOTTOM_LEFT);
}

void Layout::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    if (panel.fill.a > 0)
        renderer.fillRect(getLocalBounds(), world, panel.fill * tint);
    PictureWidget::draw(renderer, world, tint);
}

bool Layout::beginVisit(Renderer& renderer, const Affine& world)
{
    if (panel.clips)
        renderer.pushClip(world.apply(getLocalBounds()));
    return true;
}

void Layout::endVisit(Renderer& renderer)
{
    if (panel.clips)
        renderer.popClip();
}

} // namespace engine
