#pragma once

#include <functional>

namespace bench {

/// The real game, drawn off screen, for a player who is past the tutorial. It starts at the first call and stays.
namespace Stage {

inline constexpr float FRAME = 1.0f / 60;

/// Gives the player that many cards, the first six as the team, and goes to a new hub.
void enterHub(int cardCount);
/// Goes to a battle with that many units, of every kind and too tough to die, on screen and fighting.
void enterBattle(int unitCount);
void close();

void advance();
/// A whole frame, until GL has drawn it.
void advanceAndDraw();
void advanceUntil(const std::function<bool()>& done);

} // namespace Stage

} // namespace bench
