#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// Advice on growing stronger, with a short cut to each way.
class InhencePowerLayer : public BackkeyInterface {
public:
    static InhencePowerLayer* create() { return make<InhencePowerLayer>(); }
    bool init();

private:
    void initWidgets();
    void inhenceButtonCallBack(Ref* sender, TouchEventType type);
    void inhenceCloseButtonCallBack(Ref* sender, TouchEventType type);
};

} // namespace vexmoor
