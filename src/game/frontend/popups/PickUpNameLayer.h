#pragma once

#include "engine/widgets/EditBox.h"
#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The pop-up in which the player types or rolls a name: once in the tutorial, and later to rename.
class PickUpNameLayer : public BackkeyInterface, public EditBoxDelegate {
public:
    static PickUpNameLayer* create() { return make<PickUpNameLayer>(); }
    bool init();

    /// During the tutorial the pop-up can only be left with its OK button.
    void backKeyHandler();

private:
    void initWidgets();
    void randomNameButtonCallBack();
    void okButtonCallBack();

    EditBox* m_ptrEditBox = nullptr;
};

} // namespace vexmoor
