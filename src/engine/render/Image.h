#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, RGBA bytes. Safe on any thread.
struct Image {
    int width = 0, height = 0;
    float density = 1;
    std::vector<std::uint8_t> pixels;

    /// The size and density of a PNG asset, without its pixels.
    static std::optional<Image> probe(std::string_view path);
    /// A PNG asset, with straight alpha.
    static std::optional<Image> load(std::string_view path);

    /// Multiplies the colours by their alpha, as textures hold them.
    void premultiply();
    /// The columns around the middle one that are opaque from top to bottom: the first, and one past the last.
    std::pair<int, int> opaqueColumns() const;
    bool savePng(const std::string& file) const;
};

} // namespace engine
