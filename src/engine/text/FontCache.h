#pragma once

#include <memory>
#include <string>

namespace engine {

class Font;

/// The loaded fonts, by name.
class FontCache {
public:
    /// The font file of that name, or else the default font: the first file in the assets' "fonts" folder. Never null;
    /// with no font at all, texts take their room and draw nothing.
    static std::shared_ptr<Font> get(const std::string& name);
    /// Also empties the glyph atlas.
    static void clear();
};

} // namespace engine
