#pragma once

#include "engine/widgets/EditBox.h"

namespace engine {

/// The edit box of layout files: it has no background.
class TextField : public EditBox {
public:
    static TextField* create() { return make<TextField>(); }
    bool init() { return EditBox::init({}, {}); }
};

} // namespace engine
