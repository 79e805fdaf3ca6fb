#pragma once
// The kind of stage now played: the endless normal stage or one of the five dungeon modes. The
// special bosses of the normal stage fight under the dungeon member of their letter.
enum class Stage_Type { Normal, Dungeon_A, Dungeon_B, Dungeon_C, Dungeon_D, Dungeon_E };

inline constexpr int STAGE_TYPE_COUNT = 6;
