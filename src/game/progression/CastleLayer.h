#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The screen on which the castle and the mine are upgraded.
class CastleLayer : public BackkeyInterface {
public:
    static CastleLayer* create();
};

} // namespace vexmoor
