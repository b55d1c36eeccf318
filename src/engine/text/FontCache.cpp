/*
 * Finds fonts by name and keeps them loaded. A name with a slash is tried as a file; other names,
 * and files that fail, get the default font. The result is stored under the requested name, so a
 * fallback is looked up and reported once per name until the cache is cleared.
 */
#include "engine/text/FontCache.h"

#include "engine/core/Journal.h"
#include "engine/storage/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

#include <filesystem>
#include <map>
#include <set>

namespace engine {

namespace {

constexpr const char* FONT_FOLDER = "fonts/";

std::map<std::string, std::shared_ptr<Font>> fonts;

std::shared_ptr<Font> loadDefault()
{
    // Folders are listed in no fixed order; the sorted set makes the choice of the first font
    // repeatable. A folder that cannot be read gives an empty set.
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FileUtils::assetPath(FONT_FOLDER), error))
        names.insert(FONT_FOLDER + entry.path().filename().string());
    for (const std::string& name : names) {
        if (const auto known = fonts.find(name); known != fonts.end())
            return known->second;
        if (auto font = std::make_shared<Font>(FileUtils::assetPath(name)); font->isLoaded())
            return fonts[name] = font;
    }
    Journal::missing("font", FONT_FOLDER);
    // This font is not loaded, but it still gives advances, so texts can be laid out.
    return std::make_shared<Font>("");
}

} // namespace

std::shared_ptr<Font> FontCache::get(const std::string& name)
{
    if (const auto known = fonts.find(name); known != fonts.end())
        return known->second;

    std::shared_ptr<Font> font;
    if (name.find('/') != std::string::npos) { // a file, not the name of a family
        font = std::make_shared<Font>(FileUtils::assetPath(name));
        if (!font->isLoaded())
            Journal::missing("file", name);
    }
    if (!font || !font->isLoaded())
        font = loadDefault();
    return fonts[name] = font;
}

void FontCache::clear()
{
    GlyphAtlas::clear();
    // Fonts still held elsewhere live on through their shared pointers.
    fonts.clear();
}

} // namespace engine
