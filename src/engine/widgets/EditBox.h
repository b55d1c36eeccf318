#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/PictureWidget.h"

namespace engine {

/// Hears what happens in an edit box.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox*) {}

protected:
    virtual ~EditBoxDelegate() = default;
};

/// One line of text that the player types, on a nine-slice background. A tap gives it the keyboard (see `TextInput`).
/// The node's colour tints the background only.
class EditBox : public PictureWidget {
public:
    /// The caption of an on-screen keyboard's return key.
    enum class ReturnType { Default, Done };

    static EditBox* create(Size size, std::string_view background) { return make<EditBox>(size, background); }
    EditBox();
    bool init(Size size, std::string_view background);

    void setText(std::string_view utf8);
    const std::string& getText() const { return text; }
    void setFont(std::string name, float size);
    void setFontColor(Color color);
    void setTextStyle(const TextStyle& value);
    /// Shown faintly while there is no text.
    void setPlaceHolder(std::string_view utf8);
    void setPlaceholderFontColor(Color color);
    /// In characters; 0 for no limit.
    void setMaxLength(int characters) { maxLength = characters; }
    void setReturnType(ReturnType type) { returnType = type; }
    ReturnType getReturnType() const { return returnType; }
    /// The delegate must outlive the box's time in the scene, as an ancestor of it does.
    void setDelegate(EditBoxDelegate* value) { delegate = value; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onExit() override;
    void update(float dt) override { caretSeconds += dt; }
    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;
    void describe(NodeDescription& description) const override;

private:
    friend class TextInput;

    void beginEditing();
    void endEditing();
    void append(std::string_view utf8);
    void eraseLast();
    void setComposition(std::string_view utf8);
    void edit(std::string_view utf8);
    void refresh();

    std::string text, composition, placeholder;
    TextStyle style;
    Color placeholderColor;
    TextBlock shown;
    float composedWidth = 0, caretSeconds = 0;
    int maxLength = 0;
    bool editing = false;
    ReturnType returnType = ReturnType::Default;
    EditBoxDelegate* delegate = nullptr;
};

} // namespace engine
