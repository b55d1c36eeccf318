/*
 * Finds a label by name under the given root, sets its look and content together, and returns it
 * for further adjustment by the caller.
 */
#include "game/cards/team/PanelStyle.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/ui/Screen.h"
#include "game/util/GameConstants.h"

namespace vexmoor::PanelStyle {

TextAtlas* showNumber(Node* root, std::string_view name, float characterOffset, int value, Color color)
{
    auto* label = Screen::find<TextAtlas>(root, name);
    label->setCharacterOffset(characterOffset);
    label->setColor(color);
    // Brings back a label that was hidden; showCaption leaves the visibility as it is.
    label->setVisible(true);
    Screen::setNumber(label, value);
    return label;
}

Text* showCaption(Node* root, std::string_view name, std::wstring_view text)
{
    auto* label = Screen::find<Text>(root, name);
    label->setFontName(GameConstants::FONT_RESOURCE);
    label->setTextColor(INK);
    Screen::setText(label, text);
    return label;
}

} // namespace vexmoor::PanelStyle
