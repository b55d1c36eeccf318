#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {

/// A burst of glowing sparks from the node's origin, described by a file (see docs/content.md).
class ParticleSystem : public Node {
public:
    /// A missing file is reported and gives a burst of no sparks.
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }
    bool init(std::string_view file);

    /// Each channel 0 to 1.
    void setStartColor(float red, float green, float blue, float alpha);
    void setAutoRemoveOnFinish(bool value) { autoRemove = value; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;

private:
    struct Spark {
        Vec2 position, velocity;
        float life = 0, size = 0;
    };

    std::vector<Spark> sparks;
    RefPtr<SpriteFrame> picture;
    Rgba startColor;
    Vec2 gravity;
    float drag = 0, streak = 0, endScale = 0, age = 0;
    bool autoRemove = false;
};

} // namespace engine
