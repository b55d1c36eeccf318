#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Paint.h"

#include <array>
#include <vector>

namespace engine {

/// Collects a frame's quads, in drawing order, and hands them to GL in as few draw calls as their textures and states
/// allow. Quads outside the current clip are dropped, and what lies behind a large opaque picture is not filled, since
/// without a GPU the pixels filled are the cost of a frame. Its buffers are kept, so a steady scene allocates nothing.
/// Rectangles are in the space that `world` maps to the screen.
class Renderer {
public:
    struct Vertex {
        Vec2 position, uv;
        Rgba color;
    };

    enum class Stencil { Off, Write, Inside, Outside };

    /// A run of quads drawn in one call.
    struct Batch {
        unsigned texture = 0;
        ShaderProgram* program = nullptr;
        Rect clip;
        Stencil stencil = Stencil::Off;
        int stencilMark = 0;
        bool blended = true;
        int firstQuad = 0, quadCount = 0;
    };

    Renderer();
    ~Renderer();

    /// The picture at its own size, with its bottom left corner at the origin.
    void drawFrame(const SpriteFrame& frame, const Affine& world, const Paint& paint);
    /// The picture stretched over `box`; a negative width or height mirrors it.
    void drawStretched(const SpriteFrame& frame, const Rect& box, const Affine& world, const Paint& paint);
    /// The part `source` of the picture (points from its bottom left) stretched over `box`.
    void drawPart(const SpriteFrame& frame, const Rect& source, const Rect& box, const Affine& world,
                  const Paint& paint);
    /// A nine-slice; borders that do not fit shrink.
    void drawSliced(const SpriteFrame& frame, Insets insets, const Rect& box, const Affine& world, const Paint& paint);
    /// `uv.origin` is the texture coordinate (0 to 1 from the top left) of the box's bottom left corner.
    void drawQuad(Texture& texture, const Rect& uv, const Rect& box, const Affine& world, const Paint& paint);
    /// A triangle of the picture, in its own points.
    void drawTriangle(const SpriteFrame& frame, const std::array<Vec2, 3>& corners, const Affine& world,
                      const Paint& paint);
    void fillRect(const Rect& box, const Affine& world, Rgba color);

    /// Whether any of a box in world space can be seen.
    bool isVisible(const Rect& worldBox) const { return clips.back().intersectsRect(worldBox); }
    void pushClip(const Rect& worldBox) { clips.push_back(clips.back().intersection(worldBox)); }
    void popClip() { clips.pop_back(); }

    /// What is drawn next marks the stencil instead of the screen.
    void beginStencil(float alphaThreshold);
    void setStencil(Stencil mode) { stencil = mode; }

    /// Has a node drawn at `drawDeferred`, by its global z.
    void defer(Node& node, const Affine& world, Rgba tint);
    void drawDeferred();

    void beginFrame(Size visibleSize);
    void endFrame(const Rect& viewport);

    /// The last frame.
    const std::vector<Vertex>& getVertices() const { return vertices; }
    const std::vector<Batch>& getBatches() const { return batches; }

    /// As many as 16-bit indices reach. No batch crosses a multiple of it.
    static constexpr int QUADS_PER_RUN = 16384;

private:
    struct Deferred {
        Node* node;
        Affine world;
        Rgba tint;
        Rect clip;
    };

    void addQuad(Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                 const Paint& paint);
    void noteCover(const Texture& texture, const Rect& uv, const Rect& box, const Affine& world);
    void uploadGeometry();
    void submit(std::size_t first, std::size_t end, const Rect& region, const Rect& viewport);
    void applyState(const Batch& batch, const Batch* previous);
    /// A driver may build the code for a program and its blending only when they first fill a pixel, which stalls
    /// that frame (with no GPU, by several milliseconds). Every screen that dims what lies under it draws a blended
    /// colour fill, so the first frame of a context builds that one, with the faintest fill that still reaches a
    /// pixel: a fully transparent or off-screen one is passed over.
    void primeColourFill();

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    std::vector<Deferred> deferred;
    RefPtr<Texture> white;
    RefPtr<ShaderProgram> textured, flat, alphaTested;
    Size visible;
    /// The largest opaque box of the frame, and how many batches lie behind it.
    Rect cover;
    std::size_t coveredBatches = 0;
    /// By stencil mark.
    std::array<float, 256> stencilThresholds{};
    Stencil stencil = Stencil::Off;
    int stencilMark = 0, generation = 0;
    unsigned vertexBuffer = 0, indexBuffer = 0;
};

} // namespace engine
