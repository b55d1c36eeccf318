#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the visible area, positioned by its bottom left corner and scaled about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its own colour and opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(Rgba color) { return make<LayerColor>(color); }
    static LayerColor* create(Rgba color, Size size) { return make<LayerColor>(color, size); }
    bool init(Rgba color);
    bool init(Rgba color, Size size);

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
