#pragma once
// The level arithmetic of the endless stage, one rule for the stage flow, the load and the
// new-game reset. Levels come in stage rows of LEVELS_PER_STAGE; the last level of a row is its
// boss; every SPECIAL_CYCLE levels three of those bosses are the special bosses A, B and D. The
// screens show a level less DISPLAY_OFFSET, so the first level reads 1 and bosses read 10, 20, ...
namespace Stage_Levels {

inline constexpr int LEVELS_PER_STAGE = 10;
inline constexpr int BOSS_POSITION = 9;
inline constexpr int START_LV = 10;
inline constexpr int DISPLAY_OFFSET = BOSS_POSITION;
inline constexpr int SPECIAL_CYCLE = 50;
inline constexpr int SPECIAL_A_POSITION = 29;
inline constexpr int SPECIAL_B_POSITION = 39;
inline constexpr int SPECIAL_D_POSITION = 49;
// Themes drawn for stages past the stage table: [RANDOM_THEME_MIN, RANDOM_THEME_MAX), cut to the
// themes the monster table has.
inline constexpr int RANDOM_THEME_MIN = 0;
inline constexpr int RANDOM_THEME_MAX = 5;

// A special position that is not a boss level, or a cycle that rows do not divide, would never come.
static_assert(SPECIAL_CYCLE % LEVELS_PER_STAGE == 0);
static_assert(SPECIAL_A_POSITION % LEVELS_PER_STAGE == BOSS_POSITION);
static_assert(SPECIAL_B_POSITION % LEVELS_PER_STAGE == BOSS_POSITION);
static_assert(SPECIAL_D_POSITION % LEVELS_PER_STAGE == BOSS_POSITION);

enum class Special { None, A, B, D };

constexpr int Stage_Index(int LV) { return LV / LEVELS_PER_STAGE; }
constexpr bool Is_Boss_Level(int LV) { return LV % LEVELS_PER_STAGE == BOSS_POSITION; }
constexpr int Shown_Level(int LV) { return LV - DISPLAY_OFFSET; }
constexpr Special Special_Boss(int LV) {
    switch (LV % SPECIAL_CYCLE) {
        case SPECIAL_A_POSITION: return Special::A;
        case SPECIAL_B_POSITION: return Special::B;
        case SPECIAL_D_POSITION: return Special::D;
        default: return Special::None;
    }
}

// Rows of the stage table (0 while it is not loaded).
int Stage_Count();
// The theme of a stage: its row's theme inside the table, a random one past it; always a theme the
// monster groups have (0 when there are none).
int Theme_of_Stage(int index);

}  // namespace Stage_Levels
