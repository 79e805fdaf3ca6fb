/*
 * Flies a fairy box across the field and turns a tap on it into a popup. Setting puts it at its
 * start point and resets the turn stage, scale and speed; fixed_update then moves it and steps
 * ROLL_COUNT down through TURNS until it is hidden. Touch only opens a window and leaves the
 * flight running, while EXIT ends the flight with effects, sound and candy.
 */
#include "game/rewards/BoxFairy.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Box_buy_window.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/rewards/Shop_Panel.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"

void BoxFairy::awake() {
    if (!ThisTransform) ThisTransform = &transform();
}

engine::Transform& BoxFairy::body() const { return ThisTransform ? *ThisTransform : transform(); }

// Every flight value is reset here because the same object is launched again and again, and the
// last flight left its own ROLL_COUNT, Speed and mirrored scale behind.
void BoxFairy::Setting(int ID) {
    Fairy_ID = ID;
    const bool boy = Is_Boy_Kind(ID);
    auto* fm = Fight_Master::me;
    if (engine::Transform* start = fm ? (boy ? fm->Fairy_Point_A : fm->Fairy_Point_B) : nullptr)
        body().set_position(start->position());
    if (FairyBOX_BOY) FairyBOX_BOY->set_active(boy);
    if (FairyBOX_MAN) FairyBOX_MAN->set_active(!boy);
    ROLL_COUNT = START_ROLL_COUNT;
    game_object().set_active(true);
    body().set_local_scale(START_SCALE);
    Speed = START_SPEED;
    // A swoop still running from an earlier launch would pull against the new one, so it is
    // dropped first.
    world().tweens().kill(&body());
    world().tweens().move_axis(body(), 1, FLIGHT_Y, SWOOP_TIME);
}

// Only x is advanced, on top of the current position, so the swoop tween can drive y meanwhile.
// Speed runs 1.5, -1.5, 1.8, -2.7 and then 0 over the four stages. Without a Fight_Master the
// fairy stands still.
void BoxFairy::fixed_update() {
    const float game_speed = Fight_Master::me ? Fight_Master::me->Game_Speed : 0.0f;
    body().set_position(body().position() + DIRECTION * (Speed * MOVE_FACTOR * game_speed));
    const float x = body().position().x;
    for (const Turn& t : TURNS) {
        if (ROLL_COUNT != t.roll) continue;
        if (t.moving_right ? x < t.bound : x > t.bound) return;
        --ROLL_COUNT;
        Speed = t.multiply ? Speed * t.speed : t.speed;
        body().set_local_scale(t.scale);
        // Past the last bound the fairy has escaped and gives nothing.
        if (ROLL_COUNT <= ESCAPED_ROLL_COUNT) game_object().set_active(false);
        return;
    }
}

void BoxFairy::Touch() {
    auto* hub = UI_Master::me;
    if (!hub || !game_object().active_in_hierarchy()) return;
    if (!hub->popups.empty() && hub->popups[0]) return;
    if (SoundManager::me) SoundManager::me->Fairy_Touch();
    // A shop offer saved at a milestone comes up once, for players who have not been through many
    // drop ports yet; the fairy flies on.
    auto* fm = Fight_Master::me;
    const Now_Data* data = Now_Data::me;
    if (fm && data && fm->SAVE_POPUP_ID != Fight_Master::NO_SAVED_POPUP &&
        !(data->ALL_DROPPORT > engine::BigInteger(SAVED_OFFER_DROPPORTS)) && hub->shop_Panel &&
        hub->shop_Panel->box_buy_window) {
        const auto row = static_cast<std::size_t>(fm->SAVE_POPUP_ID);
        // Cleared before the row is checked, so an ID outside the shop's rows is dropped and the
        // tap falls through to the fairy popup.
        fm->SAVE_POPUP_ID = Fight_Master::NO_SAVED_POPUP;
        const auto& rows = hub->shop_Panel->Shop_Item_BTNs;
        if (row < rows.size() && rows[row]) {
            hub->shop_Panel->box_buy_window->Setting(rows[row]);
            return;
        }
    }
    if (auto* popup = hub->fairybox_POPUP) {
        popup->target = this;
        popup->Setting(Fairy_ID);
    }
}

void BoxFairy::EXIT() {
    const engine::Vec3 at = FairyBOX_BOY ? FairyBOX_BOY->transform().position() : body().position();
    if (auto* pool = OBJ_Pool::me) {
        OBJ_Pool::Make_OBJ(pool->effect_boom, OBJ_Pool::effect_boom_Number, at);
        OBJ_Pool::Make_OBJ(pool->effect_die, OBJ_Pool::effect_die_Number, at);
    }
    if (SoundManager::me) SoundManager::me->Boom();
    if (Now_Data::me) Now_Data::me->EVENT_Candy_Change(EXIT_CANDY);
    game_object().set_active(false);
}
