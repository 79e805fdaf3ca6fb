/*
 * Turns the portal on a monster into a plain or a rare one and runs the rare one's timer. Setting
 * chooses between the two. For a rare portal it draws a part and a colour and starts the life
 * time, which fixed_update counts down until ReSetting restores the monster and goes back to
 * plain. Portal_Color carries the mode between these steps: any value other than PLAIN_COLOR means
 * a rare portal.
 */
#include "game/battle/Portal.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

// Colour 0 is the plain portal and has no record, so the drawn colours 1 to 4 need exactly four
// records.
static_assert(Portal::COLOR_BOUND == static_cast<int>(Now_Data::PORTAL_COLOURS) + 1, "one colour per part record");

namespace {
void show(engine::Behaviour* b, bool on) {
    if (b) engine::set_shown(&b->game_object(), on);
}

// An index outside the set leaves the old picture in place, so a short sprite set cannot cause a
// read past its end.
void set_sprite(engine::SpriteRenderer* r, const std::vector<std::string>& set, int index) {
    if (r && index >= 0 && static_cast<std::size_t>(index) < set.size()) r->sprite = set[static_cast<std::size_t>(index)];
}

std::string text(const char* key) { return ui::Localization::get(key); }
}  // namespace

const std::vector<std::string>* Portal::Color_Sprites(int colour) {
    const Sprite_DB* s = Sprite_DB::me;
    if (!s) return nullptr;
    switch (colour) {
        case Enemy::RED_PORTAL: return &s->Portal_Parts_Red;
        case Enemy::GREEN_PORTAL: return &s->Portal_Parts_Green;
        case Enemy::BLUE_PORTAL: return &s->Portal_Parts_Blue;
        case Enemy::BLACK_PORTAL: return &s->Portal_Parts_Black;
        default: return nullptr;
    }
}

// Looks the enemy up on each call when the field is empty and does not store the result. Callers
// must allow for null.
Enemy* Portal::carrier() { return enemy ? enemy : game_object().get<Enemy>(); }

// The frame halves sit at indices 5 and 6, behind the five part pictures, so a set needs seven
// entries to fill both.
void Portal::show_frame(const std::vector<std::string>& set) {
    set_sprite(Main_Sprite_A, set, FRAME_INDEX_A);
    set_sprite(Main_Sprite_B, set, FRAME_INDEX_B);
}

engine::SpriteRenderer* Portal::part_slot(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < Portal_Parts.size() ? Portal_Parts[static_cast<std::size_t>(slot)]
                                                                               : nullptr;
}

void Portal::Setting(bool ToDefault) {
    for (auto* part : Portal_Parts) show(part, false);
    Fight_Master* fm = Fight_Master::me;
    // A forced plain portal leaves Rare_Portal_Possible untouched, so a pending rare portal is
    // kept for a later set-up.
    if (!fm || !fm->Rare_Portal_Possible || ToDefault) {
        Default_Portal_Setting();
        return;
    }
    // One rare portal per chance: the director raises the flag again on its own timer.
    fm->Rare_Portal_Possible = false;
    // The upper bound is excluded, so the part is 0 to 4. The same number picks the slot to show
    // and the picture in the colour's set.
    Drop_Parts = engine::Random::range(0, PART_SLOTS);
    show(part_slot(Drop_Parts), true);
    Portal_Color = engine::Random::range(PLAIN_COLOR + 1, COLOR_BOUND);
    if (const auto* set = Color_Sprites(Portal_Color)) {
        show_frame(*set);
        set_sprite(part_slot(Drop_Parts), *set, Drop_Parts);
    }
    if (UI_Master::me) UI_Master::me->Good_MSG(text(RARE_MSG_KEY));
    if (Enemy* e = carrier()) e->Chat(text(RARE_CHAT_KEY));
    show(Timer, true);
    life_time = RARE_LIFE_TIME;
    if (Timer) Timer->set_value(FULL_TIMER);
}

// Undoes all that a rare set-up shows, so it can be run on a portal in either mode, and running it
// twice changes nothing more.
void Portal::Default_Portal_Setting() {
    life_time = DEFAULT_LIFE;
    Portal_Color = PLAIN_COLOR;
    show(Timer, false);
    Drop_Parts = 0;
    for (auto* part : Portal_Parts) show(part, false);
    if (Sprite_DB::me) show_frame(Sprite_DB::me->Portal_Parts_Empty);
    if (Enemy* e = carrier()) {
        show(e->HP_bar, true);
        show(e->HP_text, true);
    }
}

void Portal::fixed_update() {
    if (Portal_Color == PLAIN_COLOR) return;
    // Only a living portal monster's portal runs out: a killed one has paid its part and waits for
    // the next level's set-up, and reviving it would win that level a second time.
    const Enemy* e = carrier();
    if (!e || !e->Portal || e->PS != PS_ALIVE) return;
    const float speed = Fight_Master::me ? Fight_Master::me->Game_Speed : Fight_Master::START_GAME_SPEED;
    // The life time shrinks with the game speed: 20 seconds at speed 1 last 10 at speed 2.
    life_time -= Fight_Master::STEP_INCREMENT * speed;
    // The slider takes a fraction of the full life, so 5 seconds left give 0.25.
    if (Timer) Timer->set_value(life_time / RARE_LIFE_TIME);
    if (life_time <= END_THRESHOLD) ReSetting();
}

void Portal::ReSetting() {
    if (UI_Master::me) UI_Master::me->Warning(text(END_MSG_KEY));
    if (Enemy* e = carrier()) {
        // The health value, its bar and its text are separate, so all three are restored together.
        e->HP = e->Basic_Data.HP;
        if (e->HP_bar) e->HP_bar->set_value(Enemy::FULL_BAR);
        if (e->HP_text) e->HP_text->text = Now_Data::INT_to_ABC(e->HP);
        e->PS = PS_ALIVE;
        e->game_object().layer = LIVE_ENEMY_LAYER;
        if (const Fight_Master* fm = Fight_Master::me; fm && fm->Portal_Spawn) {
            // The enemy's own ThisTransform is moved when it is set, otherwise the transform of
            // its object.
            const engine::Vec3 spawn = fm->Portal_Spawn->position();
            (e->ThisTransform ? *e->ThisTransform : e->transform()).set_position({spawn.x, spawn.y + PORTAL_LIFT, spawn.z});
        }
        e->Z_Update();
    }
    // This sets the colour back to plain, which makes fixed_update return at its first check.
    // Without it the expired timer would run this reset again on every step.
    Default_Portal_Setting();
}
