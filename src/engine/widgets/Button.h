#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/PictureWidget.h"

namespace engine {

/// A picture with a centred title that shows when it is pressed. Without a pressed picture it darkens, and without a
/// disabled one it turns grey.
class Button : public PictureWidget {
public:
    static Button* create(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {})
    {
        return make<Button>(normal, pressed, disabled);
    }
    Button();
    bool init(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    void loadTextureNormal(std::string_view name) { loadTexture(name); }
    void loadTexturePressed(std::string_view name);
    void loadTextureDisabled(std::string_view name);

    /// Keeps the pressed look, as the chosen one of a row of tabs does.
    void setSelected(bool value) { button.selected = value; }
    /// A button that is not bright shows its disabled look, but still takes touches.
    void setBright(bool value) { button.bright = value; }

    void setTitleText(std::string_view utf8) { button.title.setText(utf8); }
    const std::string& getTitleText() const { return button.title.getText(); }
    void setTitleFontName(std::string name) { button.title.set(&TextStyle::font, std::move(name)); }
    void setTitleFontSize(float size) { button.title.set(&TextStyle::fontSize, size); }
    void setTitleColor(Color color) { button.title.set(&TextStyle::color, color); }
    void setTitleStyle(const TextStyle& style) { button.title.setStyle(style); }

    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;
    void describe(NodeDescription& description) const override;

private:
    struct {
        RefPtr<SpriteFrame> pressed, disabled;
        TextBlock title;
        bool selected = false, bright = true;
    } button;
};

} // namespace engine
