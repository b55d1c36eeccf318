#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws or, inverted, only where it does not. Clipping nodes do not nest.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    bool init(Node* stencilNode);

    /// The stencil is placed in this node's space, but is not its child.
    void setStencil(Node* stencilNode);
    Node* getStencil() const { return stencil; }
    void setInverted(bool value) { inverted = value; }
    /// Only the stencil's pixels with more alpha than this (0 to 1) count; at 1, the default, its whole quads do.
    void setAlphaThreshold(float value) { alphaThreshold = value; }

    void onEnter() override;
    void onExit() override;

protected:
    bool beginVisit(Renderer& renderer, const Affine& world) override;
    void endVisit(Renderer& renderer) override;

private:
    RefPtr<Node> stencil;
    bool inverted = false;
    float alphaThreshold = 1;
};

} // namespace engine
