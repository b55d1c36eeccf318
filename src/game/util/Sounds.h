/*
 * Gives the game's music and sounds names as compile-time C strings, grouped by where they are
 * heard. The values point at string literals, which live as long as the program, so they can be
 * passed as const char* or gathered in the lists that Util::loadSound and Util::unLoadSound take.
 * Util turns a name into a file name by adding EXTENSION, and for effects on the platform's mixer
 * an asset prefix as well, so the paths here stay relative.
 */
#pragma once

/// Every sound that does not belong to a unit, as a path without its extension.
namespace vexmoor::Sounds {

// Joined to a name as it stands, with its dot: Audio/MainMenu/dice becomes
// Audio/MainMenu/dice.ogg. A name that already carried it would get it twice.
inline constexpr const char* EXTENSION = ".ogg";

// Music, for Util::playMusic.
inline constexpr const char* TITLE_MUSIC = "Audio/Cover/title";
inline constexpr const char* BATTLE_MUSIC = "Audio/BattleField/battle_pve_6";
// Music is opened by the engine's own player on every platform, so these names do not get the
// asset prefix that effects may need.
inline constexpr const char* ARENA_MUSIC = "Audio/BattleField/battle_pvp";

// Menus.
inline constexpr const char* BUTTON_CLICK = "Audio/MainMenu/button_click";
inline constexpr const char* BACK_CLICK = "Audio/MainMenu/back_click";
inline constexpr const char* INVALID_CLICK = "Audio/MainMenu/invalid_click";
inline constexpr const char* MISSION_OK_CLICK = "Audio/MainMenu/mission_ok_click";
inline constexpr const char* ADD_MONEY = "Audio/MainMenu/add_money";
inline constexpr const char* ALL_UNIT_TAB = "Audio/MainMenu/all_unit_tab";
inline constexpr const char* FOOTMAN_UNIT_TAB = "Audio/MainMenu/footman_unit_tab";
inline constexpr const char* SHOOTER_UNIT_TAB = "Audio/MainMenu/shooter_unit_tab";
inline constexpr const char* RIDER_UNIT_TAB = "Audio/MainMenu/rider_unit_tab";
inline constexpr const char* CHARIOT_UNIT_TAB = "Audio/MainMenu/chariot_unit_tab";
inline constexpr const char* CARD_SELECT_IN_SLOT = "Audio/MainMenu/card_select_in_slot";
inline constexpr const char* CARD_UPGRADE = "Audio/MainMenu/card_upgrade";
inline constexpr const char* CASTLE_UPGRADE = "Audio/MainMenu/castle_upgrade";
inline constexpr const char* MINE_UPGRADE = "Audio/MainMenu/mine_upgrade";
inline constexpr const char* TEAM_UPGRADE = "Audio/MainMenu/team_upgrade";
inline constexpr const char* CHAPTER_SELECT = "Audio/MainMenu/chapter_select";
inline constexpr const char* DICE = "Audio/MainMenu/dice";
inline constexpr const char* DRAW_CARD = "Audio/MainMenu/draw_card";
inline constexpr const char* FIGHT = "Audio/MainMenu/fight";

// Battles.
inline constexpr const char* ATTACK_NOTIFICATION = "Audio/BattleField/attack_notification";
inline constexpr const char* BATTLE_BEGIN = "Audio/BattleField/battle_begin";
inline constexpr const char* BATTLE_CHEER = "Audio/BattleField/battle_cheer";
inline constexpr const char* BATTLE_LOSE = "Audio/BattleField/battle_lose";
inline constexpr const char* BATTLE_WIN = "Audio/BattleField/battle_win";
inline constexpr const char* FIREBALL_BLAST = "Audio/BattleField/fireball_blast";
inline constexpr const char* FORT_BLAST = "Audio/BattleField/fort_blast";
inline constexpr const char* STAGE_START = "Audio/BattleField/stage_start";

} // namespace vexmoor::Sounds
