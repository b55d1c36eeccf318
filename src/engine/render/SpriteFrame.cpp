/*
 * Turns atlas descriptions into frames that share one page texture, and finds frames by name. Two
 * maps hold them: one by frame name for lookups, one by atlas so that an atlas can be unloaded as
 * a whole. Loading fills both, and a name that occurs again passes to the newer frame, which
 * unloading has to respect. Frames are reference counted, so dropping them here does not end those
 * held elsewhere.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Journal.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileUtils.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// With `is_transparent` here and in the comparison, a lookup by string_view builds no temporary
// string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// Hashed, since every blow of a battle looks up the frames of its spark.
std::unordered_map<std::string, RefPtr<SpriteFrame>, NameHash, std::equal_to<>> frames;
std::map<std::string, std::vector<RefPtr<SpriteFrame>>, std::less<>> atlases;

Insets thirdsOf(Size size)
{
    return {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
}

// The entry counts pixels from the top left. Sizes become points through the page's density, while
// texture coordinates are fractions of the page in pixels.
SpriteFrame* readFrame(pugi::xml_node entry, Texture& page)
{
    const auto pixels = [&entry](const char* key) { return entry.attribute(key).as_float(); };
    const auto points = [&](const char* key) { return pixels(key) / page.getDensity(); };
    const auto pageWidth = static_cast<float>(page.getPixelWidth());
    const auto pageHeight = static_cast<float>(page.getPixelHeight());

    auto* frame = make<SpriteFrame>();
    frame->name = entry.attribute("name").value();
    frame->texture = &page;
    frame->size = {points("fullW"), points("fullH")};
    // Turns the distance from the top into one from the bottom: a full height of 100, a top of 10
    // and a part 60 high leave 30 below it.
    frame->trimmed = {points("left"), points("fullH") - points("top") - points("h"), points("w"), points("h")};
    // Starts at the part's lower edge and runs upwards. On a page 128 high, y = 32 and h = 64 give
    // an origin of 0.75 and a height of -0.5, ending at 0.25.
    frame->uv = {pixels("x") / pageWidth, (pixels("y") + pixels("h")) / pageHeight, pixels("w") / pageWidth,
                 -pixels("h") / pageHeight};
    frame->insets = thirdsOf(frame->size);
    if (const auto insets = entry.attribute("insets")) {
        auto& [left, top, right, bottom] = frame->insets;
        // The values are taken as they are, without dividing by the density. A list that ends
        // early leaves the remaining borders at a third.
        std::istringstream(insets.value()) >> left >> top >> right >> bottom;
    }
    return frame;
}

} // namespace

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture)
{
    // Null passes through, so `picture` can hand over the result of `addImage` unchecked.
    if (!texture)
        return nullptr;
    auto* frame = make<SpriteFrame>();
    frame->name = texture->getPath();
    frame->texture = texture;
    frame->size = texture->getContentSize();
    frame->trimmed = {{}, frame->size};
    frame->uv = {0, 1, 1, -1};
    frame->insets = thirdsOf(frame->size);
    return frame;
}

Insets SpriteFrame::insetsAround(const Rect& stretched) const
{
    // `stretched` counts from the top, so its minY is the top border. For a 90 by 60 picture, 20,
    // 10, 40, 30 gives left 20, top 10, right 30 and bottom 20.
    return {stretched.minX(), stretched.minY(), size.width - stretched.maxX(), size.height - stretched.maxY()};
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist)
{
    if (isLoaded(plist))
        return;
    pugi::xml_document document;
    // A file that cannot be read becomes an empty text, which does not parse and so ends in the
    // same report.
    const bool parsed = document.load_string(FileUtils::readFile(plist).value_or("").c_str());
    const pugi::xml_node atlas = document.child("atlas");
    if (!parsed || !atlas) {
        Journal::missing("file", plist);
        return;
    }
    // The page's path is relative to the atlas. Without a slash, `rfind` gives npos, and npos + 1
    // is 0, so the folder is empty.
    const std::string folder(plist.substr(0, plist.rfind('/') + 1));
    Texture* page = TextureCache::addImage(folder + atlas.attribute("image").value());
    // Leaves before the atlas is entered, so `isLoaded` stays false and a later call tries again.
    if (!page)
        return;

    auto& members = atlases[std::string(plist)];
    for (const pugi::xml_node entry : atlas.children("frame")) {
        SpriteFrame* frame = readFrame(entry, *page);
        members.emplace_back(frame);
        frames[frame->name] = frame;
    }
}

bool SpriteFrameCache::isLoaded(std::string_view plist)
{
    return atlases.contains(plist);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist)
{
    const auto atlas = atlases.find(plist);
    if (atlas == atlases.end())
        return;
    for (const auto& frame : atlas->second) {
        // The name may have passed to another atlas's frame, which has to stay. The atlas's own
        // list is erased last, as it keeps each frame, and the name used here, alive.
        if (find(frame->name) == frame)
            frames.erase(frame->name);
    }
    atlases.erase(atlas);
}

SpriteFrame* SpriteFrameCache::find(std::string_view name)
{
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name)
{
    SpriteFrame* frame = find(name);
    if (!frame)
        Journal::missing("frame", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::picture(std::string_view name)
{
    SpriteFrame* frame = find(name);
    return frame ? frame : SpriteFrame::createWithTexture(TextureCache::addImage(name));
}

void SpriteFrameCache::clear()
{
    frames.clear();
    atlases.clear();
}

} // namespace engine
