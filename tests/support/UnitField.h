#pragma once
// A small battlefield for allied-unit tests: a running director, a pool of four unit missiles and
// three damage numbers, a save state, hand-made unit and skill table rows, and helpers that make
// units (with shot points, an animator and a hit-point bar) and live enemies.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Registry.h"
#include "game/battle/Character.h"
#include "game/battle/DMG_panel.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Unit_DB.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "ui/Label.h"
#include "ui/Slider.h"

namespace test_support {

class UnitField : public GameFixture {
protected:
    static constexpr int MISSILES = 4;
    InstalledFrameworkStore store;  // for the sound manager's volumes

    UnitField() {
        director = &w().create("director").add<Fight_Master>();
        pool = &w().create("pool").add<OBJ_Pool>();
        save = &w().create("save").add<Now_Data>();
        cannon = &w().create("cannon").add<Main_Player>();
        for (int i = 0; i < MISSILES; ++i) {
            auto& o = w().create("missile" + std::to_string(i));
            o.set_active(false);
            pool->Fireball_misile.push_back(&o.add<Misile>());
        }
        for (int i = 0; i < 3; ++i) {
            auto& o = w().create("dmg" + std::to_string(i));
            o.set_active(false);
            pool->DMG_panel.push_back(&o.add<DMG_panel>());
        }
        // Hand-made tables: unit 0 is a walker, unit 1 a flyer, unit 2 a machine with no speed.
        units.unit_DB = {row(Unit_Type::Human, 3, 1.0f), row(Unit_Type::Air, 4, 0.5f), row(Unit_Type::Mechanic, 5, 0)};
        units.Smooth_One_count();  // all the damage curve needs
        engine::register_me(Unit_DB::me, &units);
        engine::register_me(Misile_DB::me, &missiles);
        missiles.skill_DB.resize(Now_Data::SKILLS);
    }

    static Unit_Data row(Unit_Type type, int atk_type, float atk_speed) {
        Unit_Data r;
        r.unit_TYPE = type;
        r.ATK_TYPE = atk_type;
        r.ATK_SPEED = atk_speed;
        r.DMG = "10";
        return r;
    }

    // A unit at `at` with `points` shot points one step apart above it; shown, not yet woken.
    Character& make_unit(const std::string& name, engine::Vec3 at, int points = 3) {
        auto& o = w().create(name);
        o.transform().set_position(at);
        auto& c = o.add<Character>();
        c.animator = &o.add<engine::Animator>();
        for (int i = 0; i < points; ++i) {
            auto& p = w().create(name + "_point" + std::to_string(i), &o);
            p.transform().set_local_position({0.1f, 0.1f * float(i), 0});
            c.Shot_Point.push_back(&p.transform());
        }
        auto& bar = w().create(name + "_bar", &o);
        c.HP_Slider = &bar.add<ui::Slider>();
        c.HP_Slider_label = &w().create(name + "_bar_label", &bar).add<ui::Label>();
        c.Basic_Data.ATK = 1000;
        c.Basic_Data.HP = 100;
        c.HP = 100;
        c.PS = PS_ALIVE;
        return c;
    }

    Enemy& enemy(float x, float y = 0) {
        auto& o = w().create("enemy" + std::to_string(director->Live_Enemies.size()));
        o.transform().set_position({x, y, 0});
        auto& e = o.add<Enemy>();
        e.PS = PS_FRESH_ENEMY;
        e.Hit_Point = &o.transform();
        director->Live_Enemies.push_back(&e);
        return e;
    }

    // Wakes everything, lets the entry drops land and starts the battle.
    void start() {
        w().wake_all();
        w().run_for(1.0, 0.02);
        director->GS = GS_RUNNING;
    }

    std::vector<Misile*> shown_missiles() const {
        std::vector<Misile*> out;
        for (Misile* m : pool->Fireball_misile)
            if (m->game_object().active_self()) out.push_back(m);
        return out;
    }

    Fight_Master* director = nullptr;
    OBJ_Pool* pool = nullptr;
    Now_Data* save = nullptr;
    Main_Player* cannon = nullptr;
    Unit_DB units;
    Misile_DB missiles;
};

}  // namespace test_support
