// The object pool's part of the game scene: every effect, damage number, pickup and enemy the
// battle hands out is made here once, hidden, and sized for the most that can show at once.
#include "engine/Physics2D.h"
#include "engine/World.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Portal.h"
#include "game/battle/Sprite_Animator.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "ui/Label.h"
#include "ui/Slider.h"

using scene_parts::hidden_set;
using scene_parts::label;
using scene_parts::make;

namespace {
// Builds n parked, hidden enemies under one parent and returns pointers to their Enemy components,
// so a caller can file them in whichever pool list it likes. The index is appended to the name, so
// "Enemy_4" with n = 2 gives Enemy_4_0 and Enemy_4_1. An n of zero gives an empty list.
std::vector<Enemy*> enemies(engine::World& w, const std::string& name, engine::GameObject* parent, int n, int id) {
    std::vector<Enemy*> out;
    for (int i = 0; i < n; ++i) {
        auto& o = make(w, name + "_" + std::to_string(i), parent, false);
        // A waiting body sits at the parking spot on the dead-enemy layer, so its collider, which
        // exists from the start, is kept apart by both place and layer.
        o.transform().set_position(Game_Scene::POOL_PARK);
        o.layer = DEAD_ENEMY_LAYER;
        o.add<engine::Collider2D>().radius = Game_Scene::ENEMY_RADIUS;
        Enemy& e = o.add<Enemy>();
        // The state has to agree with the hidden object: a body that is inactive but not marked
        // pooled would look as if it were in use.
        e.PS = PS_POOLED;
        e.CH_ID = id;
        e.rigidbody2D = &o.add<engine::Rigidbody2D>();
        // With zero gravity scale the physics step does not pull the body down; it moves only by
        // what other code gives it.
        e.rigidbody2D->gravity_scale = 0;
        e.sprite_Renderer = &o.add<engine::SpriteRenderer>();
        e.Hit_Point = &make(w, "Hit_Point", &o).transform();
        // Despite its name this field holds a game object, not a transform. The Diablo boss later
        // gets its renderer and animator on this same child.
        e.Hit_transform = &make(w, "Body", &o);
        e.HP_bar = &make(w, "HP_bar", &o, false).add<ui::Slider>();
        e.HP_text = &label(w, "HP_text", &o, false);
        // The hidden flag is given to the Chat holder, not to the text, so the holder is what has
        // to be switched on for the line to appear.
        e.Text = &label(w, "Text", &make(w, "Chat", &o, false));
        e.Event_CAP = &make(w, "Event_CAP", &o, false);
        out.push_back(&e);
    }
    return out;
}

// The frame halves, one hidden picture per part slot and the hidden life bar of a rare portal.
Portal& portal(engine::World& w, Enemy& e) {
    // The portal is a second component on the enemy's own object, not a child, so both are shown,
    // hidden and moved together. The link back to the enemy is set here; the caller sets the
    // enemy's link to the portal.
    engine::GameObject& o = e.game_object();
    Portal& p = o.add<Portal>();
    p.enemy = &e;
    p.Main_Sprite_A = &make(w, "Main_Sprite_A", &o).add<engine::SpriteRenderer>();
    p.Main_Sprite_B = &make(w, "Main_Sprite_B", &o).add<engine::SpriteRenderer>();
    for (int i = 0; i < Portal::PART_SLOTS; ++i)
        p.Portal_Parts.push_back(&make(w, "Portal_Parts_" + std::to_string(i), &o, false).add<engine::SpriteRenderer>());
    p.Timer = &make(w, "Timer", &o, false).add<ui::Slider>();
    return p;
}

// Coins and items share this builder, so the two lists differ only in name and count. Transform,
// renderer and body are stored on the component, which must therefore stay on the object it was
// made with.
std::vector<Fight_Item*> pickups(engine::World& w, const std::string& name, engine::GameObject* parent, int n) {
    std::vector<Fight_Item*> out;
    for (int i = 0; i < n; ++i) {
        auto& o = make(w, name + "_" + std::to_string(i), parent, false);
        Fight_Item& item = o.add<Fight_Item>();
        item.ThisTransform = &o.transform();
        item.sprite_img = &o.add<engine::SpriteRenderer>();
        item.rigidbody2D = &o.add<engine::Rigidbody2D>();
        out.push_back(&item);
    }
    return out;
}
}  // namespace

void Game_Scene::make_pool(engine::World& w) {
    auto& root = make(w, "OBJ_Pool", nullptr);
    OBJ_Pool& p = root.add<OBJ_Pool>();
    // The member has to be set before make_pool_enemies and make_pool_missiles run, since both
    // reach the pool by dereferencing it rather than taking it as an argument.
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

    // Enemies come last here, and that step ends by building the missiles, so this one call
    // finishes the pool.
    make_pool_enemies(w, root);
}

void Game_Scene::make_pool_enemies(engine::World& w, engine::GameObject& root) {
    OBJ_Pool& p = *pool;
    const Sizes& n = m_sizes;
    // Groups are indexed by monster id, so valid ids run from 0 to monster_ids - 1. The portal
    // step below compares its id with the same count before it indexes. With 3 ids and 2 enemies
    // per group, three groups hold six bodies.
    p.enemy_group.resize(static_cast<std::size_t>(n.monster_ids));
    for (int id = 0; id < n.monster_ids; ++id)
        p.enemy_group[id].enemy = enemies(w, "Enemy_" + std::to_string(id), &root, n.enemies_per_group, id);
    // The lists from here on all pass id 0, the same CH_ID as the first group's bodies, so CH_ID
    // alone does not tell which list a body belongs to.
    p.enemy = enemies(w, "Any_Enemy", &root, n.any_enemies, 0);
    p.stop_enemy = enemies(w, "Stop_Enemy", &root, n.stop_enemies, 0);
    p.Dungeon_Boss_A = enemies(w, "Dungeon_Boss_A", &root, n.dungeon_boss_A, 0);
    p.Dungeon_Boss_B = enemies(w, "Dungeon_Boss_B", &root, n.dungeon_boss_B, 0);
    // A single boss is kept as a plain pointer. The literal count of 1 is what makes front()
    // valid; a count of 0 would leave nothing to take.
    p.Dungeon_Boss_D = enemies(w, "Dungeon_Boss_D", &root, 1, 0).front();
    p.Dungeon_Boss_E = enemies(w, "Dungeon_Boss_E", &root, n.dungeon_boss_E, 0);

    for (Enemy* e : p.stop_enemy) e->DUNGEON_MONSTER = true;
    // Dungeon-boss bodies are not stage bosses: their death must not end a normal level.
    auto bodies = [](const std::vector<Enemy*>& list, Stage_Type type) {
        for (Enemy* e : list) {
            e->DUNGEON_BOSS = true;
            // Boss and enemy point at each other, so code holding either one can reach the other.
            // Everything below that reads boss_data relies on this having run for that list first.
            e->boss_data = &e->game_object().add<Dungeon_Boss>();
            e->boss_data->boss_type = type;
            e->boss_data->enemy = e;
        }
    };
    bodies(p.Dungeon_Boss_A, Stage_Type::Dungeon_A);
    bodies(p.Dungeon_Boss_B, Stage_Type::Dungeon_B);
    // The braces build a one-element list, which lets the single boss go through the same setup as
    // the others.
    bodies({p.Dungeon_Boss_D}, Stage_Type::Dungeon_D);
    // The kidnapper's tongue and its timer bar; the Diablo boss's part sprites, EMP and frames.
    for (Enemy* e : p.Dungeon_Boss_A) {
        e->boss_data->Tongue = &make(w, "Tongue", &e->game_object(), false);
        e->boss_data->Skill_slider = &make(w, "Skill_slider", &e->game_object()).add<ui::Slider>();
    }
    // Dereferencing boss_data is valid only after the bodies call for this boss above.
    Dungeon_Boss& diablo = *p.Dungeon_Boss_D->boss_data;
    diablo.Parts = hidden_set(w, "Part", &p.Dungeon_Boss_D->game_object(), Dungeon_Boss::PART_COUNT);
    diablo.Emp_EF = &make(w, "Emp_EF", &p.Dungeon_Boss_D->game_object(), false);
    diablo.S_animator = &p.Dungeon_Boss_D->Hit_transform->add<Sprite_Animator>();
    diablo.S_animator->renderer = &p.Dungeon_Boss_D->Hit_transform->add<engine::SpriteRenderer>();
    // The golems of the fifth mode pay their stones per hit, which needs both flags.
    for (Enemy* e : p.Dungeon_Boss_E) e->GOLREM_HELLSTONE = e->Golrem = true;
    // Every slot of the portal monster's group carries its rare portal.
    if (Fight_Master::PORTAL_MONSTER_ID < n.monster_ids)
        for (Enemy* e : p.enemy_group[Fight_Master::PORTAL_MONSTER_ID].enemy) e->portal_data = &portal(w, *e);

    make_pool_missiles(w, root);
}

void Game_Scene::make_pool_missiles(engine::World& w, engine::GameObject& root) {
    OBJ_Pool& p = *pool;
    // The captures are by reference, which is fine because the lambda is called only inside this
    // function. The direct flag is stamped on every missile of a list, so the flight style is a
    // property of the list and not of the shot.
    auto missiles = [&](const std::string& name, int count, bool direct) {
        std::vector<Misile*> out;
        for (int i = 0; i < count; ++i) {
            auto& o = make(w, name + "_" + std::to_string(i), &root, false);
            o.tag = MISSILE_TAG;
            o.add<engine::Collider2D>().radius = MISSILE_RADIUS;
            Misile& m = o.add<Misile>();
            m.Direct = direct;
            m.Main_Sprite = &o.add<engine::SpriteRenderer>();
            // The trail is a hidden child of its own, so showing the missile does not by itself
            // show the trail.
            m.Main_particle = &make(w, "Trail", &o, false);
            out.push_back(&m);
        }
        return out;
    };
    // The shooter sets each fireball's flight; big missiles fly straight, small and fire ones arc.
    p.Fireball_misile = missiles("Fireball_misile", m_sizes.fireball_missiles, true);
    p.Big_misile_misile = missiles("Big_misile", m_sizes.big_missiles, true);
    p.Small_misile_misile = missiles("Small_misile", m_sizes.small_missiles, false);
    p.Fire_misile_misile = missiles("Fire_misile", m_sizes.fire_missiles, false);
}
