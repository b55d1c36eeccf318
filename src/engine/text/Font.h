#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0; ///< of its top left corner, from the pen, upwards
    std::vector<std::uint8_t> coverage;
};

/// One font file. Nothing is hinted, so a text has the same shape at every scale.
class Font {
public:
    /// `file` is a path on disk.
    explicit Font(const std::string& file);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool isLoaded() const { return face != nullptr; }
    /// As a share of the font size.
    float advance(char32_t code);
    /// The glyph at a font size in pixels, grown all round by `outline` pixels.
    GlyphBitmap rasterise(char32_t code, float size, float outline);

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

} // namespace engine
