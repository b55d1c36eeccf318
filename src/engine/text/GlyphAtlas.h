#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"

#include <memory>

namespace engine {

class Font;

struct Glyph {
    Texture* page = nullptr; ///< null for a blank
    Rect uv;
    Rect box; ///< in pixels from the pen
};

/// The glyphs drawn so far, of every font and size, packed in rows on shared pages so that texts batch together.
class GlyphAtlas {
public:
    /// Sizes are in pixels. The glyph stays valid until the generation changes.
    static const Glyph& get(const std::shared_ptr<Font>& font, char32_t code, float size, float outline);
    /// The current generation. A new pixel scale starts a new one, since no glyph of the old would be asked for again.
    static int generationFor(float pixelScale);
    static void clear();
};

} // namespace engine
