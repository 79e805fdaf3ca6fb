#include "game/rewards/Fairybox_POPUP.h"

#include <string>

#include "engine/Random.h"

#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

void Fairybox_POPUP::Setting(int ID) {
    Fairy_ID = ID;
    FairyMAN = !BoxFairy::Is_Boy_Kind(ID);
    if (FairyBOX_BOY) FairyBOX_BOY->set_active(!FairyMAN);
    if (FairyBOX_MAN) FairyBOX_MAN->set_active(FairyMAN);
    set_up_kind();
    m_open = true;
    if (UI_Master::me)
        UI_Master::me->Popup(&game_object());
    else
        game_object().set_active(true);
}

void Fairybox_POPUP::set_up_kind() {
    Now_Data* data = Now_Data::me;
    if (Fairy_ID >= 0 && Fairy_ID < KIND_COUNT && PRICES[Fairy_ID].medal > 0) {
        Medal_Price = PRICES[Fairy_ID].medal;
        Stone_Price = PRICES[Fairy_ID].stone;
    }
    if (Fairy_ID == KIND_GOLD_BOY || Fairy_ID == KIND_GOLD_MAN) {
        const int value = Fairy_ID == KIND_GOLD_BOY ? BOY_GOLD_VALUE : MAN_GOLD_VALUE;
        GET_value = data && Monster_DB::me ? Monster_DB::me->Monster_Gold_by_LV(GOLD_MONSTER, data->LV, false) * value
                                           : engine::BigInteger(0);
    } else if (Fairy_ID == KIND_URANIUM) {
        GET_value_INT = engine::Random::range(URANIUM_MIN, URANIUM_MAX);
    }
    if (Reward_label) Reward_label->text = ui::Localization::get("Fairy_Reward_" + std::to_string(Fairy_ID));
}

void Fairybox_POPUP::Get_Normal() { REWARD_GET(false); }

void Fairybox_POPUP::Get_by_Stone() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    if (!data->P_STONE_Possible(Stone_Price)) {
        if (UI_Master::me) UI_Master::me->Open_Hellstone_Popup();
        return;
    }
    data->P_STONE_Change(-engine::BigInteger(Stone_Price));
    REWARD_GET(false);
}

void Fairybox_POPUP::Get_by_Medal() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    if (!data->MEDAL_Possible(Medal_Price)) {
        if (UI_Master::me) UI_Master::me->Open_Uranium_Popup();
        return;
    }
    data->MEDAL_Change(-engine::BigInteger(Medal_Price));
    REWARD_GET(true);
}

void Fairybox_POPUP::REWARD_GET(bool Double) {
    if (UI_Master::me) UI_Master::me->Close_Popup();
    // A popup opened outside the running battle is not on the stack: close it here.
    if (game_object().active_self()) game_object().set_active(false);
    grant(Double);
}

void Fairybox_POPUP::grant(bool Double) {
    Now_Data* data = Now_Data::me;
    switch (Fairy_ID) {
        case KIND_GOLD_BOY:
        case KIND_GOLD_MAN:
            if (data) data->GoldChange(Double ? GET_value * (Fairy_ID == KIND_GOLD_BOY ? BOY_GOLD_FACTOR : MAN_GOLD_FACTOR)
                                              : GET_value);
            break;
        case KIND_URANIUM:
            if (data) data->MEDAL_Change(Double ? GET_value_INT * URANIUM_DOUBLE : GET_value_INT);
            break;
        case KIND_ACTION_MAN:
            if (ActionMan* ally = Fight_Master::me ? Fight_Master::me->action_man : nullptr) {
                ally->Go_Stage_Count = Double ? ACTION_MAN_COUNT_DOUBLE : ACTION_MAN_COUNT;
                ally->game_object().set_active(true);
            }
            break;
        case KIND_MINERAL_GOLREM:
            if (Main_Player* cannon = Main_Player::me) {
                cannon->Now_MINERAL_GOLREM_Time = Double ? GOLREM_TIME_DOUBLE : GOLREM_TIME;
                cannon->MINERAL_GOLREM_ING = true;
            }
            break;
        case KIND_BOX:
            if (data) {
                const auto kind = static_cast<std::size_t>(Double ? BOX_KIND_DOUBLE : BOX_KIND);
                if (kind < data->BOX_Count.size()) {
                    data->BOX_Count[kind] += BOX_STEP;
                    Security::SetInt(SaveKeys::indexed(SaveKeys::BOX_Count, kind), data->BOX_Count[kind]);
                    if (UI_Master::me) UI_Master::me->Box_Checking();
                }
            }
            break;
        case KIND_AUTOSHOT_BOOSTER:
            if (data) {
                data->Booster_LOCKON += Double ? AUTOSHOT_STEP_DOUBLE : AUTOSHOT_STEP;
                Security::SetInt(SaveKeys::Booster_LOCKON, data->Booster_LOCKON);
            }
            break;
        default:  // the instant booster grants at its set-up; other numbers grant nothing
            break;
    }
}

void Fairybox_POPUP::on_disable() {
    if (m_open) END();
}

void Fairybox_POPUP::END() {
    m_open = false;
    Now_Data* data = Now_Data::me;
    if (data && Monster_DB::me) {
        const auto bonus = static_cast<int>(BONUS_BASE + data->GOLD_BONUS_PER_BOX);
        Get_gold = Monster_DB::me->Monster_Gold_by_LV(CLOSING_GOLD_MONSTER, data->LV, CLOSING_GOLD_BOSS) *
                   CLOSING_GOLD_FACTOR * bonus / BONUS_BASE;
        data->GoldChange(Get_gold);
    }
    for (int i = 0; i < CLOSING_COINS; ++i) Make_GOLDCoin();
    if (data && FairyMAN && data->FAIRY_URANUM > FAIRY_URANUM_FLOOR) {
        if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::get("Fairy_Uranium_Bonus"));
        data->MEDAL_Change(data->FAIRY_URANUM);
    }
    if (target) target->EXIT();
    if (!data) return;
    data->NOW_FARIY += FAIRY_STEP;
    data->ALL_FAIRY += FAIRY_STEP;
    Security::SetString(SaveKeys::NOW_FARIY, data->NOW_FARIY.to_string());
    Security::SetString(SaveKeys::ALL_FAIRY, data->ALL_FAIRY.to_string());
    data->Check_Possible(Quest_Goal_Type::ALL_FAIRY);
    if (auto* hub = UI_Master::me)
        for (int slot = 0; slot < data->sub_quest_count && slot < static_cast<int>(hub->sub_quest_ui.size()); ++slot)
            if (hub->sub_quest_ui[slot]) hub->sub_quest_ui[slot]->Txt_Update(Quest_Goal_Type::NOW_FARIY);
}

void Fairybox_POPUP::Make_GOLDCoin() {
    auto* pool = OBJ_Pool::me;
    if (!pool || !target) return;
    Fight_Item* coin = OBJ_Pool::take_next(pool->Coin, OBJ_Pool::Coin_Number);
    if (!coin) return;
    if (coin->GET_Possible) coin->Get();
    coin->Item_Number = COIN_ITEM_NUMBER;
    if (coin->sprite_img && Sprite_DB::me) coin->sprite_img->sprite = Sprite_DB::me->Mineral;
    coin->transform().set_position(target->transform().position());
    coin->game_object().set_active(false);
    coin->game_object().set_active(true);
    coin->transform().set_local_scale(COIN_SCALE);
}
