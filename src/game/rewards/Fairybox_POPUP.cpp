#include "game/rewards/Fairybox_POPUP.h"

#include "game/battle/ActionMan.h"
#include "game/battle/Fight_Item.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/BoxFairy.h"
#include "game/shell/UI_Master.h"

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
    for (int i = 0; i < CLOSING_COINS; ++i) Make_GOLDCoin();
    if (target) target->EXIT();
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
