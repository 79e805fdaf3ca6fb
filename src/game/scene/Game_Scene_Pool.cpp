// The object pool's part of the game scene: every effect, damage number, pickup and enemy the
// battle hands out is made here once, hidden, and sized for the most that can show at once.
#include "engine/World.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/OBJ_Pool.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "ui/Label.h"

using scene_parts::hidden_set;
using scene_parts::label;
using scene_parts::make;

namespace {
std::vector<Enemy*> enemies(engine::World& w, const std::string& name, engine::GameObject* parent, int n, int id) {
    std::vector<Enemy*> out;
    for (int i = 0; i < n; ++i) {
        auto& o = make(w, name + "_" + std::to_string(i), parent, false);
        o.transform().set_position(Game_Scene::POOL_PARK);
        Enemy& e = o.add<Enemy>();
        e.PS = PS_POOLED;
        e.CH_ID = id;
        out.push_back(&e);
    }
    return out;
}

std::vector<Fight_Item*> pickups(engine::World& w, const std::string& name, engine::GameObject* parent, int n) {
    std::vector<Fight_Item*> out;
    for (int i = 0; i < n; ++i) {
        auto& o = make(w, name + "_" + std::to_string(i), parent, false);
        Fight_Item& item = o.add<Fight_Item>();
        item.ThisTransform = &o.transform();
        item.sprite_img = &o.add<engine::SpriteRenderer>();
        out.push_back(&item);
    }
    return out;
}
}  // namespace

void Game_Scene::make_pool(engine::World& w) {
    auto& root = make(w, "OBJ_Pool", nullptr);
    OBJ_Pool& p = root.add<OBJ_Pool>();
    pool = &p;
    const Sizes& n = m_sizes;

    for (int i = 0; i < n.dmg_panels; ++i) {
        auto& o = make(w, "DMG_panel_" + std::to_string(i), &root, false);
        DMG_panel& panel = o.add<DMG_panel>();
        panel.DMG_label = &label(w, "DMG_label", &o);
        p.DMG_panel.push_back(&panel);
    }
    p.effect_Hitted = hidden_set(w, "effect_Hitted", &root, n.effect_hitted);
    p.effect_die = hidden_set(w, "effect_die", &root, n.effect_die);
    p.effect_boom = hidden_set(w, "effect_boom", &root, n.effect_boom);
    p.DeadSpill = hidden_set(w, "DeadSpill", &root, n.dead_spill);
    p.BIG_DeadSpill = hidden_set(w, "BIG_DeadSpill", &root, n.big_dead_spill);
    p.Player_DeadSpill = hidden_set(w, "Player_DeadSpill", &root, n.player_dead_spill);
    p.DUNGEON_DeadSpill = hidden_set(w, "DUNGEON_DeadSpill", &root, n.dungeon_dead_spill);
    p.Opening_C = hidden_set(w, "Opening_C", &root, n.opening_c);

    p.Coin = pickups(w, "Coin", &root, n.coins);
    p.Items = pickups(w, "Items", &root, n.items);
    p.Get_Rare_EF = &make(w, "Get_Rare_EF", &root, false);

    make_pool_enemies(w, root);
}

void Game_Scene::make_pool_enemies(engine::World& w, engine::GameObject& root) {
    OBJ_Pool& p = *pool;
    const Sizes& n = m_sizes;
    p.enemy_group.resize(static_cast<std::size_t>(n.monster_ids));
    for (int id = 0; id < n.monster_ids; ++id)
        p.enemy_group[id].enemy = enemies(w, "Enemy_" + std::to_string(id), &root, n.enemies_per_group, id);
    p.enemy = enemies(w, "Any_Enemy", &root, n.any_enemies, 0);
    p.stop_enemy = enemies(w, "Stop_Enemy", &root, n.stop_enemies, 0);
    p.Dungeon_Boss_A = enemies(w, "Dungeon_Boss_A", &root, n.dungeon_boss_A, 0);
    p.Dungeon_Boss_B = enemies(w, "Dungeon_Boss_B", &root, n.dungeon_boss_B, 0);
    p.Dungeon_Boss_D = enemies(w, "Dungeon_Boss_D", &root, 1, 0).front();
    p.Dungeon_Boss_E = enemies(w, "Dungeon_Boss_E", &root, n.dungeon_boss_E, 0);
}
