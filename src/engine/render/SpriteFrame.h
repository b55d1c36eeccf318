#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {

/// A named picture: a whole texture, or a trimmed part of an atlas page.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture* texture);
    bool init() { return true; }

    /// The untrimmed size in points.
    Size getSize() const { return size; }
    const std::string& getName() const { return name; }
    /// The borders left by a stretched part given in points from the picture's top left.
    Insets insetsAround(const Rect& stretched) const;

    std::string name;
    RefPtr<Texture> texture;
    Size size;
    /// The part of the picture that has pixels, in points from its bottom left.
    Rect trimmed;
    /// Texture coordinates of that part; the origin is its bottom left corner, so the height is negative.
    Rect uv;
    Insets insets;
};

/// The frames of the loaded atlases, by name.
class SpriteFrameCache {
public:
    /// Loads an atlas and its page, unless it is loaded. A missing or malformed one is reported.
    static void addSpriteFramesWithFile(std::string_view plist);
    static bool isLoaded(std::string_view plist);
    /// Frames that something still shows live on.
    static void removeSpriteFramesFromFile(std::string_view plist);

    /// Null, and reported, when no loaded atlas has it.
    static SpriteFrame* getSpriteFrameByName(std::string_view name);
    /// The same without the report.
    static SpriteFrame* find(std::string_view name);
    /// The frame of that name or else the picture file; null, and reported, when there is neither.
    static SpriteFrame* picture(std::string_view name);

    static void clear();
};

} // namespace engine
