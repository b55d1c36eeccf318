/*
 * Keeps pictures and their GL copies in step. `upload` sends the whole picture to a new context,
 * and otherwise just the rows that `write` has changed. A texture read from a file gives up its
 * pixels once they are sent and reads them again after a context loss; a blank one has no path and
 * keeps them. The cache holds one texture for each path, and its asynchronous way decodes in a job
 * before the texture is registered and uploaded.
 */
#include "engine/render/Texture.h"

#include "engine/core/Jobs.h"
#include "engine/core/Journal.h"
#include "engine/render/Gl.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <map>
#include <memory>

namespace engine {

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;

std::map<std::string, RefPtr<Texture>, std::less<>> textures;

std::optional<Image> loadPremultiplied(std::string_view path)
{
    auto image = Image::load(path);
    if (image)
        image->premultiply();
    return image;
}

Texture* adopt(std::string_view path, std::optional<Image> image)
{
    // Looks again, since the path may have been added while its picture was being decoded. The
    // texture already there stays, and the new image is dropped.
    if (Texture* known = TextureCache::find(path))
        return known;
    if (!image) {
        Journal::missing("file", path);
        return nullptr;
    }
    return textures[std::string(path)] = make<Texture>(std::string(path), std::move(*image));
}

} // namespace

Texture* Texture::createBlank(int width, int height)
{
    return make<Texture>("", Image{width, height, 1, std::vector<std::uint8_t>(BYTES_PER_PIXEL * width * height)});
}

bool Texture::init(std::string file, Image content)
{
    path = std::move(file);
    image = std::move(content);
    return true;
}

Texture::~Texture()
{
    if (generation == glGeneration)
        glDeleteTextures(1, &handle);
}

Size Texture::getContentSize() const
{
    return Size(static_cast<float>(image.width), static_cast<float>(image.height)) / image.density;
}

// The rectangle must lie inside the picture; nothing here checks it. The changed rows grow into
// one range: writing rows 10 to 20 and then 40 to 50 makes the next `upload` send 10 to 50.
void Texture::write(int x, int y, int width, int height, const std::uint8_t* rgba)
{
    const std::size_t rowBytes = BYTES_PER_PIXEL * width;
    for (int row = 0; row < height; ++row)
        std::copy_n(rgba + rowBytes * row, rowBytes, &image.pixels[BYTES_PER_PIXEL * ((y + row) * image.width + x)]);
    staleTop = staleTop < staleBottom ? std::min(staleTop, y) : y;
    staleBottom = std::max(staleBottom, y + height);
}

unsigned Texture::upload()
{
    if (generation == glGeneration) {
        if (staleTop < staleBottom) {
            glBindTexture(GL_TEXTURE_2D, handle);
            // Sends full rows, because the pixels must follow each other without gaps; a narrower
            // part would need a copy.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleTop, image.width, staleBottom - staleTop, GL_RGBA,
                            GL_UNSIGNED_BYTE, &image.pixels[BYTES_PER_PIXEL * staleTop * image.width]);
            staleTop = staleBottom = 0;
        }
        return handle;
    }

    if (image.pixels.empty()) {
        if (auto loaded = loadPremultiplied(path)) {
            image = std::move(*loaded);
        } else {
            Journal::missing("file", path);
            // A picture that can no longer be read is drawn as a clear one of the known size.
            image.pixels.resize(BYTES_PER_PIXEL * image.width * image.height);
        }
    }
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // OpenGL ES 2 draws a texture whose sides are not powers of two only without mipmaps and with
    // clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    generation = glGeneration;
    staleTop = staleBottom = 0;
    if (!path.empty()) {
        // Must come before the pixels are dropped. Opaque columns 50 to 150 of 200 give a band
        // from 0.25, 0.5 wide; all columns give exactly 1, which `isOpaque` tests for.
        const auto [first, end] = image.opaqueColumns();
        const auto width = static_cast<float>(image.width);
        opaqueBand = {static_cast<float>(first) / width, 0, static_cast<float>(end - first) / width, 1};
        // Swapping with an empty vector frees the memory; `clear` would keep the capacity.
        std::vector<std::uint8_t>().swap(image.pixels);
    }
    return handle;
}

Texture* TextureCache::addImage(std::string_view path)
{
    Texture* known = find(path);
    return known ? known : adopt(path, Image::probe(path));
}

void TextureCache::addImageAsync(std::string_view path, std::function<void(Texture*)> done)
{
    const bool draws = Director::getInstance()->getRenderer() != nullptr;
    // Shared by the job that fills it and the callback that reads it. It stays empty if nothing
    // was decoded: without a renderer, with the texture already there, or after a failure. The
    // callback then goes through `addImage`.
    const auto decoded = std::make_shared<std::optional<Image>>();
    std::function<void()> decode;
    if (draws && !find(path))
        decode = [decoded, file = std::string(path)] { *decoded = loadPremultiplied(file); };

    Jobs::run(std::move(decode), [decoded, draws, file = std::string(path), done = std::move(done)] {
        Texture* texture = *decoded ? adopt(file, std::move(*decoded)) : addImage(file);
        if (texture && draws)
            texture->upload(); // now, behind the loading screen, rather than in the first frame that shows it
        if (done)
            done(texture);
    });
}

Texture* TextureCache::find(std::string_view path)
{
    const auto found = textures.find(path);
    return found == textures.end() ? nullptr : found->second.get();
}

void TextureCache::clear()
{
    textures.clear();
}

} // namespace engine
