#pragma once
// Every object the battle shows many times and briefly (effects, damage numbers, missiles,
// pickups, enemies) is made once in the scene and kept here; nothing is made or destroyed while a
// battle runs. Handing one out takes the next slot of its array, places it and shows it again,
// which restarts its own set-up. Cursors cycle through their arrays and start from the first slot
// whenever the scene is built again.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "game/battle/Enemy_group.h"

class DMG_panel;
class Misile;
class Enemy;
class Fight_Item;

class OBJ_Pool : public engine::Behaviour {
public:
    // Offsets drawn for enemies made anywhere and for portals (x and y ranges).
    static constexpr float ANY_ENEMY_OFFSET_X = 0.5f;
    static constexpr float ANY_ENEMY_OFFSET_Y = 0.5f;
    static constexpr float PORTAL_OFFSET_Y_MIN = 0.0f;
    static constexpr float PORTAL_OFFSET_Y_MAX = 0.3f;
    // The outside monsters of the monster dungeon: a draw in [0, 100) below the chance is a big one.
    static constexpr int BIG_DRAW_START = 0;
    static constexpr int BIG_DRAW_BOUND = 100;
    static constexpr int BIG_CHANCE = 10;
    static constexpr int BIG_LEVEL_BONUS_MIN = 1;
    static constexpr int BIG_LEVEL_BONUS_MAX = 4;  // excluded
    static constexpr float BIG_SCALE = 1.5f;
    static constexpr float NORMAL_SCALE = 1.0f;
    static constexpr int STOP_MONSTER_TRY_FLOOR = 0;

    static OBJ_Pool* me;

    std::vector<::DMG_panel*> DMG_panel;
    static int DMG_panel_Number;
    std::vector<engine::GameObject*> effect_Hitted;
    static int effect_Hitted_Number;
    std::vector<engine::GameObject*> effect_die;
    static int effect_die_Number;
    std::vector<engine::GameObject*> effect_boom;
    static int effect_boom_Number;
    static int Fireball_misile_Number;
    std::vector<Misile*> Fireball_misile;
    static int Big_misile_Number;
    std::vector<Misile*> Big_misile_misile;
    static int Small_misile_Number;
    std::vector<Misile*> Small_misile_misile;
    static int Fire_misile_Number;
    std::vector<Misile*> Fire_misile_misile;
    static int DeadSpill_Number;
    std::vector<engine::GameObject*> DeadSpill;
    static int BIG_DeadSpill_Number;
    std::vector<engine::GameObject*> BIG_DeadSpill;
    static int Player_DeadSpill_Number;
    std::vector<engine::GameObject*> Player_DeadSpill;
    static int DUNGEON_DeadSpill_Number;
    std::vector<engine::GameObject*> DUNGEON_DeadSpill;
    static int Beams_Number;
    std::vector<Misile*> Beams;
    static int Boom_Number;
    std::vector<Misile*> Booms;
    std::vector<Enemy*> stop_enemy;
    int stop_enemy_Number = 0;
    std::vector<Enemy_group> enemy_group;
    std::vector<Enemy*> enemy;
    static int enemy_Number;
    std::vector<Enemy*> Dungeon_Boss_A;
    static int Dungeon_Boss_A_Number;
    std::vector<Enemy*> Dungeon_Boss_B;
    static int Dungeon_Boss_B_Number;
    std::vector<Enemy*> Dungeon_Boss_C;
    static int Dungeon_Boss_C_Number;
    Enemy* Dungeon_Boss_D = nullptr;
    std::vector<Enemy*> Dungeon_Boss_E;
    static int Dungeon_Boss_E_Number;
    static int Coin_Number;
    std::vector<Fight_Item*> Coin;
    static int Items_Number;
    std::vector<Fight_Item*> Items;
    static int Crystal_Number;
    std::vector<Fight_Item*> Crystal;
    engine::GameObject* Get_Rare_EF = nullptr;
    static int Opening_C_Number;
    std::vector<engine::GameObject*> Opening_C;
    static bool BIG;
    static int Make_Stop_Monster_try;

    void awake() override;
    void on_destroy() override;

    // Shows the effect at slot B of A at C (the oldest effect is simply taken over) and moves B on.
    // Inline: every hit hands out its hit effect.
    static void Make_OBJ(std::vector<engine::GameObject*>& A, int& B, engine::Vec3 C) {
        if (A.empty()) {
            warn_empty_effects();
            return;
        }
        const int n = static_cast<int>(A.size());
        if (B < 0 || B >= n) B = 0;
        if (engine::GameObject* obj = A[B]) {
            // An effect still out only moves when that hide and show would run nothing.
            if (obj->shown_again_unchanged())
                obj->transform().set_position(C);
            else
                show_again_at(*obj, C);
        }
        B = B + 1 >= n ? 0 : B + 1;
    }
    static void Make_ANY_Enemy(engine::Vec3 C, int LV);
    static void Make_Enemy(int ID, engine::Vec3 C, bool Boss, int LV);
    static void Make_Portal(int ID, engine::Vec3 C, bool Invincible, int LV);
    // Set Make_Stop_Monster_try (the attempt budget) just before each call.
    static void Make_Stop_Monster(int ID, engine::Vec3 C, int LV);

    // The rule of every typed array: the element at the cursor, which then moves on and wraps.
    // Returns nullptr for an empty array (the cursor is left alone).
    template <class T>
    [[gnu::always_inline]] static T* take_next(std::vector<T*>& arr, int& cursor) {
        if (arr.empty()) return nullptr;
        const int n = static_cast<int>(arr.size());
        if (cursor < 0 || cursor >= n) cursor = 0;
        T* item = arr[cursor];
        cursor = cursor + 1 >= n ? 0 : cursor + 1;
        return item;
    }

private:
    static void warn_empty_effects();
    // Hides obj, places it at C and shows it again, so that its own set-up runs.
    static void show_again_at(engine::GameObject& obj, engine::Vec3 C);
    // Moves the cursor onto the next free enemy, looking at each slot at most once (and at most
    // `budget` slots when one is given); nullptr when every one looked at is busy.
    static Enemy* find_free(std::vector<Enemy*>& arr, int& cursor, int* budget);
    static void reset_cursors();
};
