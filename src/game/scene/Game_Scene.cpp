#include "game/scene/Game_Scene.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Physics2D.h"
#include "engine/Registry.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextAssets.h"
#include "engine/World.h"
#include "game/battle/ActionMan.h"
#include "game/battle/Dropport_CTRL.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile_Cleaner.h"
#include "game/battle/Portal.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Arch_DB.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Box_DB.h"
#include "game/data/Constants.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/upgrades/Building_Icon.h"
#include "game/data/U_time_leader.h"
#include "game/data/UTime.h"
#include "game/data/Unit_DB.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/ClickManager.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/store/AppFaceMgr.h"
#include "ui/Label.h"

using scene_parts::button;
using scene_parts::hidden_set;
using scene_parts::label;
using scene_parts::make;
using scene_parts::point;

Game_Scene::Sizes Game_Scene::Sizes::small() {
    Sizes s;
    s.tables = false;
    s.monster_ids = 3;
    s.enemies_per_group = 3;
    s.stop_enemies = 3;
    s.any_enemies = 2;
    s.dungeon_boss_A = 1;
    s.dungeon_boss_B = 1;
    s.dungeon_boss_E = 1;
    s.dmg_panels = 3;
    s.effect_hitted = s.effect_die = s.effect_boom = 3;
    s.dead_spill = s.big_dead_spill = s.player_dead_spill = s.dungeon_dead_spill = 2;
    s.opening_c = 2;
    s.coins = 3;
    s.items = 2;
    s.fireball_missiles = s.big_missiles = s.small_missiles = s.fire_missiles = 2;
    s.mini_mans = 1;
    s.units = 2;
    s.missile_cells = 4;
    s.artifact_rows = 3;
    s.normal_themes = 2;
    s.popup_slots = 3;
    s.sound_channels = s.skill_channels = 2;
    s.tutorial_images = Tutorial_Manager::PICTURES;
    return s;
}

Game_Scene::Game_Scene(engine::World& world, Sizes sizes)
    : m_world(world), m_sizes(sizes), m_scene(world, GAME_SCENE_NAME, [this](engine::World& w) { build(w); }) {}

void Game_Scene::destroy() {
    m_scene.destroy();
    forget();
}

void Game_Scene::forget() {
    director = nullptr;
    pool = nullptr;
    hub = nullptr;
    sound = nullptr;
    tutorial = nullptr;
    cannon = nullptr;
    layout = nullptr;
    camera = nullptr;
    action_man = nullptr;
    save_state = nullptr;
    time_leader = nullptr;
    units.clear();
    body = nullptr;
    skill_unit = nullptr;
    tap_area = nullptr;
    map_looping = nullptr;
    side_buttons = nullptr;
    gem_shop = coin_shop = nullptr;
    m_tables.clear();
    m_save_state.clear();
}

void Game_Scene::build(engine::World& w) {
    // A reload destroys the world's objects first; what the last build pointed at is gone.
    forget();
    // Phase 1: every object with its scene fields.
    Setup_Battle_Layers(w.physics());
    make_tables(w);
    make_save_state(w);
    make_time_keeper(w);
    make_camera(w);
    make_sound(w);
    make_tutorial(w);
    make_hub(w);
    make_unit_screen(w);
    make_missile_screens(w);
    make_artifact_panel(w);
    make_screen_layout(w);
    make_store(w);
    make_director(w);
    make_pool(w);
    // Phase 2: the start-up order; the engine scene wakes whatever is left in creation order.
    wake_in_order();
}

void Game_Scene::wake_in_order() {
    // Table holders load their files when woken; a bad file throws out of here and stops start-up.
    for (auto* o : m_tables) o->wake();
    // The save state loads once the holders, the hub and the cannon are registered.
    hub->game_object().wake();
    cannon->game_object().wake();
    // Woken with the cannon so that every tap control made later (the fairies) lies above it.
    tap_area->game_object().wake();
    for (auto* o : m_save_state) o->wake();
    save_state->DATALOAD();
    // Top-ups that reached the account while no save state was up are booked now.
    AppFaceMgr::Instance().Book_Stored_TopUp();
    // The set levels are never saved: they follow from the part counts just read.
    save_state->Portal_BEST_Count();
    // What the player earned while away, measured once the saved state is in, against the time
    // the keeper reads.
    time_leader->game_object().wake();
    hub->Rest_Mineral_Setting();
}

void Game_Scene::make_tables(engine::World& w) {
    auto& root = make(w, "Tables", nullptr);
    // The pictures are names set here; only the balance tables read files.
    auto& sprites = make(w, "Sprite_DB", &root);
    Sprite_DB& s = sprites.add<Sprite_DB>();
    s.Mineral = "mineral";
    s.P_stone = "p_stone";
    for (int a = 0; a < CANNON_BODY_PARTS; ++a) s.Player_Suite_A.push_back("player_suite_a_" + std::to_string(a));
    for (int f = 0; f < CANNON_RUN_FRAMES; ++f) s.Player_Suite_A_RUN.push_back("player_suite_a_run_" + std::to_string(f));
    for (std::size_t kind = 0; kind < Now_Data::BOX_KINDS; ++kind) s.BOX_Icon.push_back("box_" + std::to_string(kind));
    for (std::size_t id = 0; id < Now_Data::MISSILES; ++id) s.Misile_Sprite.push_back("missile_" + std::to_string(id));
    for (std::size_t id = 0; id < Now_Data::ARTIFACTS; ++id) s.Artifact_Sprite.push_back("artifact_" + std::to_string(id));
    for (std::size_t id = 0; id < Now_Data::DIABLO_ARTIFACTS; ++id)
        s.Diablo_Artifact_Sprite.push_back("diablo_artifact_" + std::to_string(id));
    // One portrait per monster row, the Diablo boss's last.
    for (int m = 0; m <= Box_Open_Panel::DIABLO_PORTRAIT; ++m) s.Monster_Icon.push_back("monster_icon_" + std::to_string(m));
    // The map's pictures: one per building id, then the random, the all-buildings and the
    // not-built building.
    for (int id = 0; id <= Building_Icon::NOT_BUILT_PICTURE; ++id) s.Map_Icon.push_back("map_icon_" + std::to_string(id));
    for (std::size_t id = 0; id < Now_Data::LAUNCHER_SKINS; ++id) s.Bazuka_Sprite.push_back("bazuka_" + std::to_string(id));
    for (std::size_t id = 0; id < Now_Data::LAUNCHER_PARTS; ++id)
        s.Bazukaparts_Sprite.push_back("bazukaparts_" + std::to_string(id));
    // Each portal set: its part pictures, then the two halves of its frame.
    for (auto [set, name] : {std::pair{&s.Portal_Parts_Empty, "empty"}, {&s.Portal_Parts_Red, "red"},
                             {&s.Portal_Parts_Green, "green"}, {&s.Portal_Parts_Blue, "blue"},
                             {&s.Portal_Parts_Black, "black"}})
        for (int i = 0; i <= Portal::FRAME_INDEX_B; ++i)
            set->push_back(std::string("portal_parts_") + name + "_" + std::to_string(i));
    m_tables = {&sprites};
    if (!m_sizes.tables) return;
    // Missiles before units: the unit buffs are option names of the missile tables.
    auto& misile = make(w, "Misile_DB", &root);
    Misile_DB& names = misile.add<Misile_DB>();
    auto& unit = make(w, "Unit_DB", &root);
    unit.add<Unit_DB>();
    auto& monster = make(w, "Monster_DB", &root);
    monster.add<Monster_DB>();
    // Artifact buffs are option names too.
    auto& artifact = make(w, "Artifact_DB", &root);
    artifact.add<Artifact_DB>().misile_db = &names;
    auto& arch = make(w, "Arch_DB", &root);
    arch.add<Arch_DB>();
    auto& box = make(w, "Box_DB", &root);
    box.add<Box_DB>();
    auto& dungeon = make(w, "Dungeon_DB", &root);
    dungeon.add<Dungeon_DB>();
    m_tables.insert(m_tables.end(), {&misile, &unit, &monster, &artifact, &arch, &box, &dungeon});
}

void Game_Scene::make_save_state(engine::World& w) {
    auto& o = make(w, "Now_Data", nullptr);
    save_state = &o.add<Now_Data>();
    // One daily mark per event-shop item.
    save_state->EventShopItem_Used.assign(static_cast<std::size_t>(Event_Shop_Icon::ITEMS), Event_Shop_Icon::NOT_BOUGHT);
    // One counted part per slot a rare portal can drop.
    for (auto& colour : save_state->portal_Parts)
        colour.PORTAL_Parts_count.assign(static_cast<std::size_t>(Portal::PART_SLOTS), 0);
    save_state->Buidling_Working_time_Origin.assign(BUILDING_WORK_TIMES.begin(), BUILDING_WORK_TIMES.end());
    save_state->Start_Equip();
    m_save_state = {&o};
}

void Game_Scene::make_time_keeper(engine::World& w) {
    // The time source sits on the keeper's object and wakes before it.
    auto& o = make(w, "U_time_leader", nullptr);
    UTime& source = o.add<UTime>();
    time_leader = &o.add<U_time_leader>();
    time_leader->utime = &source;
}

void Game_Scene::make_camera(engine::World& w) {
    auto& o = make(w, "Main Camera", nullptr);
    o.transform().set_position(ScreenChange_by_ratio::PRESETS[0].position);
    camera = &o.add<engine::Camera>();
    layout = &o.add<ScreenChange_by_ratio>();
    layout->Main_Camera = camera;
    o.add<ClickManager>().main_camera = camera;
}

void Game_Scene::make_sound(engine::World& w) {
    auto& o = make(w, "SoundManager", nullptr);
    sound = &o.add<SoundManager>();
    for (int i = 0; i < m_sizes.sound_channels; ++i)
        sound->CH.push_back(&make(w, "CH_" + std::to_string(i), &o).add<engine::AudioSource>());
    for (int i = 0; i < m_sizes.skill_channels; ++i)
        sound->Skill_CH.push_back(&make(w, "Skill_CH_" + std::to_string(i), &o).add<engine::AudioSource>());
    sound->BGM_AUDIO = &make(w, "BGM", &o).add<engine::AudioSource>();
    sound->BGM_AUDIO->loop = true;
    for (int i = 0; i < m_sizes.bgm_tracks; ++i) sound->BGMs.push_back("bgm_" + std::to_string(i));
    // A shot sound per allied unit and a sound per skill, by their ids.
    for (int id = 0; id < m_sizes.units; ++id) sound->Attack_CH_sound.push_back("attack_" + std::to_string(id));
    for (std::size_t id = 0; id < Now_Data::SKILLS; ++id) sound->Skill_Use_Sound.push_back("skill_use_" + std::to_string(id));
}

void Game_Scene::make_tutorial(engine::World& w) {
    auto& o = make(w, "Tutorial_Manager", nullptr);
    tutorial = &o.add<Tutorial_Manager>();
    tutorial->Tutorial_IMGs = hidden_set(w, "Tutorial_IMG", &o, m_sizes.tutorial_images);
    // Each step picture's button runs its handler.
    Tutorial_Manager& t = *tutorial;
    const std::pair<int, void (Tutorial_Manager::*)()> handlers[] = {
        {Tutorial_Manager::MISSILE_IMG_A, &Tutorial_Manager::Go_to_Misile_Tutorial},
        {Tutorial_Manager::MISSILE_IMG_B, &Tutorial_Manager::End_Misile_Tutorial},
        {Tutorial_Manager::UNIT_IMG_A, &Tutorial_Manager::Go_to_Unit},
        {Tutorial_Manager::UNIT_IMG_B, &Tutorial_Manager::End_Unit_Tutorial},
        {Tutorial_Manager::BOOSTER_IMG_A, &Tutorial_Manager::Go_Booster_tuto},
        {Tutorial_Manager::BOOSTER_IMG_B, &Tutorial_Manager::End_Booster_tuto},
        {Tutorial_Manager::UNIT_B_IMG_A, &Tutorial_Manager::Go_to_Unit_B},
        {Tutorial_Manager::UNIT_B_IMG_B, &Tutorial_Manager::End_Unit_B_Tutorial},
        {Tutorial_Manager::SKILL_IMG_A, &Tutorial_Manager::Go_to_Skill},
        {Tutorial_Manager::SKILL_IMG_B, &Tutorial_Manager::End_Skill_Tutorial},
        {Tutorial_Manager::SKILL_IMG_C, &Tutorial_Manager::End_End_Skill_Tutorial},
        {Tutorial_Manager::DROPPORT_IMG_A, &Tutorial_Manager::Go_to_DropPort_tuto},
        {Tutorial_Manager::DROPPORT_IMG_B, &Tutorial_Manager::End_DropPort_tuto},
        {Tutorial_Manager::ARTIFACT_IMG, &Tutorial_Manager::Go_to_Artifact_Tuto},
        {Tutorial_Manager::DUNGEON_IMG, &Tutorial_Manager::Go_Dungeon_Tuto},
        {Tutorial_Manager::DUNGEON_IMG_B, &Tutorial_Manager::Go_Dungeon_Tuto_B},
        {Tutorial_Manager::DUNGEON_IMG_C, &Tutorial_Manager::End_Dungeon_Tuto},
        {Tutorial_Manager::MISSILE_PARTS_IMG_A, &Tutorial_Manager::Go_Misile_Tuto},
        {Tutorial_Manager::MISSILE_PARTS_IMG_B, &Tutorial_Manager::Go_Misile_Tuto_B},
        {Tutorial_Manager::MISSILE_PARTS_IMG_C, &Tutorial_Manager::End_Misile_Tuto},
        {Tutorial_Manager::TIME_ATK_IMG, &Tutorial_Manager::Go_TIME_ATK_Tuto}};
    for (const auto& [img, handler] : handlers)
        if (img < m_sizes.tutorial_images)
            button(w, "Tutorial_BTN_" + std::to_string(img), t.Tutorial_IMGs[static_cast<std::size_t>(img)],
                   [&t, handler = handler] { (t.*handler)(); });
    tutorial->Drop_port_Tuto = &make(w, "Drop_port_Tuto", &o, false);
    // The locks sit on the main screen and show while their feature is closed.
    tutorial->Missile_LOCK = &make(w, "Missile_LOCK", nullptr);
    tutorial->Marine_LOCK = &make(w, "Marine_LOCK", nullptr);
    tutorial->Dungeon_LOCK = &make(w, "Dungeon_LOCK", nullptr);
    tutorial->Artifact_LOCK = &make(w, "Artifact_LOCK", nullptr);
    tutorial->TIME_ATK_LOCK = &make(w, "TIME_ATK_LOCK", nullptr);
}

void Game_Scene::make_director(engine::World& w) {
    auto& root = make(w, "Battle", nullptr);
    auto& o = make(w, "Fight_Master", &root);
    Fight_Master& fm = o.add<Fight_Master>();
    director = &fm;

    auto& backdrops = make(w, "Backdrops", &root);
    fm.stage_Background = hidden_set(w, "stage_Background", &backdrops, STAGE_TYPE_COUNT);
    fm.stage_Background[static_cast<int>(Stage_Type::Normal)]->set_active(true);
    fm.Normal_theme = hidden_set(w, "Normal_theme", &backdrops, m_sizes.normal_themes);
    if (!fm.Normal_theme.empty()) fm.Normal_theme[0]->set_active(true);
    fm.Dungeon_C_BG = point(w, "Dungeon_C_BG", &backdrops, DUNGEON_C_BG);
    fm.Dungeon_C_Speed = DUNGEON_C_SPEED;

    fm.Normal_Enemy_Spawn = point(w, "Normal_Enemy_Spawn", &root, NORMAL_ENEMY_SPAWN);
    fm.Wall_Spawn = point(w, "Wall_Spawn", &root, WALL_SPAWN);
    fm.Portal_Spawn = point(w, "Portal_Spawn", &root, PORTAL_SPAWN);
    fm.OutSide_Enemy_Spawn = point(w, "OutSide_Enemy_Spawn", &root, OUTSIDE_ENEMY_SPAWN);
    fm.Fairy_Point_A = point(w, "Fairy_Point_A", &root, FAIRY_POINT_A);
    fm.Fairy_Point_B = point(w, "Fairy_Point_B", &root, FAIRY_POINT_B);

    // The cannon waits hidden until the first stage's refresh shows it.
    auto& cannon_obj = make(w, "Main_Player", &root, false);
    cannon_obj.transform().set_position(CANNON_POSITION);
    cannon = &cannon_obj.add<Main_Player>();
    fm.Main_player = cannon;
    save_state->mainPlayer = cannon;

    make_allies(w, root);
    make_fairies(w, root);
    make_field(w, root);
    make_units(w, root);
    make_cannon(w);

    // A failed boss comes back only through its button, and a special boss is left only through
    // the give-up: both must be pressable, or the level could never be left.
    fm.BOSS_BTN = &button(w, "BOSS_BTN", &root, [&fm] { fm.Boss_Again(); }, false);
    fm.Givup_BTN = &button(w, "Givup_BTN", &root, [&fm] { fm.Giveup(); }, false);
    fm.Skill_Icons = &make(w, "Skill_Icons", &root);
    // The fire-mode switch and the scene restart are screen controls only.
    button(w, "Hold_BTN", fm.Skill_Icons, [&fm] { fm.Change_Hold(); });
    button(w, "Yunsok_BTN", fm.Skill_Icons, [&fm] { fm.Change_to_Yunsok(); });
    button(w, "Scene_Again_BTN", &root, [&fm] { fm.Again(); });
    fm.Speed_FadeIN = &make(w, "Speed_FadeIN", &root, false);
    fm.Flash_obj = &make(w, "Flash_obj", &root, false);
    fm.Drop_Port_anim = &make(w, "Drop_Port_anim", &root, false);
    // The reset's clip: the burst that clears the field, then the restart.
    auto& drop_port = fm.Drop_Port_anim->add<engine::Animator>();
    drop_port.add_clip("drop_port", {DROP_PORT_CLIP.length, false,
                                     {{DROP_PORT_CLIP.shake, std::string(Dropport_CTRL::EVENT_SHAKE)},
                                      {DROP_PORT_CLIP.end, std::string(Dropport_CTRL::EVENT_DROPPORT_END)}}});
    drop_port.set_default_clip("drop_port");
    fm.Drop_Port_anim->add<Dropport_CTRL>();
    fm.TIME_LABEL = &label(w, "TIME_LABEL", &root);
    fm.WorldMap_Camera = camera;
}

void Game_Scene::make_allies(engine::World& w, engine::GameObject& root) {
    // Each ally waits hidden at its landing point, with its frames and the shadow it shows while
    // it stands on the ground.
    auto ally = [&](const std::string& name, engine::Vec3 landing) -> ActionMan& {
        auto& o = make(w, name, &root, false);
        o.transform().set_position(landing);
        ActionMan& a = o.add<ActionMan>();
        a.Shadow = &make(w, name + "_Shadow", &o, false);
        a.sprite_animator = &o.add<Sprite_Animator>();
        a.sprite_animator->renderer = &o.add<engine::SpriteRenderer>();
        for (int f = 0; f < ALLY_FRAMES; ++f) {
            a.sprite_animator->Idle_Sprite.push_back(name + "_idle_" + std::to_string(f));
            a.sprite_animator->Attack_Sprite.push_back(name + "_attack_" + std::to_string(f));
        }
        return a;
    };
    action_man = &ally("ActionMan", BIG_ALLY_LANDING);
    action_man->BIG = true;
    director->action_man = action_man;
    for (int i = 0; i < m_sizes.mini_mans; ++i) {
        ActionMan& m = ally("Mini_man_" + std::to_string(i), SMALL_ALLY_LANDING + SMALL_ALLY_SPACING * float(i));
        m.Delay = SMALL_ALLY_STAGGER * float(i);
        director->Mini_mans.push_back(&m);
    }
}

void Game_Scene::make_fairies(engine::World& w, engine::GameObject& root) {
    auto fairy = [&](const char* name) {
        auto& o = make(w, name, &root, false);
        BoxFairy& f = o.add<BoxFairy>();
        f.FairyBOX_BOY = &make(w, std::string(name) + "_BOY", &o);
        f.FairyBOX_MAN = &make(w, std::string(name) + "_MAN", &o, false);
        auto& tap = o.add<engine::TapTarget>();
        tap.on_tap = [&f](engine::Vec3) { f.Touch(); };
        return &f;
    };
    director->BoxFairy_BOY = fairy("BoxFairy_BOY");
    director->BoxFairy_BOY_Second = fairy("BoxFairy_BOY_Second");
    director->BoxFairy_MAN = fairy("BoxFairy_MAN");
    director->BoxFairy_MAN_Second = fairy("BoxFairy_MAN_Second");
}

void Game_Scene::make_field(engine::World& w, engine::GameObject& root) {
    auto& goal = make(w, "Goal", &root);
    goal.tag = GOAL_TAG;
    goal.layer = GOAL_LAYER;
    goal.transform().set_position(GOAL_POSITION);
    auto& line = goal.add<engine::Collider2D>();
    line.shape = engine::Collider2D::Shape::Box;
    line.half_width = 0.5f;
    line.half_height = GOAL_HALF_HEIGHT;

    auto& zone = make(w, "Misile_Cleaner", &root);
    zone.layer = CLEANER_LAYER;
    zone.transform().set_position(CLEANER_POSITION);
    auto& edge = zone.add<engine::Collider2D>();
    edge.shape = engine::Collider2D::Shape::Box;
    edge.half_width = 1.0f;
    edge.half_height = GOAL_HALF_HEIGHT;
    zone.add<Misile_Cleaner>();
}
