#pragma once

#include "game/Prelude.h"

namespace vexmoor {

enum class PopDialogButtons { OkOnly, OkCancel };

/// A screen that opens confirmation dialogs: it supplies their body and reacts to their buttons.
class PopDialogParent {
public:
    /// The body, usually from `PopDialogContentFactory`; null for none.
    virtual Node* createPopDialogContent() = 0;
    virtual void popDialogOkButtonClicked() = 0;
    /// Also the reaction to the back key.
    virtual void popDialogCancelButtonClicked() {}

protected:
    ~PopDialogParent() = default;
};

} // namespace vexmoor
