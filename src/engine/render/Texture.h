#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <functional>

namespace engine {

/// A picture for drawing, with premultiplied alpha. Its pixels go to GL when it is first drawn and again after the
/// context is lost, so without GL a texture is only a size.
class Texture : public Ref {
public:
    /// A clear texture of density 1, to be filled through `write`.
    static Texture* createBlank(int width, int height);
    /// `file` is where the pixels can be read (again); `content` may lack them. They are premultiplied.
    bool init(std::string file, Image content);

    /// Replaces a rectangle (pixels from the top left) of a blank texture with premultiplied RGBA.
    void write(int x, int y, int width, int height, const std::uint8_t* rgba);

    const std::string& getPath() const { return path; }
    int getPixelWidth() const { return image.width; }
    int getPixelHeight() const { return image.height; }
    float getDensity() const { return image.density; }
    /// In points.
    Size getContentSize() const;

    /// The GL name, with the pixels up to date. Needs a GL context.
    unsigned upload();
    /// A band that nothing shows through, in texture coordinates; known once uploaded.
    const Rect& getOpaqueBand() const { return opaqueBand; }
    bool isOpaque() const { return opaqueBand.size.width == 1; }

protected:
    ~Texture() override;

private:
    std::string path;
    Image image;
    unsigned handle = 0;
    int generation = 0;
    int staleTop = 0, staleBottom = 0;
    Rect opaqueBand;
};

/// The textures read from files, by path.
class TextureCache {
public:
    /// Null, and reported, when the file is missing or no picture.
    static Texture* addImage(std::string_view path);
    /// Calls back between frames, also when the texture is already there; with null on failure.
    static void addImageAsync(std::string_view path, std::function<void(Texture*)> done);
    /// Null when it is not loaded.
    static Texture* find(std::string_view path);
    static void clear();
};

} // namespace engine
