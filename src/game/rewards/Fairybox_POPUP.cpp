#include "game/rewards/Fairybox_POPUP.h"

#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/UI_Master.h"
#include "ui/Localization.h"

void Fairybox_POPUP::Setting(int ID) {
    Fairy_ID = ID;
    FairyMAN = !BoxFairy::Is_Boy_Kind(ID);
    if (FairyBOX_BOY) FairyBOX_BOY->set_active(!FairyMAN);
    if (FairyBOX_MAN) FairyBOX_MAN->set_active(FairyMAN);
    m_open = true;
    if (UI_Master::me)
        UI_Master::me->Popup(&game_object());
    else
        game_object().set_active(true);
}

void Fairybox_POPUP::Get_Normal() { REWARD_GET(false); }

void Fairybox_POPUP::REWARD_GET(bool Double) {
    if (UI_Master::me) UI_Master::me->Close_Popup();
    // A popup opened outside the running battle is not on the stack: close it here.
    if (game_object().active_self()) game_object().set_active(false);
    if (Fairy_ID == KIND_ACTION_MAN) {
        ActionMan* ally = Fight_Master::me ? Fight_Master::me->action_man : nullptr;
        if (!ally) return;
        ally->Go_Stage_Count = Double ? ACTION_MAN_COUNT_DOUBLE : ACTION_MAN_COUNT;
        ally->game_object().set_active(true);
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
