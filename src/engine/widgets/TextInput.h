#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"

#include <string_view>

namespace engine {

/// The way from the keyboard to the edit box that has the focus. With none, typing does nothing.
class TextInput {
public:
    static bool hasFocus();
    /// The focused box in world space, for placing the input method's window.
    static Rect focusBox();

    /// Control characters, and what is not UTF-8, are left out.
    static void insert(std::string_view utf8);
    /// What the input method is still composing: shown underlined, but not part of the text.
    static void setComposition(std::string_view utf8);
    static void backspace();
    /// The return key: ends the editing.
    static void submit();

    /// Null takes the focus away.
    static void setFocus(EditBox* box);
    static EditBox* getFocus();
};

} // namespace engine
