/*
 * Reads the size and density of PNG and JPEG assets from their first bytes, decodes them to RGBA
 * and works on the pixels. `probe` tells the format by its signature, not by the file's name;
 * `load` runs it first, so a picture refused there is never decoded. The pixel methods count on
 * rows of exactly width * 4 bytes.
 */
#include "engine/render/Image.h"

#include "engine/storage/FileUtils.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";
// The length is given because a plain literal would end at the zero byte: 4 for the type, 7 for
// the keyword, 1 for the zero.
constexpr std::string_view DENSITY_KEY{"tEXtdensity\0", 12};
constexpr std::size_t WIDTH_OFFSET = 16, HEIGHT_OFFSET = 20;
/// The generator writes the density ahead of the pixels, well within this.
constexpr std::size_t HEADER_BYTES = 512;
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr int BYTES_PER_PIXEL = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return SDL_SwapBE32(value);
}

float densityIn(std::string_view header)
{
    const std::size_t key = header.find(DENSITY_KEY);
    if (key == std::string_view::npos || key < sizeof(std::uint32_t))
        return 1;
    constexpr std::size_t TYPE_BYTES = 4;
    // The chunk's length stands just ahead of its type and counts the keyword and the zero, but
    // not the type: a length of 11 gives 11 + 4 - 12 = 3 characters, such as "1.5".
    const std::size_t valueBytes = bigEndianAt(header, key - sizeof(std::uint32_t)) + TYPE_BYTES - DENSITY_KEY.size();
    const float density =
        std::strtof(std::string(header.substr(key + DENSITY_KEY.size(), valueBytes)).c_str(), nullptr);
    return density > 0 ? density : 1;
}

std::optional<Image> checked(std::uint32_t width, std::uint32_t height, float density)
{
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE)
        return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height), density};
}

/// Walks a JPEG's segments up to the one that gives its size, noting its resolution on the way.
std::optional<Image> probeJpeg(std::string_view header)
{
    constexpr std::uint32_t JFIF = 0xffe0, BASELINE_FRAME = 0xffc0, PROGRESSIVE_FRAME = 0xffc2;
    // Offsets from a segment's marker. SEGMENT_HEAD covers the furthest read, four bytes at
    // RESOLUTION: 12 + 4 = 16.
    constexpr std::size_t FRAME_HEIGHT = 5, FRAME_WIDTH = 7, UNIT = 11, RESOLUTION = 12, SEGMENT_HEAD = 16;
    constexpr char DOTS_PER_INCH = 1;
    constexpr float POINTS_PER_INCH = 72;
    const auto wordAt = [&](std::size_t offset) { return bigEndianAt(header, offset) >> 16; };

    float density = 1;
    // A segment's length counts its own two bytes but not the marker's: a JFIF segment at 2 with a
    // length of 16 leads to 20. A frame that starts past byte 496 of the 512 is not found.
    for (std::size_t at = JPEG_SIGNATURE.size(); at + SEGMENT_HEAD <= header.size(); at += 2 + wordAt(at + 2)) {
        const std::uint32_t marker = wordAt(at);
        // 144 dots per inch give a density of 144 / 72 = 2.
        if (marker == JFIF && header[at + UNIT] == DOTS_PER_INCH && wordAt(at + RESOLUTION) > 0)
            density = static_cast<float>(wordAt(at + RESOLUTION)) / POINTS_PER_INCH;
        if (marker == BASELINE_FRAME || marker == PROGRESSIVE_FRAME)
            return checked(wordAt(at + FRAME_WIDTH), wordAt(at + FRAME_HEIGHT), density);
    }
    return std::nullopt;
}

} // namespace

std::optional<Image> Image::probe(std::string_view path)
{
    // A missing file leaves only zeros, which match no signature. A PNG that ends before its
    // height reads as 0 high, which `checked` refuses.
    std::string header(HEADER_BYTES, '\0');
    std::ifstream(FileUtils::assetPath(path), std::ios::binary).read(header.data(), HEADER_BYTES);
    if (header.starts_with(JPEG_SIGNATURE))
        return probeJpeg(header);
    if (!header.starts_with(PNG_SIGNATURE))
        return std::nullopt;
    return checked(bigEndianAt(header, WIDTH_OFFSET), bigEndianAt(header, HEIGHT_OFFSET), densityIn(header));
}

std::optional<Image> Image::load(std::string_view path)
{
    // Once, before any two threads can race for the decoder's lazy start.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    auto image = probe(path);
    if (!image)
        return std::nullopt;
    Surface decoded(IMG_Load(FileUtils::assetPath(path).c_str()), SDL_FreeSurface);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded || decoded->w != image->width || decoded->h != image->height)
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(decoded->pixels);
    image->pixels.assign(bytes, bytes + static_cast<std::size_t>(decoded->pitch) * decoded->h);
    return image;
}

void Image::premultiply()
{
    for (std::size_t i = 0; i < pixels.size(); i += BYTES_PER_PIXEL) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255)
            continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, not 100. A
        // second call would darken the colours again.
        for (std::size_t channel = i; channel < i + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
    }
}

std::pair<int, int> Image::opaqueColumns() const
{
    const int middle = width / 2;
    int first = 0;
    int end = width;
    // Each row can only narrow the range. In a row 8 wide that is opaque from 2 to 6, the search
    // from the middle, 4, gives 2 and 7. If the middle itself is not opaque, both become 4 and the
    // loop ends with an empty range.
    for (int y = 0; y < height && first < end; ++y) {
        const std::uint8_t* alphas = &pixels[std::size_t{BYTES_PER_PIXEL} * width * y + 3];
        int left = middle;
        int right = middle;
        while (right < end && alphas[BYTES_PER_PIXEL * right] == 255)
            ++right;
        while (right > middle && left > first && alphas[BYTES_PER_PIXEL * (left - 1)] == 255)
            --left;
        first = left;
        end = right;
    }
    return {first, end};
}

bool Image::savePng(const std::string& file) const
{
    // The surface borrows `pixels` without a copy, and freeing it leaves them alone. The cast only
    // meets SDL's signature, as saving just reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
