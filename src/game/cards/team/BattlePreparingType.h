#pragma once

namespace vexmoor {

/// The kind of battle that a team is picked for. Story and trial battles share one team; the arena has its own.
enum class BattlePreparingType { Story = 0, Arena = 1, Trial = 2 };

} // namespace vexmoor
