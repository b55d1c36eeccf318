/*
 * Keeps the committed text, the input method's unfinished composition and the placeholder apart,
 * and `refresh` merges them into the one `TextBlock` that is drawn. `TextInput` drives the private
 * methods while the box is being edited. Typed changes pass through `edit`, which tells the
 * delegate, while `setText` changes the text silently.
 */
#include "engine/widgets/EditBox.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float PADDING = 8;
constexpr float CARET_WIDTH = 2, CARET_BLINK_SECONDS = 1;
constexpr Rgba PLACEHOLDER_FADE{255, 255, 255, 140};

// Removes control characters, newlines among them, so that input stays on one line. Broken UTF-8
// decodes to `REPLACEMENT` and is dropped with them.
std::u32string typeable(std::string_view utf8)
{
    std::u32string characters = Utf8::decode(utf8);
    std::erase_if(characters, [](char32_t code) { return code < U' ' || code == 0x7F || code == Utf8::REPLACEMENT; });
    return characters;
}

} // namespace

EditBox::EditBox()
{
    setTouchEnabled(true);
    setScale9Enabled(true);
}

bool EditBox::init(Size size, std::string_view background)
{
    setContentSize(size);
    loadTexture(background);
    return true;
}

void EditBox::setText(std::string_view utf8)
{
    text = utf8;
    // New text replaces an unfinished composition. `composedWidth` may stay stale, as `draw` reads
    // it only while there is a composition.
    composition.clear();
    refresh();
}

void EditBox::setFont(std::string name, float size)
{
    style.font = std::move(name);
    style.fontSize = size;
    refresh();
}

void EditBox::setFontColor(Color color)
{
    style.color = color;
    refresh();
}

void EditBox::setTextStyle(const TextStyle& value)
{
    style = value;
    refresh();
}

void EditBox::setPlaceHolder(std::string_view utf8)
{
    placeholder = utf8;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color)
{
    placeholderColor = color;
    refresh();
}

bool EditBox::onTouchBegan(Touch* touch)
{
    const bool hit = PictureWidget::onTouchBegan(touch);
    // A touch that the box does not take ends the editing.
    if (!hit && editing)
        TextInput::setFocus(nullptr);
    return hit;
}

void EditBox::onTouchEnded(Touch* touch)
{
    // Takes the keyboard only if the box is still highlighted, asked before the base class handles
    // the end of the touch.
    if (isHighlighted())
        TextInput::setFocus(this);
    PictureWidget::onTouchEnded(touch);
}

void EditBox::onExit()
{
    // Gives up the keyboard before the box leaves the scene.
    if (editing)
        TextInput::setFocus(nullptr);
    PictureWidget::onExit();
}

void EditBox::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    PictureWidget::draw(renderer, world, tint);

    const Size box = getContentSize(), line = shown.getSize();
    const bool empty = text.empty() && composition.empty();
    // While the placeholder shows, the width counts as 0, so the caret stands at its start. In a
    // box 100 wide, a typed text of 120 gets a left edge of 100 - 8 - 120 = -28 and so ends at 92.
    const float typedWidth = empty ? 0 : line.width;
    // While typing, a long text slides left to keep its end in sight.
    const float left = editing ? std::min(PADDING, box.width - PADDING - typedWidth) : PADDING;
    // Takes only the opacity from the node's tint, so the text keeps its own colour.
    const Rgba fade = withAlpha(Color::WHITE, tint.a);

    // Clips at the sides only: the extra line height above and below keeps tall glyphs whole.
    renderer.pushClip(world.apply(Rect(PADDING / 2, -line.height, box.width - PADDING, box.height + 2 * line.height)));
    shown.draw(renderer, world, empty ? fade * PLACEHOLDER_FADE : fade, {left, (box.height - line.height) / 2});
    const Vec2 end(left + typedWidth, (box.height - style.fontSize) / 2);
    const Rgba ink = withAlpha(style.color, tint.a);
    // Underlines the composition, which is the last part of the shown text.
    if (!composition.empty())
        renderer.fillRect({end.x - composedWidth, end.y - 1, composedWidth, 1}, world, ink);
    // The caret shows for the first half of each period. Typing resets the time, so it is visible
    // right after a key.
    if (editing && std::fmod(caretSeconds, CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS / 2)
        renderer.fillRect({end, {CARET_WIDTH, style.fontSize}}, world, ink);
    renderer.popClip();
}

void EditBox::describe(NodeDescription& description) const
{
    PictureWidget::describe(description);
    description.text = text.empty() ? placeholder : text;
}

void EditBox::beginEditing()
{
    editing = true;
    caretSeconds = 0;
    // Needed for the caret to blink, since `update` advances its time.
    scheduleUpdate();
    if (delegate)
        delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing()
{
    editing = false;
    unscheduleUpdate();
    // Throws away a composition that was not committed. The delegate is called after this, so it
    // sees the final state.
    setComposition({});
    if (delegate)
        delegate->editBoxEditingDidEnd(this);
}

void EditBox::append(std::string_view utf8)
{
    std::u32string added = typeable(utf8);
    if (maxLength > 0) {
        // With a limit of 10 and 8 characters present, 2 more fit. `setText` ignores the limit, so
        // the text may already be longer, and a negative room would turn into a huge length.
        const int room = std::max(maxLength - static_cast<int>(Utf8::decode(text).size()), 0);
        added = added.substr(0, static_cast<std::size_t>(room));
    }
    // Runs even when nothing is left to add, which clears the composition.
    edit(text + Utf8::encode(added));
}

void EditBox::eraseLast()
{
    if (!composition.empty()) // the input method does its own erasing
        return;
    // Decoded first, so that a whole character goes and not just its last byte.
    const std::u32string characters = Utf8::decode(text);
    if (!characters.empty())
        edit(Utf8::encode(characters.substr(0, characters.size() - 1)));
}

void EditBox::setComposition(std::string_view utf8)
{
    const std::u32string characters = typeable(utf8);
    composition = Utf8::encode(characters);
    // `lineWidth` answers in font sizes; the product is in points. The composition counts neither
    // towards `maxLength` nor in `getText`.
    composedWidth = characters.empty() ? 0 : lineWidth(characters, *FontCache::get(style.font)) * style.fontSize;
    refresh();
}

void EditBox::edit(std::string_view utf8)
{
    // Compared before `setText` overwrites the old text. The delegate hears only of real changes,
    // and only once the box is up to date.
    const bool changed = text != utf8;
    setText(utf8);
    caretSeconds = 0;
    if (changed && delegate)
        delegate->editBoxTextChanged(this, text);
}

void EditBox::refresh()
{
    const std::string typed = text + composition;
    TextStyle oneLine = style;
    // Without fixed dimensions the block takes the size of its text, so a long one slides in
    // `draw` instead of being shrunk or cut short.
    oneLine.dimensions = {};
    if (typed.empty())
        oneLine.color = placeholderColor;
    shown.setStyle(oneLine);
    shown.setText(typed.empty() ? placeholder : typed);
}

} // namespace engine
