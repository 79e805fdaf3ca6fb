/*
 * Runs one pickup's life, from hand-out to hiding. Throw fills in a pooled slot and shows it
 * again, which brings on_enable to toss it; update then watches its height and calls land, which
 * starts FadeOut, and that hides the object. The rare glow is borrowed from OBJ_Pool while a rare
 * drop fades, and on_disable gives it back however the pickup leaves play.
 */
#include "game/battle/Fight_Item.h"

#include "engine/Random.h"
#include "game/battle/OBJ_Pool.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"

Fight_Item* Fight_Item::Throw(std::vector<Fight_Item*>& pool, int& cursor, const Drop& drop, engine::Vec3 at) {
    Fight_Item* item = OBJ_Pool::take_next(pool, cursor);
    if (!item) return nullptr;
    if (drop.settle && item->GET_Possible) item->Get();
    item->Item_Number = drop.item_number;
    item->GGOK_Front = drop.front;
    if (drop.sprite && item->sprite_img) item->sprite_img->sprite = *drop.sprite;
    // Position and GGOK_Front must be set before the object is shown: on_enable measures its
    // heights from this position and picks the sideways push by that flag.
    item->own().set_position(at);
    engine::show_again(&item->game_object());
    item->own().set_local_scale({drop.scale, drop.scale, 1});
    return item;
}

void Fight_Item::on_enable() {
    // A fade left over from the slot's last use would hide the new pickup in mid-air.
    stop_all_routines();
    detach_rare_effect();
    Hold = false;
    GET_ing = false;
    y_position = own().position().y;
    if (rigidbody2D) {
        rigidbody2D->velocity = {0, 0, 0};
        rigidbody2D->gravity_scale = TOSS_GRAVITY;
    }
    if (sprite_img) sprite_img->color = STANDARD_COLOR;
    Randing_Possible = false;
    X_power = GGOK_Front ? STRAIGHT_X_POWER : static_cast<float>(engine::Random::range(X_POWER_MIN, X_POWER_MAX));
    Y_power = static_cast<float>(engine::Random::range(Y_POWER_MIN, Y_POWER_MAX));
    if (rigidbody2D) rigidbody2D->add_impulse({X_power, Y_power, 0});
    // Shown at height 1.0, it arms above 1.3 and lands somewhere from 0.2 to 0.7.
    Randing_Position = y_position + engine::Random::range(LANDING_MIN, LANDING_MAX);
}

// The rare glow is one shared object: it must not ride along on a pickup that left play.
void Fight_Item::on_disable() { detach_rare_effect(); }

void Fight_Item::update() {
    const float y = own().position().y;
    if (!Randing_Possible) {
        if (y > y_position + ARMING_RISE) Randing_Possible = true;
        return;
    }
    if (y <= Randing_Position) land();
}

void Fight_Item::land() {
    if (rigidbody2D) {
        rigidbody2D->velocity = LANDING_VELOCITY;
        rigidbody2D->gravity_scale = RESTING_GRAVITY;
    }
    stop_all_routines();
    start_routine(FadeOut());
    // Sends update back to the arming test, which a pickup resting below its start does not pass,
    // so the landing runs once per toss rather than every frame.
    Randing_Possible = false;
}

engine::Routine Fight_Item::FadeOut() {
    co_await engine::wait_seconds(LIE_TIME + engine::Random::range(0.0f, LIE_EXTRA_MAX));
    const bool is_rare = rare();
    if (is_rare) {
        attach_rare_effect();
        if (rigidbody2D) rigidbody2D->gravity_scale = FADE_GRAVITY;
        if (UI_Master::me) {
            const char* key = Item_Number == BOX_ITEM ? BOX_MESSAGE_KEY : PART_MESSAGE_KEY;
            UI_Master::me->Good_MSG(ui::Localization::get(key));
        }
    }
    // A plain drop goes in 10 steps of 0.05 seconds (0.5 in all), a rare one in 20 steps of 0.1 (2
    // in all); both bring alpha from 1 to about 0.
    const Fade& f = is_rare ? RARE_FADE : PLAIN_FADE;
    float alpha = f.start;
    for (int i = 0; i < f.count; ++i) {
        alpha -= f.step;
        if (sprite_img) sprite_img->color = {STANDARD_COLOR.r, STANDARD_COLOR.g, STANDARD_COLOR.b, alpha};
        co_await engine::wait_seconds(f.interval);
    }
    detach_rare_effect();
    game_object().set_active(false);
}

engine::Routine Fight_Item::Follow_Player() {
    co_await engine::wait_seconds(LIE_TIME + engine::Random::range(0.0f, LIE_EXTRA_MAX));
    follow = true;
    co_await engine::wait_seconds(FOLLOW_TIME);
    game_object().set_active(false);
}

void Fight_Item::Get() {
    GET_ing = true;
    GET_Possible = false;
    Hold = true;
    Delete();
}

void Fight_Item::Delete() {
    // A pickup that is already hidden keeps its body and layer as they are, though Get has changed
    // its flags by then.
    if (!game_object().active_in_hierarchy()) return;
    bounce_count = 0;
    if (rigidbody2D) {
        rigidbody2D->gravity_scale = DELETE_GRAVITY;
        rigidbody2D->velocity = DELETE_VELOCITY;
    }
    game_object().layer = DELETE_LAYER;
    game_object().set_active(false);
}

void Fight_Item::attach_rare_effect() {
    engine::GameObject* ef = OBJ_Pool::me ? OBJ_Pool::me->Get_Rare_EF : nullptr;
    if (!ef) return;
    m_rare_home = ef->parent();
    ef->set_parent(&game_object(), false);
    ef->transform().set_local_position(RARE_EF_OFFSET);
    engine::show_again(ef);
}

// Calls may repeat: once the glow has gone home, the parent test ends them.
void Fight_Item::detach_rare_effect() {
    engine::GameObject* ef = OBJ_Pool::me ? OBJ_Pool::me->Get_Rare_EF : nullptr;
    // Only while it is still ours: another pickup may have taken it since.
    if (!ef || ef->parent() != &game_object()) return;
    ef->set_active(false);
    ef->set_parent(m_rare_home, true);
}
