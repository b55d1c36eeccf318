#pragma once

#include "engine/scene/Application.h"
#include "game/Prelude.h"

namespace vexmoor {

/// The game's answers to the lifecycle: what starts at launch, and what is paused and refreshed around a stay in the
/// background.
class GameApplication : public Application {
public:
    GameApplication();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace vexmoor
