// The cleared result's part of the dungeon result popup: the progress move, the upgrade roll, the
// three options and take-all, and their grants when the popup hides.
#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "game/data/Constants.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Building_Icon.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

// The all-buildings marker names no building and has its own picture in the map's list.
static_assert(Dungeon_Clear_Popup::ALL_BUILDINGS >= static_cast<int>(Now_Data::BUILDINGS));
static_assert(Dungeon_Clear_Popup::ALL_BUILDINGS == Building_Icon::ALL_BUILDINGS_PICTURE);

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
std::string text(const std::string& key) { return ui::Localization::get(key); }
// A missing list or an index outside it leaves the sprite's present picture in place.
void picture(ui::Sprite* sprite, const std::vector<std::string>* list, int index) {
    if (sprite && list && index >= 0 && static_cast<std::size_t>(index) < list->size())
        sprite->sprite_name = (*list)[static_cast<std::size_t>(index)];
}
// Null when the data is not there or the selection lies outside the table. The progress move is
// then skipped, and the building offer falls back to a random draw.
const Dungeon_Data* selected_row() {
    const Now_Data* d = Now_Data::me;
    const Dungeon_DB* db = Dungeon_DB::me;
    if (!d || !db || d->NOW_Selected_Dungeon < 0 || static_cast<std::size_t>(d->NOW_Selected_Dungeon) >= db->dungeon_DB.size())
        return nullptr;
    return &db->dungeon_DB[static_cast<std::size_t>(d->NOW_Selected_Dungeon)];
}
// Reads Now_Data::me and the level without any test, so the caller must have checked both the data
// and the id.
void store_building(std::size_t id) {
    Security::SetInt(SaveKeys::indexed(SaveKeys::Building_LV, id), Now_Data::me->Building_LV[id]);
}
}  // namespace

void Dungeon_Clear_Popup::advance_progress() {
    Now_Data* d = Now_Data::me;
    const Dungeon_DB* db = Dungeon_DB::me;
    Diablo_KILL = false;
    ALL_GET_PRICE = ALL_GET_PRICE_ORDINARY;
    // Only a dungeon row moves the progress; a clear of anything else is paid but moves nothing.
    if (d && db && selected_row()) {
        // Progress is set from the selected row, not counted up. In a table of 10 rows, clearing
        // row 4 gives level 5; clearing row 9 gives 10, which is past the end, so the chapter
        // rises and the level returns to 0.
        d->NOW_DUNGEON_LV = d->NOW_Selected_Dungeon + 1;
        if (static_cast<std::size_t>(d->NOW_DUNGEON_LV) >= db->dungeon_DB.size()) {
            d->NOW_DUNGEON_CHAPTER += 1;
            d->NOW_DUNGEON_LV = 0;
            if (UI_Master::me) UI_Master::me->Good_MSG(text(NEW_CHAPTER_KEY));
            Diablo_KILL = true;
            ALL_GET_PRICE = ALL_GET_PRICE_CHAPTER_END;
        }
        Security::SetInt(SaveKeys::NOW_DUNGEON_CHAPTER, d->NOW_DUNGEON_CHAPTER);
        Security::SetInt(SaveKeys::NOW_DUNGEON_LV, d->NOW_DUNGEON_LV);
    }
    set_text(ALL_GET_PRICE_LABEL, std::to_string(ALL_GET_PRICE));
}

void Dungeon_Clear_Popup::offer_rewards() {
    // Draws 0 to 19 win the upgrade and 20 or more lose it.
    Value_Upgrade = engine::Random::range(0, PERCENT_BASE) < UPGRADE_CHANCE;
    // A chapter's end outranks the roll: even when the upgrade is won, the offer is 150 P-stones
    // and box kind 2, not 60 and kind 1.
    const Reward_Case kind = Diablo_KILL ? CHAPTER_END : Value_Upgrade ? UPGRADED : ORDINARY;
    const Sprite_DB* sprites = Sprite_DB::me;

    const Dungeon_Data* row = selected_row();
    Target_Builing_ID = row ? row->Building_TYPE : Dungeon_DB::RANDOM_BUILDING;
    // RANDOM_BUILDING is both the marker for a draw and the draw's upper bound, so the result is a
    // building id below the marker.
    if (Target_Builing_ID == Dungeon_DB::RANDOM_BUILDING)
        Target_Builing_ID = engine::Random::range(Building_Icon::FIRST_BUILDING_ID, Dungeon_DB::RANDOM_BUILDING);
    // Set after the draw so that a chapter's end replaces whatever building the row or the draw
    // gave.
    if (kind == CHAPTER_END) Target_Builing_ID = ALL_BUILDINGS;
    picture(Choice_reward_Building, sprites ? &sprites->Map_Icon : nullptr, Target_Builing_ID);
    set_text(Choice_reward_A, Building_Icon::Name(Target_Builing_ID));
    set_text(Choice_reward_word_A, text(kind == CHAPTER_END ? ALL_BUILDINGS_KEY : ONE_BUILDING_KEY));

    set_text(Choice_reward_B, text(P_STONE_NAME_KEY));
    set_text(Choice_reward_word_B, text(P_STONE_WORD_KEY));
    // The case is used as a table index here and as the ending of the box text keys below: an
    // upgraded clear reads 60 and the key Dungeon_Reward_Box_1. Reordering Reward_Case would shift
    // both.
    Hellstone_Value = HELLSTONE_VALUES[kind];
    set_text(Choice_reward_B_value, ui::Localization::format(text(P_STONE_VALUE_KEY), {std::to_string(Hellstone_Value)}));

    Target_BOX = TARGET_BOXES[kind];
    set_text(Choice_reward_C, text(BOX_NAME_PATTERN + std::to_string(kind)));
    set_text(Choice_reward_word_C, text(BOX_WORD_PATTERN + std::to_string(kind)));
    picture(Choice_reward_Box, sprites ? &sprites->BOX_Icon : nullptr, Target_BOX);
    // Reopens the choice only once all three options are filled; choose() closes it again.
    GET_ING = false;
}

// True means option A is refused, which is also the answer when there is no data. For all
// buildings, levels of 100 and 99 still pass, because one of them can rise.
bool Dungeon_Clear_Popup::at_cap(int building) {
    const Now_Data* d = Now_Data::me;
    if (!d) return true;
    const auto& levels = d->Building_LV;
    // The all-buildings level is refused only when it would raise none.
    if (building == ALL_BUILDINGS)
        return std::all_of(levels.begin() + std::min<std::size_t>(Building_Icon::FIRST_BUILDING_ID, levels.size()), levels.end(),
                           [](int lv) { return lv >= BUILDING_CAP_LV; });
    // An id outside the list counts as capped, so Select_A never takes a choice that GET_REWARD_A
    // could not grant.
    return building < 0 || static_cast<std::size_t>(building) >= levels.size() ||
           levels[static_cast<std::size_t>(building)] >= BUILDING_CAP_LV;
}

// Both fields must be set before the popup closes, because hiding it runs the grant, which reads
// REWARD_ID.
void Dungeon_Clear_Popup::choose(int reward) {
    REWARD_ID = reward;
    GET_ING = true;
    if (UI_Master::me) UI_Master::me->Close_Popup();
}

void Dungeon_Clear_Popup::Select_A() {
    if (GET_ING) return;
    // A refusal leaves GET_ING false, so the player can still take another option.
    if (at_cap(Target_Builing_ID)) {
        if (UI_Master::me) UI_Master::me->Warning(text(BUILDING_MAX_KEY));
        return;
    }
    choose(REWARD_A);
}

void Dungeon_Clear_Popup::Select_B() {
    if (!GET_ING) choose(REWARD_B);
}

void Dungeon_Clear_Popup::Select_C() {
    if (!GET_ING) choose(REWARD_C);
}

// GET_ING is tested before the payment, so a second press after a choice cannot charge again. With
// too little uranium the uranium category opens and nothing is chosen, which leaves the single
// options available.
void Dungeon_Clear_Popup::Select_ALL() {
    if (GET_ING) return;
    Now_Data* d = Now_Data::me;
    if (!d) return;
    if (!d->MEDAL_Possible(ALL_GET_PRICE)) {
        if (UI_Master::me) UI_Master::me->Open_Uranium_category();
        return;
    }
    // Paid before choose(), since choose() closes the popup and so sets off the grant.
    d->MEDAL_Change(-BigInteger(ALL_GET_PRICE));
    choose(REWARD_ALL);
}

void Dungeon_Clear_Popup::Reward_Get() {
    Double_Value = SINGLE_VALUE;
    if (UI_Master::me) UI_Master::me->Close_Popup();
}

void Dungeon_Clear_Popup::Reward_Double() {
    Double_Value = DOUBLE_VALUE;
    if (UI_Master::me) UI_Master::me->Close_Popup();
}

void Dungeon_Clear_Popup::grant_chosen() {
    const int reward = REWARD_ID;
    // Granted once: a later hide of the popup finds nothing chosen.
    REWARD_ID = REWARD_NONE;
    // REWARD_ALL passes all three tests, a single choice passes one, and REWARD_NONE passes none.
    if (reward == REWARD_A || reward == REWARD_ALL) GET_REWARD_A();
    if (reward == REWARD_B || reward == REWARD_ALL) GET_REWARD_B();
    if (reward == REWARD_C || reward == REWARD_ALL) GET_REWARD_C();
}

void Dungeon_Clear_Popup::GET_REWARD_A() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    auto& levels = d->Building_LV;
    if (Target_Builing_ID == ALL_BUILDINGS) {
        // Starts at the first real building id, so any entries before it keep their level. Each
        // level is raised and then clamped: 99 becomes 100, and 100 becomes 101 and drops back to
        // 100.
        for (std::size_t i = Building_Icon::FIRST_BUILDING_ID; i < levels.size(); ++i) {
            levels[i] += 1;
            if (levels[i] > BUILDING_CAP_LV) levels[i] = BUILDING_CAP_LV;
            store_building(i);
        }
    } else if (Target_Builing_ID >= 0 && static_cast<std::size_t>(Target_Builing_ID) < levels.size()) {
        // Take-all reaches here without the option's own cap test.
        const auto i = static_cast<std::size_t>(Target_Builing_ID);
        levels[i] = std::min(levels[i] + 1, BUILDING_CAP_LV);
        store_building(i);
    }
    // The work times follow the levels; the battle's countdown reads them from the next step on.
    d->Status_Chogihwa();
    d->All_Buff_Counting();
}

// Pays the amount offer_rewards stored, so the sum matches the one shown on the option: 30, 60 or
// 150.
void Dungeon_Clear_Popup::GET_REWARD_B() {
    if (Now_Data::me) Now_Data::me->P_STONE_Change(BigInteger(Hellstone_Value));
}

void Dungeon_Clear_Popup::GET_REWARD_C() {
    Now_Data* d = Now_Data::me;
    // The index is checked before the count is touched; a kind outside BOX_Count grants nothing
    // and saves nothing.
    if (!d || Target_BOX < 0 || static_cast<std::size_t>(Target_BOX) >= d->BOX_Count.size()) return;
    const auto kind = static_cast<std::size_t>(Target_BOX);
    d->BOX_Count[kind] += 1;
    // Saved at once under this kind's own key, so the other kinds' stored counts are not
    // rewritten.
    Security::SetInt(SaveKeys::indexed(SaveKeys::BOX_Count, kind), d->BOX_Count[kind]);
}
