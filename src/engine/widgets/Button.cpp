/*
 * Chooses a picture and a paint from the button's state on each draw, then draws the picture and
 * the title over it. Nothing is stored about the look, so changes of state show at the next draw.
 */
#include "engine/widgets/Button.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

namespace {
constexpr Rgba PRESSED_SHADE{200, 200, 200, 255};
}

Button::Button()
{
    setTouchEnabled(true);
}

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
    return true;
}

void Button::loadTexturePressed(std::string_view name)
{
    button.pressed = findPicture(name);
}

void Button::loadTextureDisabled(std::string_view name)
{
    button.disabled = findPicture(name);
}

void Button::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    const SpriteFrame* frame = getSpriteFrame();
    Paint paint{tint};
    // Not being bright wins over being selected or pressed.
    if (!button.bright) {
        if (button.disabled)
            frame = button.disabled;
        else
            paint.program = ShaderProgram::grey();
    } else if (button.selected || isHighlighted()) {
        if (button.pressed)
            frame = button.pressed;
        else
            paint.color = tint * PRESSED_SHADE;
    }
    const Rect box = getLocalBounds();
    drawPicture(renderer, frame, box, world, paint);
    // The title takes the picture's colour and program, so it darkens or turns grey with it. In a
    // box 100 wide, a title 40 wide starts at 50 - 20 = 30.
    button.title.draw(renderer, world, paint.color, box.center() - button.title.getSize().center(), paint.program);
}

void Button::describe(NodeDescription& description) const
{
    PictureWidget::describe(description);
    // An empty title leaves the base class's description as it is.
    if (!getTitleText().empty())
        description.text = getTitleText();
}

} // namespace engine
