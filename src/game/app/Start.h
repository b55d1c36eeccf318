#pragma once

namespace vexmoor {

/// The native start hook: installs the crash handler and creates the application. Called once, before the first frame.
void startGame();

/// Destroys the application and lets go of everything that the game keeps in statics. Call it once the director has
/// ended and before the engine shuts down.
void stopGame();

} // namespace vexmoor
