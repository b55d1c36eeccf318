/*
 * Draws a sprite through its main effect, then redraws it through each extra effect, taken from a
 * map sorted by order.
 */
#include "game/ui/ShaderSprite.h"

#include "engine/render/ShaderProgram.h"

namespace vexmoor {

void ShaderSprite::setEffect(Effect* effect)
{
    if (effect == m_ptrDefaultEffect)
        return;
    if (effect)
        effect->setTarget(this);
    m_ptrDefaultEffect = effect;
    setShaderProgram(effect ? effect->getGLProgramState() : nullptr);
}

void ShaderSprite::addEffect(Effect* effect, int order)
{
    effect->setTarget(this);
    m_vEffects.emplace(order, effect);
}

void ShaderSprite::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    const auto drawEffects = [&](auto from, auto to) {
        for (; from != to; ++from)
            drawWith(renderer, world, tint, from->second->getGLProgramState());
    };
    // With orders -2, -1, 0 and 3 this finds the entry at 0, so -2 and -1 are drawn before the
    // sprite and 0 and 3 on top of it.
    const auto firstInFront = m_vEffects.lower_bound(0);
    drawEffects(m_vEffects.begin(), firstInFront);
    Sprite::draw(renderer, world, tint);
    drawEffects(firstInFront, m_vEffects.end());
}

} // namespace vexmoor
