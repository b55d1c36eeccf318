#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace monkey {

/// Something on the screen that listens to touches.
struct Target {
    engine::Rect box;
    /// The same for targets that do the same, such as all the cards of a bag.
    std::string kind;
    /// Its name says that it closes its screen.
    bool isWayOut = false;
    /// A backdrop lies over it.
    bool isShielded = false;
};

/// What the monkey sees of the running scene.
struct Sight {
    /// Throws `Fault` if a node is at no finite place.
    static Sight take();

    std::vector<Target> targets;
    /// The circle of the tutorial's tip.
    std::optional<engine::Rect> pointedAt;
};

bool isAtTitle();
/// The town with no screen open; a dialog may be.
bool isAtPlainHub();
bool isAskedToQuit();
/// In a battle or the arena, neither paused nor over.
bool isBattleRunning();
/// The arena's two sides are taking turns, which nothing can interrupt.
bool isArenaFighting();

} // namespace monkey
