/*
 * Draws the stencil node into the stencil, then limits the children to its inside or outside until
 * `endVisit`. The stencil is no child, so entering, exiting and drawing are passed on by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

bool ClippingNode::init(Node* stencilNode)
{
    setStencil(stencilNode);
    return true;
}

void ClippingNode::setStencil(Node* stencilNode)
{
    // A running node gets no further `onEnter`, so a swapped stencil is told here.
    if (stencil && isRunning())
        stencil->onExit();
    stencil = stencilNode;
    if (stencil && isRunning())
        stencil->onEnter();
}

void ClippingNode::onEnter()
{
    if (stencil)
        stencil->onEnter();
    Node::onEnter();
}

void ClippingNode::onExit()
{
    Node::onExit();
    if (stencil)
        stencil->onExit();
}

bool ClippingNode::beginVisit(Renderer& renderer, const Affine& world)
{
    if (getChildren().empty())
        return false;
    renderer.beginStencil(alphaThreshold);
    if (stencil)
        stencil->visit(renderer, world, true, {});
    renderer.setStencil(inverted ? Renderer::Stencil::Outside : Renderer::Stencil::Inside);
    return true;
}

void ClippingNode::endVisit(Renderer& renderer)
{
    renderer.setStencil(Renderer::Stencil::Off);
}

} // namespace engine
