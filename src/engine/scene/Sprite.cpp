/*
 * Draws one picture frame as a scene node. The init overloads and the lookup by name all lead to
 * the setSpriteFrame overload that takes a pointer, where the frame and the content size change
 * together. Drawing reads that stored frame and does nothing while there is none. The stretched
 * variant shares this state but draws in slices to fill its local bounds.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint(Anchor::CENTER);
}

bool Sprite::init(std::string_view picture)
{
    setSpriteFrame(picture);
    return true;
}

bool Sprite::init(SpriteFrame* frame)
{
    setSpriteFrame(frame);
    return true;
}

bool Sprite::init(Texture* texture)
{
    return init(SpriteFrame::createWithTexture(texture));
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    sprite.frame = frame;
    setContentSize(frame ? frame->getSize() : Size{});
}

void Sprite::setSpriteFrame(std::string_view picture)
{
    setSpriteFrame(SpriteFrameCache::picture(picture));
}

void Sprite::setShaderProgram(ShaderProgram* program)
{
    sprite.program = program;
}

void Sprite::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    drawWith(renderer, world, tint, sprite.program);
}

void Sprite::drawWith(Renderer& renderer, const Affine& world, Rgba tint, ShaderProgram* program) const
{
    if (!sprite.frame)
        return;
    // The mirror uses the frame's own width, not the content size: in a picture 40 wide, x = 10
    // lands on 30, so the result still fills 0 to 40.
    const Affine flip = sprite.flippedX ? Affine{-1, 0, 0, 1, sprite.frame->getSize().width, 0} : Affine{};
    renderer.drawFrame(*sprite.frame, world * flip, {tint, Blend::Normal, program});
}

void Sprite::describe(NodeDescription& description) const
{
    Node::describe(description);
    if (sprite.frame)
        description.frame = sprite.frame->getName();
}

Scale9Sprite::Scale9Sprite()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    if (const SpriteFrame* frame = getSpriteFrame()) {
        // Insets are chosen at each draw, so cap insets set earlier also apply to a frame that is
        // set later.
        renderer.drawSliced(*frame, capInsets ? frame->insetsAround(*capInsets) : frame->insets, getLocalBounds(),
                            world, {tint, Blend::Normal, getShaderProgram()});
    }
}

} // namespace engine
