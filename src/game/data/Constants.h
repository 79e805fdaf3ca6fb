#pragma once
// Fixed numbers that several parts of the game must agree on. Use the symbol, never the number.

// Base of every percentage chance and bonus of the battle (a roll in [0, PERCENT_BASE)).
inline constexpr int PERCENT_BASE = 100;
// Percentages and ratios of the balance curves are written in this base; it is also the start
// value of the geometric power tables.
inline constexpr int SCALE_BASE = 100;
// Offset between a level number and its table position; also the divisor of the tier-price base.
inline constexpr int LV_BASE = 10;
// What an equip slot of the save state holds when no missile is in it (no missile has this ID).
inline constexpr int EMPTY_EQUIP_SLOT = -1;
// Length of the smooth growth table and the period that splits a level into full periods and a rest.
inline constexpr int SMOOTH_PERIOD = 1000;
// The smooth-table entry that stands for one whole period.
inline constexpr int SMOOTH_FULL_INDEX = SMOOTH_PERIOD - 1;
// The option ID of an empty option column or an unknown option name.
inline constexpr int NO_OPTION_ID = 0;
// The game scene's name: loaded by the scene change, reloaded by the battle's "again" control.
inline constexpr const char* GAME_SCENE_NAME = "GameScene";
// A missile at this tier is not owned yet.
inline constexpr int LOCKED_TIER = 0;
// Levels of the biggest level-up size of the upgrade screens (the ten size is LV_BASE levels).
inline constexpr int HUNDRED_SIZE = 100;
