// The five currencies. Each is held masked (held value = real amount + mask) in memory and in the
// store, and every change draws a new mask. A change writes its new mask and its held value one
// right after the other, at its end; both writes belong to the same frame, whose single commit
// stores both or neither, so a stored pair always gives back the old or the new real amount.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/battle/Main_Player.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Unit_DB.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "ui/Label.h"

using engine::BigInteger;

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
// Hiding and showing again starts the object's show effect over.
void replay(engine::GameObject* obj) {
    if (!obj) return;
    obj->set_active(false);
    obj->set_active(true);
}
void show(engine::GameObject* obj, bool shown) {
    if (obj) obj->set_active(shown);
}
void save(std::string_view key, const BigInteger& value) { Security::SetString(key, value.to_string()); }

std::string gain_text(const BigInteger& value) {
    std::string text = Now_Data::GAIN_FORMAT;
    text.replace(text.find("{0}"), 3, Now_Data::INT_to_ABC(value));
    return text;
}

int draw_mask() { return engine::Random::range(Now_Data::MASK_LOW, Now_Data::MASK_HIGH); }

// Takes the old mask out of the held value and puts a freshly drawn one in; saves nothing.
void renew_mask(BigInteger& held, int& mask) {
    held -= mask;
    mask = draw_mask();
    held += mask;
}

// The mask first, then the held value, next to each other in the same frame.
void save_pair(std::string_view held_key, const BigInteger& held, std::string_view mask_key, int mask) {
    Security::SetInt(mask_key, mask);
    save(held_key, held);
}
}  // namespace

void Now_Data::GoldChange(const BigInteger& value) {
    renew_mask(GOLD, PASWORD_KI_A);
    BigInteger booked = value;
    if (Main_Player::me && booked > 0 && Main_Player::me->Mineral_CART_ING) booked *= MINERAL_CART_FACTOR;
    GOLD += booked;
    UI_Master* ui = UI_Master::me;
    if (booked > 0) {
        if (ui && ui->Get_GOLD_label) {
            ui->Get_GOLD_label->text = gain_text(booked);
            replay(&ui->Get_GOLD_label->game_object());
        }
        ALL_MINERAL += booked;
        save(SaveKeys::ALL_MINERAL, ALL_MINERAL);
    }
    if (ui) {
        replay(ui->GOLD_Obj);
        set_text(ui->GOLD_label, INT_to_ABC(GOLD - PASWORD_KI_A));
    }
    save_pair(SaveKeys::GOLD, GOLD, SaveKeys::PASWORD_KI_A, PASWORD_KI_A);
    Check_Possible(Quest_Goal_Type::ALL_MINERAL);
    gold_badges();
}

bool Now_Data::Gold_Possible(const BigInteger& value) const { return GOLD - PASWORD_KI_A >= value; }

void Now_Data::gold_badges() {
    UI_Master* ui = UI_Master::me;
    if (!ui) return;
    // Only the first skill and the first unit still locked count; the walks stop there. Tables
    // shorter than the save arrays end the walk instead of being read past their end.
    show(ui->Bazuka_Alram, false);
    const std::size_t skills = std::min<std::size_t>(BADGE_SKILLS, Active_Skill_LV.size());
    for (std::size_t i = 0; i < skills; ++i) {
        if (Active_Skill_LV[i] != LOCKED_LEVEL) continue;
        const Misile_DB* db = Misile_DB::me;
        if (db && i < db->skill_DB.size() && LOCKED_LEVEL < static_cast<int>(db->skill_DB[i].Skill_LV.size())) {
            auto price = BigInteger::parse(db->skill_DB[i].Skill_LV[LOCKED_LEVEL].Price);
            if (price && Gold_Possible(*price)) show(ui->Bazuka_Alram, true);
        }
        break;
    }

    show(ui->Marine_Alram, false);
    for (std::size_t i = 0; i < Now_Unit_LV.size(); ++i) {
        if (Now_Unit_LV[i] != LOCKED_LEVEL) continue;
        Unit_DB* db = Unit_DB::me;
        if (db && i < db->unit_DB.size() && Gold_Possible(db->Price_by_LV(static_cast<int>(i), LOCKED_LEVEL)))
            show(ui->Marine_Alram, true);
        break;
    }
}

void Now_Data::CRYSTAL_Change(const BigInteger& value) {
    renew_mask(CRYSTAL, PASWORD_KI_B);
    CRYSTAL += value;
    if (value > 0) {
        ALL_GAS += value;
        save(SaveKeys::ALL_GAS, ALL_GAS);
        Check_Possible(Quest_Goal_Type::ALL_GAS);
    }
    if (UI_Master::me) set_text(UI_Master::me->CRYSTAL_label, (CRYSTAL - PASWORD_KI_B).to_string());
    save_pair(SaveKeys::CRYSTAL, CRYSTAL, SaveKeys::PASWORD_KI_B, PASWORD_KI_B);
}

bool Now_Data::CRYSTAL_Possible(const BigInteger& value) const { return CRYSTAL - PASWORD_KI_B >= value; }

void Now_Data::MEDAL_Change(const BigInteger& value) {
    renew_mask(MEDAL, PASWORD_KI_C);
    MEDAL += value;
    if (UI_Master::me) set_text(UI_Master::me->MEDAL_label, (MEDAL - PASWORD_KI_C).to_string());
    save_pair(SaveKeys::MEDAL, MEDAL, SaveKeys::PASWORD_KI_C, PASWORD_KI_C);
}

bool Now_Data::MEDAL_Possible(const BigInteger& value) const { return MEDAL - PASWORD_KI_C >= value; }

void Now_Data::P_STONE_Change(const BigInteger& value) {
    renew_mask(P_STONE, PASWORD_KI_D);
    P_STONE += value;
    if (UI_Master::me) set_text(UI_Master::me->P_STONE_label, (P_STONE - PASWORD_KI_D).to_string());
    save_pair(SaveKeys::P_STONE, P_STONE, SaveKeys::PASWORD_KI_D, PASWORD_KI_D);
    if (value > 0) {
        ALL_P_STONE += value;
        save(SaveKeys::ALL_P_STONE, ALL_P_STONE);
        Check_Possible(Quest_Goal_Type::ALL_P_STONE);
    }
    if (UI_Master::me && UI_Master::me->misile_Parts_Manager) UI_Master::me->misile_Parts_Manager->AnyMisile_PossibleCheck();
}

bool Now_Data::P_STONE_Possible(const BigInteger& value) const { return P_STONE - PASWORD_KI_D >= value; }

void Now_Data::EVENT_Candy_Change(int value) {
    // Worked in 64 bits: a large gain or spend must not overflow the held int. The cap keeps the
    // held value (real + mask) far below the int range on the way up; on the way down the real
    // count stops at the smallest int.
    std::int64_t real = std::int64_t{Event_Candy} - PASWORD_Event_Candy;
    PASWORD_Event_Candy = draw_mask();
    real += value;
    if (real > EVENT_CANDY_CAP) {
        real = EVENT_CANDY_CAP;
    } else {
        if (real < INT_MIN) real = INT_MIN;
        if (value > 0 && UI_Master::me) replay(UI_Master::me->Event_Candy_Alram);
    }
    Event_Candy = static_cast<int>(real + PASWORD_Event_Candy);
    Security::SetInt(SaveKeys::PASWORD_Event_Candy, PASWORD_Event_Candy);
    Security::SetInt(SaveKeys::Event_Candy, Event_Candy);
}

bool Now_Data::EVENT_Candy_Possible(int value) const {
    return std::int64_t{Event_Candy} - PASWORD_Event_Candy >= value;
}
