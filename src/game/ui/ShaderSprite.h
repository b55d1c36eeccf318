#pragma once

#include "engine/scene/Sprite.h"
#include "game/Prelude.h"
#include "game/ui/Effect.h"

#include <map>
#include <string_view>

namespace vexmoor {

/// A sprite drawn through an `Effect`, and once more through each extra effect.
class ShaderSprite : public Sprite {
public:
    static ShaderSprite* create(std::string_view file) { return make<ShaderSprite>(file); }
    static ShaderSprite* createWithTexture(Texture* texture) { return make<ShaderSprite>(texture); }
    static ShaderSprite* createWithSpriteFrame(SpriteFrame* frame)
    {
        return frame ? make<ShaderSprite>(frame) : nullptr;
    }

    void setEffect(Effect* effect);
    /// Orders below 0 are drawn behind the sprite itself, the others in front.
    void addEffect(Effect* effect, int order);
    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;

private:
    std::multimap<int, RefPtr<Effect>> m_vEffects;
    RefPtr<Effect> m_ptrDefaultEffect;
};

} // namespace vexmoor
