#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/ui/PopDialogParent.h"

namespace vexmoor {

/// The modal yes/no or notice pop-up. It knows nothing of its meaning: body and reactions come from its
/// `PopDialogParent`. Open it with `Util::showPopDialog`; it closes itself.
class PopDialogLayer : public Layer {
public:
    using PopDialogType = PopDialogButtons;

    static PopDialogLayer* create(Node* parentNode, PopDialogParent* parent, PopDialogType type)
    {
        return make<PopDialogLayer>(parentNode, parent, type);
    }
    bool init(Node* parentNode, PopDialogParent* parent, PopDialogType type);
    void onEnter() override;
    void onExitTransitionDidStart() override;

    void okButtonClicked(Ref* sender, TouchEventType type);
    void cancelButtonClicked(Ref* sender, TouchEventType type);
    void onKeyReleased(KeyCode key);
    void hide();

    WeakPtr<Node> m_ptrGrayLayer;

private:
    void initWidgets();
    void initContent();
    void answer(const char* sound, void (PopDialogParent::*reaction)());

    PopDialogParent* m_ptrParent = nullptr;
    WeakPtr<Ref> m_ptrParentLife; ///< the parent as an engine object: it may close before a dialog it put on the hub
    PopDialogType m_eType = PopDialogType::OkOnly;
    Node* m_ptrParentNode = nullptr;
    Widget* m_ptrContentLabel = nullptr;
    Button* m_ptrOkButton = nullptr;
    Button* m_ptrCancelButton = nullptr;
    int m_nContentType = 0;
};

} // namespace vexmoor
