#pragma once
// A small battlefield for enemy and missile tests: a running director, a save state over an
// in-memory framework store, a pool with three damage numbers and three effects of each kind,
// the shipped tables, and makers for enemies and missiles with their colliders, woken and
// hidden as the pool keeps them.
#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Character.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "support/EnableCounter.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "support/TableTestFiles.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace test_support {

class BattleFixture : public GameFixture {
protected:
    BattleFixture() {
        Setup_Battle_Layers(w().physics());
        director = &w().create("director").add<Fight_Master>();
        now = &w().create("now").add<Now_Data>();
        player = &w().create("player").add<Main_Player>();
        pool = &w().create("pool").add<OBJ_Pool>();
        for (int i = 0; i < 3; ++i) {
            auto& p = w().create("number" + std::to_string(i));
            p.set_active(false);
            auto& panel = p.add<DMG_panel>();
            panel.DMG_label = &w().create("label", &p).add<ui::Label>();
            pool->DMG_panel.push_back(&panel);
            pool->effect_Hitted.push_back(effect("hit" + std::to_string(i)));
            pool->effect_boom.push_back(effect("boom" + std::to_string(i)));
            pool->effect_die.push_back(effect("die" + std::to_string(i)));
        }
    }

    engine::GameObject* effect(const std::string& name) {
        auto& o = w().create(name);
        o.set_active(false);
        o.add<EnableCounter>();
        return &o;
    }
    int shown_count(const std::vector<engine::GameObject*>& effects) const {
        int n = 0;
        for (auto* e : effects) n += e->get<EnableCounter>()->enables;
        return n;
    }

    // An enemy with a trigger, a hit-point bar and (when asked) a child that shakes when hit.
    Enemy& make_enemy(float x, bool shaking_child = false) {
        auto& o = w().create("enemy" + std::to_string(++m_made));
        o.set_active(false);
        o.transform().set_position({x, 0, 0});
        o.add<engine::Collider2D>().radius = 0.5f;
        Enemy& e = o.add<Enemy>();
        e.HP_bar = &w().create("bar", &o).add<ui::Slider>();
        if (shaking_child) e.Hit_transform = &w().create("body", &o);
        w().wake_all();
        return e;
    }
    // Shows a pooled enemy and brings it to life, the way the pool hands one out.
    Enemy& born(Enemy& e, int lv = 1) {
        e.PS = PS_FRESH_ENEMY;
        e.game_object().set_active(true);
        e.Birth(lv);
        return e;
    }

    Character& shooter(Ch_Type side) {
        auto& c = w().create("shooter" + std::to_string(++m_made)).add<Character>();
        c.CH_TYPE = side;
        w().wake_all();
        return c;
    }

    // A hidden missile with its tagged trigger; show it to fire it.
    Misile& make_missile(float x, float y = 0) {
        auto& o = w().create("missile" + std::to_string(++m_made));
        o.set_active(false);
        o.tag = MISSILE_TAG;
        o.transform().set_position({x, y, 0});
        o.add<engine::Collider2D>().radius = 0.1f;
        Misile& m = o.add<Misile>();
        w().wake_all();
        return m;
    }

    void run(double seconds) { w().run_for(seconds, 1.0 / 60.0); }
    // The player's gold without its mask.
    engine::BigInteger gold() const { return now->GOLD - now->PASWORD_KI_A; }
    engine::BigInteger stones() const { return now->P_STONE - now->PASWORD_KI_D; }

    InstalledFrameworkStore store;
    LoadedTables tables;
    Fight_Master* director = nullptr;
    Now_Data* now = nullptr;
    Main_Player* player = nullptr;
    OBJ_Pool* pool = nullptr;

private:
    int m_made = 0;
};

}  // namespace test_support
