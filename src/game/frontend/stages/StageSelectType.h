#pragma once

namespace vexmoor {

/// How the stage map opens: at a stage of the player's progress, or pointing at a given stage.
enum class StageSelectType { Progress = 0, Jump = 1 };

} // namespace vexmoor
