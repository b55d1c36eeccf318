#pragma once

namespace vexmoor {

/// Where a card's picture is shown, which decides its scale and its overlays.
enum class CardViewType {
    Battle,     ///< the card bar and the team slots: shows the mine cost
    Collection, ///< the bag, the reveal, the first-card choice
    Result,     ///< the result screen: shows the experience bar
    Display,    ///< for looking at only
    UpgradeFood,
    EvolveMaterial,
    EvolveTarget,
    Unknown, ///< an enemy whose head and level are hidden
};

} // namespace vexmoor
