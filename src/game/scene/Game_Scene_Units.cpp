// The allied actors' part of the game scene: one unit per unit kind in its place of the formation
// (hidden until the unit opening gives it birth), the cannon's own body and the cloud-shot skill
// unit. Every actor gets its muzzles, bars, chat bubble, clips with their end events and a body
// that only knock-backs move.
#include "engine/Animator.h"
#include "engine/Physics2D.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Controller.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Sprite_Animator.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"

using scene_parts::label;
using scene_parts::make;
using scene_parts::point;

namespace {
constexpr engine::Vec3 MUZZLE{0.3f, 0.2f, 0};
constexpr engine::Vec3 BAR{0, 0.6f, 0};
constexpr engine::Vec3 BUBBLE{0, 0.9f, 0};

// Clips of an actor: idle by default, three attack steps that end the attack, hurt and death.
void add_clips(engine::Animator& a) {
    const engine::Animator::Event end{0.25f, std::string(Controller::EVENT_ATTACK_FIN)};
    a.add_clip("idle", {1.0f, true, {}});
    for (const char* trigger : Character::ATTACK_TRIGGERS) {
        a.add_clip(trigger, {0.3f, false, {end}});
        a.bind_trigger(trigger, trigger);
    }
    a.add_clip(Character::HURT_TRIGGER, {0.3f, false, {}});
    a.bind_trigger(Character::HURT_TRIGGER, Character::HURT_TRIGGER);
    a.bind_trigger(Character::IDLE_TRIGGER, "idle");
    a.set_default_clip("idle");
}

Character& actor(engine::World& w, const std::string& name, engine::GameObject* parent, bool shown, engine::Vec3 at,
                 int muzzles) {
    engine::GameObject& o = make(w, name, parent, shown);
    o.transform().set_position(at);
    Character& c = o.add<Character>();
    c.ThisTransform = &o.transform();
    c.sprite_Renderer = &o.add<engine::SpriteRenderer>();
    c.rigidbody2D = &o.add<engine::Rigidbody2D>();
    c.rigidbody2D->gravity_scale = 0;
    c.animator = &o.add<engine::Animator>();
    add_clips(*c.animator);
    o.add<Controller>().character = &c;
    for (int i = 0; i < muzzles; ++i)
        c.Shot_Point.push_back(point(w, name + "_Shot_Point_" + std::to_string(i), &o, at + MUZZLE));

    engine::GameObject& bars = make(w, name + "_UI", &o);
    c.uiPanel = &bars.add<ui::Panel>();
    engine::GameObject& bar = make(w, name + "_HP_Slider", &bars);
    bar.transform().set_position(at + BAR);
    c.HP_Slider = &bar.add<ui::Slider>();
    c.HP_Slider_label = &label(w, name + "_HP_Slider_label", &bar);
    c.GetDMG_Label = &label(w, name + "_GetDMG_Label", &bars, false);
    c.Heal_EF = &make(w, name + "_Heal_EF", &o, false);
    // The chat label's parent's parent is the bubble that pops up with each line.
    engine::GameObject& bubble = make(w, name + "_Chat", &bars, false);
    bubble.transform().set_position(at + BUBBLE);
    c.Text = &label(w, name + "_Text", &make(w, name + "_Chat_Frame", &bubble));
    return c;
}
}  // namespace

engine::Vec3 Game_Scene::unit_position(int id) {
    const int column = id % UNIT_COLUMNS, row = id / UNIT_COLUMNS;
    return {UNIT_FORMATION.x + UNIT_SPACING.x * float(column), UNIT_FORMATION.y + UNIT_SPACING.y * float(row), 0};
}

void Game_Scene::make_units(engine::World& w, engine::GameObject& root) {
    Fight_Master& fm = *director;
    auto& formation = make(w, "Units", &root);
    for (int id = 0; id < m_sizes.units; ++id) {
        Character& c = actor(w, "Unit_" + std::to_string(id), &formation, false, unit_position(id), UNIT_MUZZLES);
        c.CH_TYPE = Ch_Type::Friend;
        c.CH_ID = id;
        c.Basic_Data.HP = UNIT_HP;
        c.HP = UNIT_HP;
        units.push_back(&c);
    }
    fm.Units = units;

    // The body stands with the cannon and fires only when the cannon shoots: its own timer never
    // fills. One muzzle per launcher, the chosen one shown, then the second barrels of the
    // double shot, hidden until that skill runs.
    engine::GameObject& cannon_obj = cannon->game_object();
    body = &actor(w, "Player", &cannon_obj, true, CANNON_POSITION, Main_Player::BODY_MUZZLES);
    body->CH_TYPE = Ch_Type::Player;
    body->Changed_ATK_Speed = 0;
    body->Basic_Data.HP = UNIT_HP;
    body->HP = UNIT_HP;
    for (std::size_t i = 1; i < body->Shot_Point.size(); ++i) body->Shot_Point[i]->game_object().set_active(false);
    body->S_animator = &body->game_object().add<Sprite_Animator>();
    body->S_animator->renderer = body->sprite_Renderer;
    body->S_animator->Idle = true;
    cannon->player = body;
    fm.Player = body;

    skill_unit = &actor(w, "Skill_Unit", &root, false, SKILL_UNIT_POSITION, UNIT_MUZZLES);
    skill_unit->CH_TYPE = Ch_Type::Friend;
    skill_unit->Basic_Data.HP = UNIT_HP;
    skill_unit->HP = UNIT_HP;
    cannon->Skill_Unit = skill_unit;
}
