#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The fifteen-day calendar of log-in rewards.
class SignInLayer : public BackkeyInterface {
public:
    static SignInLayer* create();

    void buttonCloseCallback(Ref* sender, TouchEventType type);
};

} // namespace vexmoor
