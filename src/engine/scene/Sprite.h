#pragma once

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace engine {

/// One picture, anchored at its centre. The content size starts as the picture's; changing it does not stretch it.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// `picture` names a loaded atlas frame or else a file. A missing one is reported and gives an empty sprite.
    static Sprite* create(std::string_view picture) { return make<Sprite>(picture); }
    static Sprite* createWithSpriteFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
    static Sprite* createWithTexture(Texture* texture) { return make<Sprite>(texture); }
    Sprite();
    bool init() { return true; }
    bool init(std::string_view picture);
    bool init(SpriteFrame* frame);
    bool init(Texture* texture);

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(std::string_view picture);
    SpriteFrame* getSpriteFrame() const { return sprite.frame; }
    /// Mirrors the picture within its box; children stay as they are.
    void setFlippedX(bool flipped) { sprite.flippedX = flipped; }
    /// Null for the default program.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return sprite.program; }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;
    void describe(NodeDescription& description) const override;

protected:
    /// Draws the picture once through `program`.
    void drawWith(Renderer& renderer, const Affine& world, Rgba tint, ShaderProgram* program) const;

private:
    struct {
        RefPtr<SpriteFrame> frame;
        RefPtr<ShaderProgram> program;
        bool flippedX = false;
    } sprite;
};

/// A picture stretched to its content size with its borders kept as drawn. Its colour and opacity cascade.
class Scale9Sprite : public Sprite {
public:
    static Scale9Sprite* create(std::string_view picture) { return make<Scale9Sprite>(picture); }
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame) { return make<Scale9Sprite>(frame); }
    Scale9Sprite();

    /// The part that stretches, in points from the picture's top left. Without it the frame's own insets hold.
    void setCapInsets(const Rect& stretched) { capInsets = stretched; }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;

private:
    std::optional<Rect> capInsets;
};

} // namespace engine
