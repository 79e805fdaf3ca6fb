/*
 * Fills a shop row from its id, then takes uranium for it and hands over what was bought. Setting
 * stores Price and Get_Value on the row, and a plain purchase later charges and grants those
 * stored numbers, so Setting has to run first. Buy_Try routes a click by Group: to the box buy
 * window, through a short wait, or straight to REAL_BUY. There the IAP flag picks the path,
 * needCoin and REAL_GET for packages, Price and grant_plain for plain rows. Uranium, boosters and
 * bazookas live in Now_Data, which the rows share, while the one-time flags are kept through
 * Security alone.
 */
#include "game/rewards/Shop_Item_BTN.h"

#include <cstddef>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_Grant.h"
#include "game/rewards/Box_buy_window.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Shop_Panel.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
UI_Master* hub() { return UI_Master::me; }
void good(const char* key) {
    if (hub()) hub()->Good_MSG(ui::Localization::get(key));
}
void store(std::string_view key, int value) { Security::SetInt(key, value); }
bool showing(const engine::GameObject* o) { return o && o->active_self(); }
}  // namespace

// The ranges do not follow the kinds of goods exactly: row 5 sells lock-on charges but shares
// group 1 with box rows 0 to 4, so its click opens the buy window too. Besides routing clicks, the
// result lets REAL_BUY turn away packages, groups 3 and 6.
int Shop_Item_BTN::Group(int id) {
    if (id >= 0 && id <= 5) return 1;
    if (id >= 6 && id <= 10) return 2;
    if (id >= 17 && id <= 20) return 3;
    if (id == 21) return 4;
    if (id == 22) return 5;
    if ((id >= 11 && id <= 16) || id == 23) return 6;
    return NO_GROUP;
}

std::string_view Shop_Item_BTN::Once_Key(int id) {
    if (id == ONCE_PACK_A) return SaveKeys::URANIUM_PACK_A;
    if (id == ONCE_PACK_B) return SaveKeys::URANIUM_PACK_B;
    return {};
}

// The empty key is tested first, so a row without a one-time flag reads nothing and counts as not
// bought.
bool Shop_Item_BTN::once_bought() const {
    const std::string_view key = Once_Key(Item_ID);
    return !key.empty() && Security::GetInt(key, NOT_BOUGHT) != NOT_BOUGHT;
}

void Shop_Item_BTN::Setting() {
    const std::string id = std::to_string(Item_ID);
    if (name_Label) name_Label->text = ui::Localization::get("Shop_Item_Name_" + id);
    if (word_Label) word_Label->text = ui::Localization::get("Shop_Item_Word_" + id);
    const Now_Data* data = Now_Data::me;
    // The table ends at id 22, so the quest package, id 23, skips this block and keeps the Price
    // and Get_Value it had; it is paid through needCoin.
    if (Item_ID >= 0 && Item_ID < static_cast<int>(ITEM_TABLE.size())) {
        const Item& item = ITEM_TABLE[static_cast<std::size_t>(Item_ID)];
        Price = item.price;
        Get_Value = item.value;
        // The gold rows pay monsters' worth of gold at the current level.
        if ((Item_ID == GOLD_ROW || Item_ID == BIG_GOLD_ROW) && data && Monster_DB::me) {
            // The table value is a count of monsters here: at 40 gold a monster, row 9 pays 40 *
            // 200 = 8000. The amount then stays fixed until Setting runs again, even if the level
            // rises meanwhile.
            Get_Value = Monster_DB::me->Monster_Gold_by_LV(GOLD_MONSTER, data->LV, GOLD_BOSS) * item.value;
            if (word_Label)
                word_Label->text = ui::Localization::format(
                    "{0} {1} {2}", {ui::Localization::get("Shop_Gold_Prefix"), Now_Data::INT_to_ABC(Get_Value),
                                    ui::Localization::get("Shop_Gold_Suffix")});
        }
    }
    bool sold = once_bought();
    // Bazooka packages have no one-time flag, so ownership decides: row 20 gives bazooka 3 and is
    // sold once Bazuka_Possible[3] is above 0. The chain's last choice can only mean row 23,
    // because the condition admits just 18 to 20 and 23.
    if (Is_Bazuka_Row(Item_ID) || Item_ID == BAZUKA_QUEST_PACKAGE) {
        const Package p = Item_ID == BAZUKA_PACKAGE_A ? BAZUKA_A
                          : Item_ID == BAZUKA_PACKAGE_B ? BAZUKA_B
                          : Item_ID == BAZUKA_SKILL_PACKAGE ? BAZUKA_SKILL
                                                            : BAZUKA_QUEST;
        const auto k = static_cast<std::size_t>(p.bazuka);
        sold = data && k < data->Bazuka_Possible.size() && data->Bazuka_Possible[k] > BAZUKA_OWNED_ABOVE;
    }
    engine::set_shown(Btn_BUY, !sold);
    if (!Price_Label) return;
    // A plain row priced 0 shows a text of its own, such as Shop_Price_21, instead of a number.
    if (IAP)
        Price_Label->text = std::to_string(needCoin);
    else if (Price.is_zero())
        Price_Label->text = ui::Localization::get("Shop_Price_" + id);
    else
        Price_Label->text = ui::Localization::format("{0}", {Price.to_string()});
}

void Shop_Item_BTN::Buy_Try() {
    if (SoundManager::me) SoundManager::me->Click();
    switch (Group(Item_ID)) {
        case 1:
        case 3:
            // Nothing is paid here; the window receives the row itself.
            if (hub() && hub()->shop_Panel && hub()->shop_Panel->box_buy_window)
                hub()->shop_Panel->box_buy_window->Setting(this);
            break;
        case 4:
        case 5: start_routine(Wait_Seconds()); break;
        case 2:
        case 6: REAL_BUY(); break;
        default: break;
    }
}

// The button is hidden before the wait so that it cannot be clicked again during the half second.
// The one-time flag and the balance are checked after the wait, inside REAL_BUY.
engine::Routine Shop_Item_BTN::Wait_Seconds() {
    engine::set_shown(Btn_BUY, false);
    co_await engine::wait_seconds(WAIT_DELAY);
    REAL_BUY();
}

void Shop_Item_BTN::REAL_BUY() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    // The flag also separates ids with two meanings: 21 is the first speed package on this path
    // and a one-time pack on the plain one.
    if (IAP) {
        if (!data->MEDAL_Possible(needCoin)) {
            if (hub()) hub()->Warning(ui::Localization::get("Warning_Not_Enough_Uranium"));
            return;
        }
        data->MEDAL_Change(-engine::BigInteger(needCoin));
        if (SoundManager::me) SoundManager::me->Congretu();
        REAL_GET();
        return;
    }
    // A one-time pack is refused before anything is paid.
    if (once_bought()) {
        if (hub()) hub()->Warning(ui::Localization::get("Shop_Sold_Out"));
        engine::set_shown(Btn_BUY, false);
        return;
    }
    // Packages must stop here, before payment: grant_plain has no case for them and would hand
    // over nothing. Every id that passes, 0 to 10, 21 and 22, has a grant there.
    if (Item_ID < 0 || Item_ID >= static_cast<int>(ITEM_TABLE.size()) || Group(Item_ID) == 3 ||
        Group(Item_ID) == 6) {
        engine::Log::warning("shop row " + std::to_string(Item_ID) + " has no plain purchase");
        return;
    }
    if (!data->MEDAL_Possible(Price)) {
        if (hub()) hub()->Open_Uranium_Popup();
        return;
    }
    data->MEDAL_Change(-Price);
    if (SoundManager::me) SoundManager::me->Congretu();
    grant_plain();
}

void Shop_Item_BTN::grant_plain() {
    Now_Data* data = Now_Data::me;
    if (Is_Box_Row(Item_ID)) {
        // The fairy's first offer comes up over the game: the buy window goes first.
        if (Item_ID == FIRST_BOX_ROW && hub()) hub()->Close_Popup();
        // Row 3, for example, gives one box of kind 5.
        Box_Grant::Give(BOX_ROW_KINDS[static_cast<std::size_t>(Item_ID - FIRST_BOX_ROW)], static_cast<int>(Get_Value.to_int32()));
        return;
    }
    switch (Item_ID) {
        case LOCKON_ROW_S:
        case LOCKON_ROW_L:
            boosters(static_cast<int>(Get_Value.to_int32()), 0);
            good("Shop_Lockon_Done");
            break;
        case MINE_ROW_S:
        case MINE_ROW_L:
            boosters(0, static_cast<int>(Get_Value.to_int32()));
            good("Shop_Mine_Done");
            break;
        case ONCE_PACK_A:
        case ONCE_PACK_B:
            // Once this flag is saved, once_bought refuses the row. Pack B has cost 100 by now and
            // pays 300, a net gain of 200.
            store(Once_Key(Item_ID), BOUGHT);
            data->MEDAL_Change(Get_Value);
            engine::set_shown(Btn_BUY, false);
            good("Shop_Done");
            break;
        case GOLD_ROW:
        case BIG_GOLD_ROW:
            data->GoldChange(Get_Value);
            good("Shop_Gold_Done");
            break;
        default: break;
    }
}

// A zero leaves that booster alone. The new total is saved, not the amount added: 7 charges plus 5
// stores 12. Callers must have checked Now_Data.
void Shop_Item_BTN::boosters(int lockon, int mine) {
    Now_Data* data = Now_Data::me;
    if (lockon) {
        data->Booster_LOCKON += lockon;
        store(SaveKeys::Booster_LOCKON, data->Booster_LOCKON);
    }
    if (mine) {
        data->Booster_MINERAL_MINE += mine;
        store(SaveKeys::Booster_MINERAL_MINE, data->Booster_MINERAL_MINE);
    }
}

void Shop_Item_BTN::REAL_GET() {
    good("Shop_Package");
    engine::Log::info("package granted: item " + std::to_string(Item_ID));
    // Id 13 becomes entry 2 and pays its 550 uranium; id 24 becomes entry 13, the second speed
    // package.
    const int entry = Item_ID - PACKAGE_OFFSET;
    // The skill's button is ready whatever else of the package the scene has.
    if (entry == BAZUKA_SKILL_ENTRY) ready_package_skill();
    Now_Data* data = Now_Data::me;
    if (!data) return;
    if (entry >= 0 && entry <= URANIUM_ENTRY_LAST) {
        data->MEDAL_Change(Get_Value);
    } else if (entry == BOOSTER_ENTRY) {
        boosters(BOOSTER_PACKAGE_CHARGES, BOOSTER_PACKAGE_CHARGES);
    } else if (entry == BAZUKA_ENTRY_A || entry == BAZUKA_ENTRY_B) {
        return grant_package(entry == BAZUKA_ENTRY_A ? BAZUKA_A : BAZUKA_B);
    } else if (entry == BAZUKA_SKILL_ENTRY) {
        return grant_package(BAZUKA_SKILL);
    } else if (entry == BAZUKA_QUEST_ENTRY) {
        // The larger value wins, so a higher slot count is never cut to 2. Two slots are indexes 0
        // and 1, hence the quest goes to index 1.
        data->sub_quest_count = std::max(data->sub_quest_count, QUEST_SLOTS_WITH_PACKAGE);
        store(SaveKeys::sub_quest_count, data->sub_quest_count);
        const auto slot = static_cast<std::size_t>(QUEST_SLOTS_WITH_PACKAGE - 1);
        if (hub() && slot < hub()->sub_quest_ui.size() && hub()->sub_quest_ui[slot])
            hub()->sub_quest_ui[slot]->Quest_ID_CHOICE();
        return grant_package(BAZUKA_QUEST);
    } else if (entry == SPEED_ENTRY_ONE || entry == SPEED_ENTRY_TWO) {
        return grant_speed(entry == SPEED_ENTRY_ONE ? SPEED_ONE : SPEED_TWO);
    } else {
        return;
    }
    // Only the uranium and booster entries get this far; the other branches have returned.
    if (hub()) hub()->Box_Checking();
}

// A skill set on the row wins over the default, skill 5. The cool-down is changed on the live
// button and in the save, so the two agree.
void Shop_Item_BTN::ready_package_skill() {
    const int skill = Package_Skill_ID != NO_SKILL ? Package_Skill_ID : PACKAGE_SKILL;
    const auto s = static_cast<std::size_t>(skill);
    if (skill < 0 || !hub() || s >= hub()->skill_Use_BTNs.size() || !hub()->skill_Use_BTNs[s]) {
        engine::Log::warning("package names skill " + std::to_string(skill) + ", which has no button");
        return;
    }
    hub()->skill_Use_BTNs[s]->Skill_Cooltime_now = PACKAGE_SKILL_COOLTIME;
    Security::SetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, s), PACKAGE_SKILL_COOLTIME);
}

void Shop_Item_BTN::grant_package(const Package& p) {
    Now_Data* data = Now_Data::me;
    // Over a dungeon result the box waits in the box button; otherwise one opens now.
    const bool over_result = hub() && hub()->Dungeon_Clear_Popup && showing(&hub()->Dungeon_Clear_Popup->game_object());
    const auto k = static_cast<std::size_t>(p.bazuka);
    // A bazooka index beyond the list skips ownership and selection, but the box is still given.
    if (k < data->Bazuka_Possible.size()) {
        data->Bazuka_Possible[k] += 1;
        store(SaveKeys::indexed(SaveKeys::Bazuka_Possible, k), data->Bazuka_Possible[k]);
        data->Bazuka_ID = p.bazuka;
        store(SaveKeys::Bazuka_ID, data->Bazuka_ID);
    }
    // Called after the bazooka fields change, so that anything it reads from them is current.
    if (Fight_Master::me) Fight_Master::me->All_setting();
    engine::set_shown(Btn_BUY, false);
    Box_Grant::Give(p.box_kind, 1, !over_result);
}

void Shop_Item_BTN::grant_speed(const Speed_Package& s) {
    Now_Data* data = Now_Data::me;
    data->MEDAL_Change(SPEED_PACKAGE_URANIUM);
    // The false matches what grant_package passes over a dungeon result: the box waits instead of
    // opening.
    Box_Grant::Give(SPEED_PACKAGE_BOX, 1, false);
    store(SaveKeys::Possible_Speed, s.tier);
    data->IAP_GameSpeed = s.speed;
    Security::SetFloat(SaveKeys::IAP_GameSpeed, s.speed);
    if (hub()) {
        hub()->Popup_Close_All();
        hub()->Time_Scale_APPLY_IAPP();
    }
}
