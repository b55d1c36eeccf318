/*
 * Passes typing on to the one box that has the focus. The reference is weak, so it does not keep a
 * box alive, and a box that is hidden, itself or through an ancestor, receives nothing.
 */
#include "engine/widgets/TextInput.h"

#include "engine/widgets/EditBox.h"

namespace engine {

namespace {
WeakPtr<EditBox> focused;
}

bool TextInput::hasFocus()
{
    return focused && focused->isVisibleWithAncestors();
}

Rect TextInput::focusBox()
{
    return hasFocus() ? focused->getWorldBox() : Rect{};
}

void TextInput::insert(std::string_view utf8)
{
    if (hasFocus())
        focused->append(utf8);
}

void TextInput::setComposition(std::string_view utf8)
{
    if (hasFocus())
        focused->setComposition(utf8);
}

void TextInput::backspace()
{
    if (hasFocus())
        focused->eraseLast();
}

void TextInput::submit()
{
    // Holds the box through the change of focus and the delegate's call, either of which might
    // release it.
    const RefPtr<EditBox> box = focused.get();
    setFocus(nullptr);
    if (box && box->delegate)
        box->delegate->editBoxReturn(box);
}

void TextInput::setFocus(EditBox* box)
{
    const RefPtr<EditBox> previous = focused.get();
    if (box == previous)
        return;
    // Changed before the two calls below, so code that they run already sees the new focus.
    focused = box;
    if (previous)
        previous->endEditing();
    if (box)
        box->beginEditing();
}

EditBox* TextInput::getFocus()
{
    return focused;
}

} // namespace engine
