#pragma once

#include "game/Prelude.h"

/// The pieces that the HUD, the lane tip, the arena and the result screen build alike.
namespace vexmoor::BattleWidgets {

/// Holds the opening banners of both kinds of battle.
inline constexpr const char* FIGHT_ANIMATION_FILE = "Game/FightAnimation/NewAnimation.ExportJson";

/// Whether the visible area is narrower than the layouts.
bool isNarrowScreen();
/// The digit label of that name below `root`, set to a character spacing and a number.
TextAtlas* findDigits(Node* root, const char* name, float spacing, int number = 0);
/// A bar that fills `picture` from the left, and is anchored there.
ProgressTimer* createFillBar(Sprite* picture);
/// The opening banner, hidden. `FIGHT_ANIMATION_FILE` must be loaded.
Armature* addFightAnimation(Node* parent, Vec2 position, int z);

} // namespace vexmoor::BattleWidgets
