/*
 * Turns a JSON layout into a tree of widgets. `load` gets the parsed document, loads its atlases
 * and hands the root object to `readWidget`. That picks a reader by the `type` key, applies the
 * keys that widgets share, and recurses into `children`. Keys left out mostly fall back to
 * defaults, while a wrong value throws and so gives up the whole tree. Parsed documents stay in a
 * static map for later loads.
 */
#include "engine/widgets/LayoutReader.h"

#include "engine/core/Journal.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/FileUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "engine/widgets/TextField.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Whatever is wrong with a file is thrown, as the JSON library does it, and caught in `load`.
using Json = nlohmann::json;

// Reads an array such as [10, 20] into a type made from two floats. A missing key gives the
// fallback, but an array that is too short makes `at` throw.
template <class Pair>
Pair pairOf(const Json& keys, const char* key, Pair fallback = {})
{
    const auto found = keys.find(key);
    return found == keys.end() ? fallback : Pair(found->at(0).get<float>(), found->at(1).get<float>());
}

// Takes `#rrggbb`: the parts start at 1, 3 and 5, so `#ff8000` gives 255, 128, 0. The length check
// keeps all three within the text. Callers that need an alpha add it with `withAlpha`.
Color parseColor(const std::string& text)
{
    if (text.size() != 7 || text.front() != '#')
        throw std::invalid_argument("not a colour: " + text);
    const auto part = [&](std::size_t at) { return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), {}, 16)); };
    return {part(1), part(3), part(5)};
}

/// Reads an enumeration whose names are given in order; the first is the default.
template <class Enum>
Enum choiceOf(const Json& keys, const char* key, std::initializer_list<std::string_view> names)
{
    const std::string name = keys.value(key, std::string(*names.begin()));
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::invalid_argument("not a value of " + std::string(key) + ": " + name);
    // The place in the list becomes the enum value, so the names must stand in the order of the
    // enumerators: "both" is third in the list for `ScrollView::Direction` and gives 2, which is
    // `Both`.
    return static_cast<Enum>(found - names.begin());
}

TextStyle readTextStyle(const Json& keys)
{
    // The defaults of `TextStyle` itself serve as fallbacks for the font size and line height.
    TextStyle style;
    style.fontSize = keys.value("fontSize", style.fontSize);
    style.lineHeight = keys.value("lineHeight", style.lineHeight);
    style.color = parseColor(keys.value("textColor", "#ffffff"));
    style.align = choiceOf<TextAlign>(keys, "align", {"left", "center", "right"});
    style.verticalAlign = choiceOf<VerticalAlign>(keys, "valign", {"top", "center", "bottom"});
    // An array of colour and width, both required once the key is there; the shadow below likewise
    // needs a colour and two offsets.
    if (const auto outline = keys.find("outline"); outline != keys.end()) {
        style.outlineColor = withAlpha(parseColor(outline->at(0)));
        style.outlineWidth = outline->at(1);
    }
    if (const auto shadow = keys.find("shadow"); shadow != keys.end()) {
        style.shadowColor = withAlpha(parseColor(shadow->at(0)));
        style.shadowOffset = {shadow->at(1), shadow->at(2)};
    }
    return style;
}

// Applies the picture keys and returns the widget in its own type, so that the caller can go on
// with setters of that type.
template <class T>
T* withPicture(T* widget, const Json& keys)
{
    widget->loadTexture(keys.value("image", ""));
    widget->setScale9Enabled(keys.value("slice", false));
    widget->setFlippedX(keys.value("flipX", false));
    return widget;
}

template <class T>
T* readPanel(const Json& keys)
{
    T* panel = withPicture(T::create(), keys);
    // The setter is called only when the key is there, because the defaults differ: a `Layout`
    // starts without clipping, while the constructor of `ScrollView` turns it on.
    if (keys.contains("clip"))
        panel->setClippingEnabled(keys["clip"]);
    // `fill` alone is opaque; `fillOpacity` without `fill` has no effect.
    if (keys.contains("fill"))
        panel->setBackgroundColor(withAlpha(parseColor(keys["fill"]), keys.value("fillOpacity", std::uint8_t{255})));
    return panel;
}

Widget* readScrollView(const Json& keys)
{
    auto* view = readPanel<ScrollView>(keys);
    view->setDirection(choiceOf<ScrollView::Direction>(keys, "direction", {"vertical", "horizontal", "both"}));
    // The view has not been given its `size` yet. That is no problem, since the scroll view
    // remembers the wanted inner size and fits it again when its own size changes.
    view->setInnerContainerSize(pairOf<Size>(keys, "innerSize"));
    view->setBounceEnabled(keys.value("bounce", false));
    return view;
}

Widget* readButton(const Json& keys)
{
    // The first picture is left empty here because `withPicture` loads it from `image`.
    auto* button = withPicture(Button::create({}, keys.value("pressed", ""), keys.value("disabled", "")), keys);
    TextStyle style = readTextStyle(keys);
    // `readTextStyle` falls back to left, but a title is centred unless the file says otherwise.
    if (!keys.contains("align"))
        style.align = TextAlign::Center;
    button->setTitleStyle(style);
    button->setTitleText(keys.value("text", ""));
    return button;
}

Widget* readText(const Json& keys)
{
    auto* text = Text::create();
    text->setStyle(readTextStyle(keys));
    text->setString(keys.value("text", ""));
    return text;
}

Widget* readTextAtlas(const Json& keys)
{
    const auto cell = pairOf<Size>(keys, "cell");
    // Only the first character of `first` counts; an empty string makes `at` throw, and the file
    // then counts as malformed.
    auto* number =
        TextAtlas::create(keys.value("text", ""), keys.value("image", ""), cell, keys.value("first", "0").at(0));
    number->setAdvance(keys.value("advance", cell.width));
    return number;
}

Widget* readTextField(const Json& keys)
{
    auto* field = TextField::create();
    const TextStyle style = readTextStyle(keys);
    field->setTextStyle(style);
    // The placeholder has no colour key of its own and takes that of the text.
    field->setPlaceholderFontColor(style.color);
    field->setPlaceHolder(keys.value("placeholder", ""));
    field->setText(keys.value("text", ""));
    field->setMaxLength(keys.value("maxLength", 0));
    return field;
}

Widget* readLoadingBar(const Json& keys)
{
    auto* bar = withPicture(LoadingBar::create(), keys);
    bar->setPercent(keys.value("percent", 100.0f));
    bar->setFillsFromRight(keys.value("fromRight", false));
    return bar;
}

// `type` is the one key that every widget must have: `at` throws without it, and an unlisted name
// throws at the end.
Widget* readByType(const Json& keys)
{
    const std::string type = keys.at("type");
    if (type == "Layout")
        return readPanel<Layout>(keys);
    if (type == "PageView")
        return readPanel<PageView>(keys);
    if (type == "ScrollView")
        return readScrollView(keys);
    if (type == "ImageView")
        return withPicture(ImageView::create(), keys);
    if (type == "Button")
        return readButton(keys);
    if (type == "Text")
        return readText(keys);
    if (type == "TextAtlas")
        return readTextAtlas(keys);
    if (type == "TextField")
        return readTextField(keys);
    if (type == "LoadingBar")
        return readLoadingBar(keys);
    throw std::invalid_argument("not a widget type: " + type);
}

// Builds one widget and, by recursion, everything below it. The keys shared by all types are
// applied after the type's own reader, so they can override what that reader set up.
Widget* readWidget(const Json& keys)
{
    Widget* widget = readByType(keys);
    widget->setName(keys.value("name", ""));
    widget->setTag(keys.value("tag", Node::NO_TAG));
    widget->setLocalZOrder(keys.value("z", 0));
    widget->setPosition(pairOf<Vec2>(keys, "position"));
    // The widget's own anchor is the fallback, so a panel keeps its bottom left corner.
    widget->setAnchorPoint(pairOf(keys, "anchor", widget->getAnchorPoint()));
    // Without the key the size is left alone, so a picture widget keeps the size of its picture.
    // This must come before the children, because `addPage` places pages by the width of the view.
    if (keys.contains("size"))
        widget->setContentSize(pairOf<Size>(keys, "size"));
    const auto scale = pairOf<Vec2>(keys, "scale", {1, 1});
    widget->setScale(scale.x, scale.y);
    widget->setRotation(keys.value("rotation", 0.0f));
    widget->setVisible(keys.value("visible", true));
    widget->setOpacity(keys.value("opacity", 255));
    widget->setColor(parseColor(keys.value("color", "#ffffff")));
    // Falls back to what the type has chosen: a scroll view has already turned touch on in its
    // constructor.
    widget->setTouchEnabled(keys.value("touch", widget->isTouchEnabled()));

    if (const auto children = keys.find("children"); children != keys.end()) {
        // Pages must go through `addPage`, which shifts each to its place in the row and widens
        // the inner container; `addChild` would leave them on top of each other.
        auto* pages = dynamic_cast<PageView*>(widget);
        for (const Json& child : *children) {
            if (pages)
                pages->addPage(readWidget(child));
            else
                widget->addChild(readWidget(child));
        }
    }
    return widget;
}

/// Null when the file is missing.
const Json* parsedFile(std::string_view path)
{
    // Adding to a `std::map` does not move its elements, so pointers returned earlier stay valid
    // as more files are parsed.
    static std::map<std::string, Json> parsed;
    const std::string file = FileUtils::assetPath(path);
    if (const auto known = parsed.find(file); known != parsed.end())
        return &known->second;
    const auto bytes = FileUtils::readFile(path);
    // Parsing comes before the insertion, so a malformed file leaves no entry. Like a missing one,
    // it is tried again on the next load.
    return bytes ? &parsed.emplace(file, Json::parse(*bytes)).first->second : nullptr;
}

} // namespace

Widget* LayoutReader::load(std::string_view path)
{
    try {
        if (const Json* layout = parsedFile(path)) {
            // The atlases come first, since the pictures named in the tree may be frames of
            // theirs.
            for (const std::string& atlas : layout->value("atlases", std::vector<std::string>{}))
                SpriteFrameCache::addSpriteFramesWithFile(atlas);
            return readWidget(layout->at("root"));
        }
        Journal::missing("file", path);
    } catch (const std::exception& error) {
        Journal::missing("file", std::string(path) + " (malformed: " + error.what() + ")");
    }
    // Reached after either failure, so the caller still gets a panel to work with.
    return Layout::create();
}

} // namespace engine
