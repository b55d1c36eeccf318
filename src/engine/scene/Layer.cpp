/*
 * Sizes layers to the visible area as it is when they are constructed, and fills colour layers
 * with their tint.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Anchor::CENTER);
    // Qualified because a constructor's virtual call cannot reach a subclass's override.
    Node::setContentSize(visibleSize());
}

bool LayerColor::init(Rgba color)
{
    return init(color, visibleSize());
}

bool LayerColor::init(Rgba color, Size size)
{
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    renderer.fillRect(getLocalBounds(), world, tint);
}

} // namespace engine
