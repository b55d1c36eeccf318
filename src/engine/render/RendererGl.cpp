// Handing a frame's quads to GL.

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace engine {

namespace {

constexpr const char* TEXTURED_SOURCE = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); })";

constexpr const char* FLAT_SOURCE = R"(
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

// A discarded fragment leaves the stencil untouched, so a mark takes the shape of the picture's
// pixels above the threshold. Those that pass give all zeros, which with blending on leaves the
// colour on screen as it was.
constexpr const char* ALPHA_TESTED_SOURCE = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_threshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold)
        discard;
    gl_FragColor = vec4(0.0);
})";

constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// Darkens one corner pixel by a 255th for one frame; see `primeColourFill`.
constexpr Rgba PRIMER_INK{0, 0, 0, 1};

const void* bufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's way to say "offset"
}

// Reads from whichever buffer is bound to GL_ARRAY_BUFFER, so bind it first. An index reaches
// 65536 vertices, that is 16384 quads; later quads are reached by moving the base, so that with
// `firstQuad` 16384 index 0 means vertex 65536. Bytes are normalised, 255 becoming 1.0, and floats
// pass as they are.
void pointAtVertices(int firstQuad)
{
    using Vertex = Renderer::Vertex;
    const std::size_t base = sizeof(Vertex) * 4 * firstQuad;
    const auto point = [base](GLuint attribute, int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(base + offset));
    };
    point(ShaderProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    point(ShaderProgram::TEX_COORD, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(ShaderProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void applyStencil(Renderer::Stencil mode, int mark)
{
    using enum Renderer::Stencil;
    // The test is on for `Write` too, with GL_ALWAYS, because GL changes no stencil value while
    // the test is off.
    setEnabled(GL_STENCIL_TEST, mode != Off);
    glStencilFunc(mode == Inside ? GL_EQUAL : mode == Outside ? GL_NOTEQUAL : GL_ALWAYS, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, mode == Write ? GL_REPLACE : GL_KEEP);
}

void applyClip(const Rect& clip, Size visible, const Rect& viewport)
{
    // Edges are rounded, and sizes taken between rounded edges, so that neighbouring clips meet
    // without a gap or an overlap. With 300 points over 400 pixels, 10 to 20 becomes pixels 13 to
    // 27 and 20 to 30 becomes 27 to 40.
    const auto toX = [&](float x) { return static_cast<int>(std::lround(x / visible.width * viewport.size.width)); };
    const auto toY = [&](float y) { return static_cast<int>(std::lround(y / visible.height * viewport.size.height)); };
    glScissor(static_cast<int>(viewport.minX()) + toX(clip.minX()),
              static_cast<int>(viewport.minY()) + toY(clip.minY()), toX(clip.maxX()) - toX(clip.minX()),
              toY(clip.maxY()) - toY(clip.minY()));
    setEnabled(GL_SCISSOR_TEST, clip != Rect{{}, visible});
}

} // namespace

// Makes no GL call: programs link at their first use, and the white pixel waits for its first
// `upload`.
Renderer::Renderer()
    : white(Texture::createBlank(1, 1)),
      textured(ShaderProgram::create(TEXTURED_SOURCE)),
      flat(ShaderProgram::create(FLAT_SOURCE)),
      alphaTested(ShaderProgram::create(ALPHA_TESTED_SOURCE))
{
    constexpr std::array<std::uint8_t, 4> WHITE{255, 255, 255, 255};
    white->write(0, 0, 1, 1, WHITE.data());
}

Renderer::~Renderer()
{
    // After a context loss these names may belong to other objects of the new context, so they
    // must not be deleted.
    if (generation != glGeneration)
        return;
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Renderer::uploadGeometry()
{
    if (generation != glGeneration) {
        generation = glGeneration;
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        std::vector<GLushort> indices;
        // Quad 1 gets 4, 5, 6, 4, 6, 7, and the last quad ends at 4 * 16383 + 3 = 65535, the
        // highest 16-bit index. The pattern never changes, so it is built once for each context.
        for (int quad = 0; quad < QUADS_PER_RUN; ++quad) {
            for (const GLushort corner : QUAD_INDICES)
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
    }
    // Both buffers stay bound afterwards; `pointAtVertices`, the draw calls and `primeColourFill`
    // rely on that.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
}

// Sets what differs from the previous batch, or everything when there is none.
void Renderer::applyState(const Batch& batch, const Batch* previous)
{
    const bool newStencil =
        !previous || previous->stencil != batch.stencil || previous->stencilMark != batch.stencilMark;
    if (newStencil)
        applyStencil(batch.stencil, batch.stencilMark);
    // The program sends its uniforms in `use`, so the threshold is stored first, and a new stencil
    // state calls `use` even if the program is the same. Otherwise a second mask would be cut with
    // the first one's threshold.
    if (newStencil && batch.stencil == Stencil::Write)
        alphaTested->setUniform("u_threshold", {stencilThresholds[batch.stencilMark % stencilThresholds.size()]});
    if ((newStencil || previous->program != batch.program) && !batch.program->use(visible.width, visible.height))
        textured->use(visible.width, visible.height);
    if (!previous || previous->texture != batch.texture)
        glBindTexture(GL_TEXTURE_2D, batch.texture);
    if (!previous || previous->blended != batch.blended)
        setEnabled(GL_BLEND, batch.blended);
    // A run's first batch starts exactly at a multiple of QUADS_PER_RUN, as no batch crosses one.
    // A submission may also begin inside a run: quad 16400 is 16 into its run, so the pointers go
    // to quad 16384.
    if (const int intoRun = batch.firstQuad % QUADS_PER_RUN; !previous || intoRun == 0)
        pointAtVertices(batch.firstQuad - intoRun);
}

void Renderer::submit(std::size_t first, std::size_t end, const Rect& region, const Rect& viewport)
{
    if (region.size.isEmpty())
        return;
    // Starts from no known state, since an earlier submission ended with other batches' settings.
    const Batch* previous = nullptr;
    for (const Batch& batch : std::span(batches).subspan(first, end - first)) {
        applyState(batch, previous);
        if (!previous || previous->clip != batch.clip)
            applyClip(batch.clip.intersection(region), visible, viewport);
        // A quad's six indices take 12 bytes, so a batch 16 quads into its run starts at byte 192.
        glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<int>(QUAD_INDICES.size()), GL_UNSIGNED_SHORT,
                       bufferOffset(sizeof QUAD_INDICES * (batch.firstQuad % QUADS_PER_RUN)));
        previous = &batch;
    }
}

void Renderer::primeColourFill()
{
    // Straight to GL, so that the frame's batches and figures stay those of the scene.
    const std::array<Vertex, 4> corners{
        {{{0, 0}, {}, PRIMER_INK}, {{1, 0}, {}, PRIMER_INK}, {{1, 1}, {}, PRIMER_INK}, {{0, 1}, {}, PRIMER_INK}}};
    // Overwrites the frame's vertices in the bound buffer, so this must come after the last
    // `submit`. The indices and the blend function are still those set by `endFrame`.
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    applyStencil(Stencil::Off, 0);
    glDisable(GL_SCISSOR_TEST);
    flat->use(visible.width, visible.height);
    glBindTexture(GL_TEXTURE_2D, white->upload());
    glEnable(GL_BLEND);
    pointAtVertices(0);
    glDrawElements(GL_TRIANGLES, static_cast<int>(QUAD_INDICES.size()), GL_UNSIGNED_SHORT, bufferOffset(0));
}

void Renderer::endFrame(const Rect& viewport)
{
    glViewport(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()),
               static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    // glClear obeys the scissor, which the last frame may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (stencilMark > 0 ? GL_STENCIL_BUFFER_BIT : 0));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Must be read before `uploadGeometry`, which brings `generation` up to date.
    const bool newContext = generation != glGeneration;
    uploadGeometry();

    const auto [width, height] = visible;
    // What lies behind the cover is drawn only in the four strips around it: left and right at
    // full height, below and above at the cover's width. With 100 by 60 visible and a cover at 20,
    // 10 of 50 by 30, they are 20 and 30 wide, then 10 and 20 high. A strip without area is
    // skipped by `submit`.
    for (const Rect& beside : {Rect{0, 0, cover.minX(), height}, Rect{cover.maxX(), 0, width - cover.maxX(), height},
                               Rect{cover.minX(), 0, cover.size.width, cover.minY()},
                               Rect{cover.minX(), cover.maxY(), cover.size.width, height - cover.maxY()}})
        submit(0, coveredBatches, beside, viewport);
    submit(coveredBatches, batches.size(), {{}, visible}, viewport);
    if (newContext)
        primeColourFill();
}

} // namespace engine
