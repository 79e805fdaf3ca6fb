#pragma once
// The game scene, built in code: every long-lived object of the battle and the main screen is made
// here with the fields a scene file would set, then woken in start-up order (tables, save state,
// screen hub, cannon, then everything else in creation order). It is the engine scene named
// GAME_SCENE_NAME, so the battle's "again" control and the scene change find it; each build
// replaces the pointers below, which stay valid until the scene is destroyed.
#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"

namespace engine {
class World;
class TapTarget;
}
class Fight_Master;
class OBJ_Pool;
class UI_Master;
class SoundManager;
class Tutorial_Manager;
class Main_Player;
class ScreenChange_by_ratio;
class Map_Looping;
class Download_BTN_Flow;
class UIShopPanel_Vantix;
class ActionMan;
class Misile_DB;
class Unit_DB;
class Monster_DB;
class Sprite_DB;
class Now_Data;
class Character;
class Misile_Popup;
class U_time_leader;

class Game_Scene {
public:
    // How many of each object the scene holds. full() is the shipped scene; tests shrink it.
    struct Sizes {
        bool tables = true;
        int monster_ids = 26;  // one enemy group per row of the monster table
        // Enough per group for the live cap plus a whole group arriving at once.
        int enemies_per_group = 34;
        int stop_enemies = 10;
        int any_enemies = 0;
        int dungeon_boss_A = 1, dungeon_boss_B = 3, dungeon_boss_E = 5;
        int dmg_panels = 30;
        int effect_hitted = 20, effect_die = 10, effect_boom = 20;
        int dead_spill = 15, big_dead_spill = 4, player_dead_spill = 12, dungeon_dead_spill = 10;
        int opening_c = 10;
        int coins = 40, items = 10;
        int fireball_missiles = 60, big_missiles = 5, small_missiles = 30, fire_missiles = 30;
        int mini_mans = 3;
        int units = 9;  // one allied unit per base row of the unit table
        int missile_cells = 60;  // one collection cell per missile
        int artifact_rows = 20;  // one artifact panel row per normal artifact
        int normal_themes = 5;
        int popup_slots = 10;
        int sub_quests = 2;
        int cartoons = 6;
        int main_taps = 6;
        int sound_channels = 8, skill_channels = 4, bgm_tracks = 3;
        int tutorial_images = 24;  // at least Tutorial_Manager::PICTURES

        static Sizes full() { return {}; }
        // A scene without tables and with a handful of everything.
        static Sizes small();
    };

    // Where the scene puts its fixed points (world units; the cannon stands on the left).
    static constexpr engine::Vec3 NORMAL_ENEMY_SPAWN{6.0f, 0.0f, 0};
    static constexpr engine::Vec3 WALL_SPAWN{4.0f, 0.0f, 0};
    static constexpr engine::Vec3 PORTAL_SPAWN{5.0f, 0.5f, 0};
    static constexpr engine::Vec3 OUTSIDE_ENEMY_SPAWN{7.0f, 0.0f, 0};
    static constexpr engine::Vec3 FAIRY_POINT_A{-5.0f, 3.5f, 0};
    static constexpr engine::Vec3 FAIRY_POINT_B{-5.0f, 2.5f, 0};
    static constexpr engine::Vec3 CANNON_POSITION{-3.0f, 0.0f, 0};
    // Sprite parts of the cannon's body and frames of its run, one picture each in the sprite holder.
    static constexpr int CANNON_BODY_PARTS = 3, CANNON_RUN_FRAMES = 4;
    static constexpr engine::Vec3 DUNGEON_C_BG{0.0f, 0.0f, 5.0f};
    static constexpr float DUNGEON_C_SPEED = 1.0f;
    // The goal at the cannon's end, and the zone past the far edge that explodes missiles.
    static constexpr engine::Vec3 GOAL_POSITION{-4.0f, 0.0f, 0};
    static constexpr float GOAL_HALF_HEIGHT = 10.0f;
    static constexpr engine::Vec3 CLEANER_POSITION{10.0f, 0.0f, 0};
    static constexpr float ENEMY_RADIUS = 0.5f, MISSILE_RADIUS = 0.15f;
    // The allied units stand in rows of three in front of the cannon; the skill unit above them.
    static constexpr engine::Vec3 UNIT_FORMATION{-2.2f, -1.2f, 0};
    static constexpr engine::Vec3 UNIT_SPACING{0.7f, 0.8f, 0};
    static constexpr int UNIT_COLUMNS = 3;
    static constexpr engine::Vec3 SKILL_UNIT_POSITION{-1.5f, 2.0f, 0};
    // The drop-in allies land in front of the units, the small ones side by side and one after
    // another.
    static constexpr engine::Vec3 BIG_ALLY_LANDING{-0.5f, 0.5f, 0};
    static constexpr engine::Vec3 SMALL_ALLY_LANDING{-0.8f, -0.8f, 0};
    static constexpr engine::Vec3 SMALL_ALLY_SPACING{0.6f, 0.0f, 0};
    static constexpr float SMALL_ALLY_STAGGER = 0.15f;
    static constexpr int ALLY_FRAMES = 2;
    static constexpr int UNIT_MUZZLES = 1;
    static constexpr int UNIT_HP = 100;
    static engine::Vec3 unit_position(int id);
    // A message line stays fully shown this long, then fades out over the fade time (real seconds).
    static constexpr float MESSAGE_SHOW_TIME = 1.5f, MESSAGE_FADE_TIME = 0.5f;
    // The drop-port clip: when its burst clears the field and when it hands over to the restart.
    struct Drop_Port_Clip {
        float shake, end, length;
    };
    static constexpr Drop_Port_Clip DROP_PORT_CLIP{1.0f, 2.0f, 2.5f};
    // Pooled enemies wait here, out of sight, until handed out.
    static constexpr engine::Vec3 POOL_PARK{0.0f, -50.0f, 0};
    // The dungeon map: one icon per row of the shipped dungeon table, and each map building's base
    // work time in seconds, by building id.
    static constexpr int DUNGEON_ROWS = 10;
    static constexpr std::array<float, 7> BUILDING_WORK_TIMES{600, 600, 600, 900, 300, 450, 1200};
    static constexpr int MAP_TINTS = 5;
    // The account shop's rows: cell size in screen units and cells per line.
    static constexpr float SHOP_CELL_WIDTH = 320, SHOP_CELL_HEIGHT = 420;
    static constexpr int SHOP_COLUMNS = 3;

    Game_Scene(engine::World& world, Sizes sizes = Sizes::full());
    Game_Scene(const Game_Scene&) = delete;
    Game_Scene& operator=(const Game_Scene&) = delete;

    void load() { m_scene.load(); }
    void destroy();
    void reload() {
        destroy();
        load();
    }
    bool loaded() const { return m_scene.loaded(); }
    engine::Scene& scene() { return m_scene; }
    const Sizes& sizes() const { return m_sizes; }

    // What the last build made (null when destroyed).
    Fight_Master* director = nullptr;
    OBJ_Pool* pool = nullptr;
    UI_Master* hub = nullptr;
    SoundManager* sound = nullptr;
    Tutorial_Manager* tutorial = nullptr;
    Main_Player* cannon = nullptr;
    ScreenChange_by_ratio* layout = nullptr;
    engine::Camera* camera = nullptr;
    ActionMan* action_man = nullptr;
    Now_Data* save_state = nullptr;
    U_time_leader* time_leader = nullptr;
    std::vector<Character*> units;
    Character* body = nullptr;
    Character* skill_unit = nullptr;
    // The battle field's tap control: a tap inside it fires the cannon.
    engine::TapTarget* tap_area = nullptr;
    // The battle's endless background strip and the main screen's row of side buttons.
    Map_Looping* map_looping = nullptr;
    Download_BTN_Flow* side_buttons = nullptr;
    UIShopPanel_Vantix* gem_shop = nullptr;
    UIShopPanel_Vantix* coin_shop = nullptr;

private:
    void build(engine::World& w);
    void make_tables(engine::World& w);
    void make_save_state(engine::World& w);
    void make_time_keeper(engine::World& w);
    void make_camera(engine::World& w);
    void make_sound(engine::World& w);
    void make_tutorial(engine::World& w);
    void make_hub(engine::World& w);
    void make_hub_panels(engine::World& w, engine::GameObject& root);
    void make_tabs(engine::World& w);
    void make_area_panels(engine::World& w, engine::GameObject& root);
    void make_unit_screen(engine::World& w);
    void make_missile_screens(engine::World& w);
    void make_missile_popup(engine::World& w, Misile_Popup& popup);
    void make_artifact_panel(engine::World& w);
    void make_reward_panels(engine::World& w, engine::GameObject& root);
    void make_shop(engine::World& w, engine::GameObject& root);
    void make_dungeon_result(engine::World& w, engine::GameObject& root);
    void make_dungeon_screen(engine::World& w, engine::GameObject& root);
    void make_screen_layout(engine::World& w);
    void make_store(engine::World& w);
    void make_director(engine::World& w);
    void make_allies(engine::World& w, engine::GameObject& root);
    void make_fairies(engine::World& w, engine::GameObject& root);
    void make_units(engine::World& w, engine::GameObject& root);
    void make_cannon(engine::World& w);
    void make_skill_buttons(engine::World& w);
    void make_pool(engine::World& w);
    void make_pool_enemies(engine::World& w, engine::GameObject& root);
    void make_pool_missiles(engine::World& w, engine::GameObject& root);
    void make_field(engine::World& w, engine::GameObject& root);
    void wake_in_order();
    void forget();

    engine::World& m_world;
    Sizes m_sizes;
    engine::Scene m_scene;
    // Objects woken before the rest, in this order.
    std::vector<engine::GameObject*> m_tables;
    std::vector<engine::GameObject*> m_save_state;
};
