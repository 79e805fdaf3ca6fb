// The death of an enemy and what it yields: gold by its kind, the level won after a portal or a
// stage boss, portal parts, stones, hell-stone boxes and candy, the kill counters, and the way
// back to the pool. Gold is booked at once; the pickups that fly out only show it.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/battle/Battle_Physics.h"
#include "game/battle/Character.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Portal.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {
int mineral_bonus() { return Main_Player::me ? Main_Player::me->Mineral_Bonus_ING : PERCENT_BASE; }


void spill(std::vector<engine::GameObject*>& effects, int& cursor, engine::Vec3 at) {
    if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(effects, cursor, at);
}

void refresh_sub_quests(Quest_Goal_Type goal) {
    UI_Master* ui = UI_Master::me;
    if (!ui || !Now_Data::me) return;
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(Now_Data::me->sub_quest_count, 0)), ui->sub_quest_ui.size());
    for (std::size_t i = 0; i < n; ++i)
        if (ui->sub_quest_ui[i]) ui->sub_quest_ui[i]->Txt_Update(goal);
}

void save_big(std::string_view key, const BigInteger& value) { Security::SetString(key, value.to_string()); }

SoundManager* sound() { return SoundManager::me; }

const std::vector<std::string>* part_sprites(int colour) {
    return Portal::Color_Sprites(colour);
}
}  // namespace

// The fraction of the percentage is cut first, then the division drops its remainder.
BigInteger Enemy::Kill_Gold(int id, bool boss, float bonus_sum) {
    if (!Now_Data::me || !Curves_Ready(id)) return BigInteger(0);
    const int percent = static_cast<int>(bonus_sum + static_cast<float>(mineral_bonus()));
    return Monster_DB::me->Monster_Gold_by_LV(id, Now_Data::me->LV, boss) * percent / PERCENT_BASE;
}

void Enemy::Count_Boss_Kill() {
    if (Now_Data* nd = Now_Data::me) {
        nd->NOW_BOSSKILL += 1;
        nd->ALL_BOSSKILL += 1;
        save_big(SaveKeys::NOW_BOSSKILL, nd->NOW_BOSSKILL);
        save_big(SaveKeys::ALL_BOSSKILL, nd->ALL_BOSSKILL);
        nd->Check_Possible(Quest_Goal_Type::ALL_BOSSKILL);
    }
    refresh_sub_quests(Quest_Goal_Type::NOW_BOSSKILL);
}

void Enemy::Pay_Saved_Gold() {
    Now_Data* nd = Now_Data::me;
    if (!nd || !(nd->Boss_Save_Gold > SAVE_GOLD_FLOOR)) return;
    if (UI_Master::me)
        UI_Master::me->Good_MSG(ui::Localization::format(SAVE_GOLD_FORMAT, {ui::Localization::get(SAVE_GOLD_KEY_A),
                                                        std::to_string(static_cast<int>(nd->Boss_Save_Gold)),
                                                        ui::Localization::get(SAVE_GOLD_KEY_B)}));
    // A share of the gold really held, never of the masked value the store keeps.
    const BigInteger real_gold = nd->GOLD - nd->PASWORD_KI_A;
    nd->GoldChange(real_gold / PERCENT_BASE * static_cast<int>(nd->Boss_Save_Gold));
}

void Enemy::TRUE_DEATH() {
    PS = PS_DEAD;
    HP = BigInteger(0);
    Changed_Speed = STOP_SPEED;
    game_object().layer = DEAD_ENEMY_LAYER;
    const engine::Vec3 here = own().position();
    if (OBJ_Pool::me) spill(OBJ_Pool::me->effect_die, OBJ_Pool::effect_die_Number, hit_point().position());
    // Nothing aims at a dead enemy: it leaves the list at once. A portal monster or a stage boss
    // stays on the field until the next level's set-up, which the director is told about.
    Leave_Live_Enemies();
    Fight_Master* fm = Fight_Master::me;
    Now_Data* nd = Now_Data::me;

    if (Portal) {
        if (fm) fm->Keep_Until_Next_Level(*this);
        if (nd) Drop_GOLD(Kill_Gold(CH_ID, false, nd->GOLD_BONUS_PER_PORTAL + nd->GOLD_BONUS_PER_ALL), BIG_ICON_COUNT);
        // The part is read before the level advances: the next level may reuse this slot.
        const int colour = portal_data ? portal_data->Portal_Color : Portal::PLAIN_COLOR;
        const int part = portal_data ? portal_data->Drop_Parts : 0;
        if (fm) fm->Next_LV_START();
        if (colour != Portal::PLAIN_COLOR) Make_Portal_Parts(colour, part);
        candy();
        return;
    }

    if (DUNGEON_BOSS && boss_data) boss_data->Kill_CHECK();
    if (GOLREM_HELLSTONE) {
        if (fm) ++fm->Dungeon_E_Hell_stone_BOX_Count;
        if (nd && HELLSTONE_BOX_INDEX < nd->BOX_Count.size()) {
            ++nd->BOX_Count[HELLSTONE_BOX_INDEX];
            Security::SetInt(SaveKeys::indexed(SaveKeys::BOX_Count, HELLSTONE_BOX_INDEX),
                             nd->BOX_Count[HELLSTONE_BOX_INDEX]);
        }
        Make_Hellstone_Box();
        if (OBJ_Pool::me) spill(OBJ_Pool::me->DUNGEON_DeadSpill, OBJ_Pool::DUNGEON_DeadSpill_Number, here);
    } else if (DUNGEON_MONSTER) {
        Dungeon_Monster_Check();
        if (OBJ_Pool::me) spill(OBJ_Pool::me->DUNGEON_DeadSpill, OBJ_Pool::DUNGEON_DeadSpill_Number, here);
    }

    if (BOSS) {
        boss_death(here);
        return;
    }

    if (Golrem) {
        if (sound()) sound()->BOSS_Die();
        if (OBJ_Pool::me) spill(OBJ_Pool::me->BIG_DeadSpill, OBJ_Pool::BIG_DeadSpill_Number, here);
        if (engine::Random::range(0, REMARK_RANGE) < REMARK_THRESHOLD && fm && fm->Player)
            fm->Player->Chat(ui::Localization::get(
                ui::Localization::format(GOLEM_REMARK_KEY, {std::to_string(engine::Random::range(0, REMARK_RANGE))})));
        if (nd) Drop_GOLD(Kill_Gold(CH_ID, false, nd->GOLD_BONUS_PER_GOLREM + nd->GOLD_BONUS_PER_ALL), GOLEM_ICON_COUNT);
    }

    if (sound()) sound()->Die();
    if (!DUNGEON_MONSTER) {
        if (OBJ_Pool::me) spill(OBJ_Pool::me->DeadSpill, OBJ_Pool::DeadSpill_Number, here);
        if (nd) Drop_GOLD(Kill_Gold(CH_ID, false, nd->GOLD_BONUS_PER_ALL + nd->GOLD_BONUS_PER_NORMAL), 1);
    }

    Remove();
    if (nd) {
        nd->NOW_KILL += 1;
        nd->ALL_KILL += 1;
        if (nd->ALL_KILL % KILL_SAVE_PERIOD == 0) {
            save_big(SaveKeys::NOW_KILL, nd->NOW_KILL);
            save_big(SaveKeys::ALL_KILL, nd->ALL_KILL);
            nd->Check_Possible(Quest_Goal_Type::ALL_KILL);
        }
    }
    refresh_sub_quests(Quest_Goal_Type::NOW_KILL);

    if (DUNGEON_BOSS) {
        if (sound()) sound()->BOSS_Die();
        if (OBJ_Pool::me) spill(OBJ_Pool::me->BIG_DeadSpill, OBJ_Pool::BIG_DeadSpill_Number, here);
    }
    candy();
}

void Enemy::boss_death(engine::Vec3 here) {
    Fight_Master* fm = Fight_Master::me;
    Now_Data* nd = Now_Data::me;
    if (fm) fm->Keep_Until_Next_Level(*this);
    if (sound()) sound()->BOSS_Die();
    if (OBJ_Pool::me) spill(OBJ_Pool::me->BIG_DeadSpill, OBJ_Pool::BIG_DeadSpill_Number, here);
    if (nd) {
        Drop_GOLD(Kill_Gold(CH_ID, true, nd->GOLD_BONUS_PER_ALL + nd->GOLD_BONUS_PER_BOSS), BIG_ICON_COUNT);
        Pay_Saved_Gold();
        if (nd->Boss_P_stone > STONE_FLOOR &&
            static_cast<float>(engine::Random::range(0, PERCENT_BASE)) < nd->Boss_P_stone) {
            Make_P_Stone(BigInteger(0));
            Make_P_Stone(BigInteger(0));
            nd->P_STONE_Change(BigInteger(BOSS_STONE_AMOUNT));
        }
    }
    if (fm) fm->Next_LV_START();
    Count_Boss_Kill();
    candy();
}

void Enemy::candy() {
    if (!Event_Mon) return;
    if (sound()) sound()->Congretu();
    if (Now_Data::me) Now_Data::me->EVENT_Candy_Change(1);
    MakeEVENT_CANDY();
}

void Enemy::Dungeon_Monster_Check() {
    Fight_Master* fm = Fight_Master::me;
    if (!fm || fm->Dungeon_C_monster_Kill_Count <= 0) return;
    --fm->Dungeon_C_monster_Kill_Count;
    fm->show_stage_label(Fight_Master::DUNGEON_C_LABEL_KEY, fm->Dungeon_C_monster_Kill_Count);
    if (fm->Dungeon_C_monster_Kill_Count > 0) return;
    // The last required kill wins the run once; a kill after the run has ended changes nothing.
    if (fm->GS != GS_RUNNING) return;
    engine::Log::info(DUNGEON_C_WON_LOG);
    // The popup stops the battle itself, after it has joined the popup stack (which only takes
    // popups while the battle runs).
    Show_Dungeon_Result(true);
}

void Enemy::Drop_GOLD(const BigInteger& value, int icon_count) {
    const int r = engine::Random::range(0, PERCENT_BASE);
    Now_Data* nd = Now_Data::me;
    const bool gold_mineral = (nd && nd->Gold_Mineral_PER > static_cast<float>(r)) || CH_ID == SECOND_GOLEM_ID;
    if (nd) nd->GoldChange(gold_mineral ? value * GOLD_MINERAL_FACTOR : value);
    for (int i = 0; i < icon_count; ++i) gold_mineral ? Make_GOLDCoin(BigInteger(0)) : MakeCoin(BigInteger(0));
}

void Enemy::Drop_ITEM(const BigInteger& /*value*/, int /*icon_count*/) { MakeCoin(BigInteger(0)); }

void Enemy::throw_coin(const std::string* sprite, int item_number, bool front, float scale, bool settle) {
    if (!OBJ_Pool::me) return;
    Fight_Item::Drop d;
    d.sprite = sprite;
    d.item_number = item_number;
    d.front = front;
    d.scale = scale;
    d.settle = settle;
    Fight_Item::Throw(OBJ_Pool::me->Coin, OBJ_Pool::Coin_Number, d, hit_point().position());
}

void Enemy::MakeCoin(const BigInteger& /*value*/) {
    throw_coin(Sprite_DB::me ? &Sprite_DB::me->Mineral : nullptr, Fight_Item::PLAIN_ITEM, false,
               Fight_Item::STANDARD_SCALE, true);
}

void Enemy::Make_GOLDCoin(const BigInteger& /*value*/) {
    throw_coin(Sprite_DB::me ? &Sprite_DB::me->Gold_Mineral : nullptr, Fight_Item::PLAIN_ITEM, false,
               Fight_Item::STANDARD_SCALE, true);
}

void Enemy::Make_Item() {
    Imsi_int_R = engine::Random::range(0, ITEM_RANGE);
    Imsi_Limit = ITEM_WINDOW;
    Imsi_int = engine::Random::range(ITEM_FIXED_ID_MIN, ITEM_FIXED_ID_MAX);
    for (std::size_t w = 0; w < std::size(ITEM_THRESHOLDS); ++w) {
        if (Imsi_int_R >= ITEM_THRESHOLDS[w]) continue;
        const int at = ITEM_WINDOW_STARTS[w] + engine::Random::range(0, Imsi_Limit);
        const std::vector<int>& items = Basic_Data.Item_Number;
        Imsi_int = at >= 0 && static_cast<std::size_t>(at) < items.size() ? items[static_cast<std::size_t>(at)] : NO_ITEM;
        break;
    }
    if (Imsi_int == NO_ITEM || !OBJ_Pool::me) return;
    // A plain pickup: a slot that last held a part or a box must not glow again.
    Fight_Item::Drop d;
    d.item_number = Fight_Item::PLAIN_ITEM;
    Fight_Item::Throw(OBJ_Pool::me->Items, OBJ_Pool::Items_Number, d, own().position());
}

// A stone is a plain pickup: a slot that last held a part or a box must not glow again.
void Enemy::Make_P_Stone(const BigInteger& /*value*/) {
    throw_coin(Sprite_DB::me ? &Sprite_DB::me->P_stone : nullptr, Fight_Item::PLAIN_ITEM, false,
               Fight_Item::STANDARD_SCALE, true);
}

void Enemy::MakeEVENT_CANDY() {
    throw_coin(Sprite_DB::me ? &Sprite_DB::me->Event_Candy : nullptr, Fight_Item::PLAIN_ITEM, false, CANDY_SCALE, true);
}

void Enemy::Make_Hellstone_Box() {
    throw_coin(Sprite_DB::me ? &Sprite_DB::me->P_stone_BOX : nullptr, Fight_Item::BOX_ITEM, true,
               Fight_Item::STANDARD_SCALE, false);
}

void Enemy::Make_Portal_Parts(int Color, int Drop_Parts) {
    if (UI_Master::me) {
        engine::set_shown(UI_Master::me->PAUSE_Alram, true);
        engine::set_shown(UI_Master::me->PORTAL_PARTS_Alram, true);
    }
    // Colours count from one; their records and save keys from zero. A colour or part outside the
    // records credits nothing, but the pickup still shows.
    Now_Data* nd = Now_Data::me;
    const int record = Color - 1;
    if (nd && record >= 0 && static_cast<std::size_t>(record) < nd->portal_Parts.size() && Drop_Parts >= 0 &&
        static_cast<std::size_t>(Drop_Parts) < nd->portal_Parts[record].PORTAL_Parts_count.size()) {
        int& count = nd->portal_Parts[record].PORTAL_Parts_count[Drop_Parts];
        ++count;
        if (static_cast<float>(engine::Random::range(0, PERCENT_BASE)) < nd->Portal_Parts_Drop_Per) ++count;
        Security::SetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, record, Drop_Parts), count);
    } else {
        engine::Log::warning("Make_Portal_Parts: no part " + std::to_string(Drop_Parts) + " of colour " +
                             std::to_string(Color));
    }
    const std::vector<std::string>* set = part_sprites(Color);
    const std::string* sprite =
        set && Drop_Parts >= 0 && static_cast<std::size_t>(Drop_Parts) < set->size() ? &(*set)[Drop_Parts] : nullptr;
    throw_coin(sprite, Fight_Item::PART_ITEM, true, Fight_Item::STANDARD_SCALE, true);
}
