/*
 * Takes a fairy's reward from the tap to the fairy's exit. Setting picks the button variant, draws
 * the reward for the kind and either opens the popup or, for a kind that pays at once, goes
 * straight to END. A take charges its price, hides the popup and then grants the reward; hiding
 * reaches END through on_disable, guarded by m_open. The takes work from the Fairy_ID, amounts and
 * prices that Setting stored, so Setting has to run before them.
 */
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
#include "game/rewards/Box_Grant.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
std::string text(const std::string& key) { return ui::Localization::get(key); }
std::string kind_key(const char* prefix, int kind) { return prefix + std::to_string(kind); }
void set(ui::Label* label, const std::string& t) {
    if (label) label->text = t;
}
}  // namespace

void Fairybox_POPUP::Setting(int ID) {
    Fairy_ID = ID;
    FairyMAN = !BoxFairy::Is_Boy_Kind(ID);
    if (FairyBOX_BOY) FairyBOX_BOY->set_active(!FairyMAN);
    if (FairyBOX_MAN) FairyBOX_MAN->set_active(FairyMAN);
    // The variant comes before the kind because it writes general button texts, which the gold
    // kinds then overwrite with amounts.
    set_up_variant();
    if (!set_up_kind()) {
        // Paid at once: the fairy goes as if the popup had closed.
        END();
        return;
    }
    // Set only when the popup really opens. A kind that paid at once has already had its END
    // above, and with the flag still false a later disable does not run it again.
    m_open = true;
    if (UI_Master::me)
        UI_Master::me->Popup(&game_object());
    else
        game_object().set_active(true);
    if (SoundManager::me) SoundManager::me->Booster_B();
}

void Fairybox_POPUP::set_up_variant() {
    const Buttons& b = FairyMAN ? MAN_BUTTONS : BOY_BUTTONS;
    engine::set_shown(Normal_BTN, b.normal);
    engine::set_shown(ADs_BTN, b.ads);
    engine::set_shown(ADs_BTN_2, b.ads_2);
    engine::set_shown(Medal_BTN, b.medal);
    engine::set_shown(QUIT_BTN, b.quit);
    const Now_Data* data = Now_Data::me;
    if (!FairyMAN) {
        set(Normal_BTN_label, text(kind_key("Fairy_Normal_BTN_", Fairy_ID)));
        set(ADs_BTN_label, text(kind_key("Fairy_ADs_BTN_", Fairy_ID)));
        // The roll happens during set-up, so the bonus box does not depend on a take, and a kind
        // that pays at once can bring one too.
        if (data) bonus_box(data->Fairy_Wood_Box_Per, WOOD_BOX_KIND);
    } else {
        set(ADs_BTN_2_label, text(kind_key("Fairy_ADs2_BTN_", Fairy_ID)));
        set(Medal_BTN_label, text(kind_key("Fairy_Medal_BTN_", Fairy_ID)));
        if (data) bonus_box(data->Fairy_Suply_Box_Per, SUPPLY_BOX_KIND);
    }
}

void Fairybox_POPUP::bonus_box(float chance, int kind) {
    // A chance of zero or less leaves before any random number is drawn.
    if (!(chance > BONUS_BOX_FLOOR)) return;
    // With a chance of 25, rolls from 0 up to just under 25 give the box, about one popup in four.
    if (engine::Random::range(0.0f, BONUS_ROLL_MAX) < chance) Box_Grant::Give(kind, BOX_STEP);
}

void Fairybox_POPUP::show_prices() {
    set(Medal_price_label, ui::Localization::format("{0}", {std::to_string(Medal_Price)}));
    set(Stone_price_label, ui::Localization::format("{0}", {std::to_string(Stone_Price)}));
}

engine::BigInteger Fairybox_POPUP::doubled_gold() const {
    // The factor is two for the boy but three for the man. At 50 gold a monster the boy's plain 20
    // * 50 = 1000 becomes 2000, and the man's 30 * 50 = 1500 becomes 4500.
    return GET_value * (Fairy_ID == KIND_GOLD_BOY ? BOY_GOLD_FACTOR : MAN_GOLD_FACTOR);
}

// Draws the size of the reward and keeps it in GET_value or GET_value_INT, so that the texts and a
// later take use the same amount. Kinds without a drawn amount just open with the general text.
bool Fairybox_POPUP::set_up_kind() {
    Now_Data* data = Now_Data::me;
    const std::string reward = text(kind_key("Fairy_Reward_", Fairy_ID));
    // The range test stands first, so a number outside 0 to 7 never indexes the price table.
    if (Fairy_ID >= 0 && Fairy_ID < KIND_COUNT && PRICES[Fairy_ID].medal > 0) {
        Medal_Price = PRICES[Fairy_ID].medal;
        Stone_Price = PRICES[Fairy_ID].stone;
        show_prices();
    }
    set(Reward_label, reward);
    switch (Fairy_ID) {
        case KIND_GOLD_BOY:
        case KIND_GOLD_MAN: {
            const int value = Fairy_ID == KIND_GOLD_BOY ? BOY_GOLD_VALUE : MAN_GOLD_VALUE;
            // The level is read now; a level gained while the popup is open does not change the
            // amount. Without the save state or the monster table the reward is zero.
            GET_value = data && Monster_DB::me
                            ? Monster_DB::me->Monster_Gold_by_LV(GOLD_MONSTER, data->LV, false) * value
                            : engine::BigInteger(0);
            set(Reward_label, ui::Localization::format(BIG_NUMBER_FORMAT, {reward, Now_Data::INT_to_ABC(GET_value),
                                                                           text(kind_key("Fairy_Reward_Tail_", Fairy_ID))}));
            const std::string gold_word = text("Word_Gold");
            if (Fairy_ID == KIND_GOLD_BOY) {
                set(ADs_BTN_label, ui::Localization::format(AMOUNT_FORMAT, {Now_Data::INT_to_ABC(doubled_gold()), gold_word}));
            } else {
                set(ADs_BTN_2_label, ui::Localization::format(AMOUNT_FORMAT, {Now_Data::INT_to_ABC(GET_value), gold_word}));
                set(Medal_BTN_label, ui::Localization::format(AMOUNT_FORMAT, {Now_Data::INT_to_ABC(doubled_gold()), gold_word}));
            }
            return true;
        }
        case KIND_URANIUM:
            // The upper bound is excluded, so the draw gives 5 to 10.
            GET_value_INT = engine::Random::range(URANIUM_MIN, URANIUM_MAX);
            // At the default 20, rolls 0 to 19 out of 0 to 99 pay at once, one time in five.
            if (engine::Random::range(0, AT_ONCE_ROLL_MAX) < At_Once_Per) {
                // The uranium drops straight into the pocket.
                grant(false);
                return false;
            }
            set(Reward_label, ui::Localization::format(BIG_NUMBER_FORMAT, {reward, std::to_string(GET_value_INT),
                                                                           text(kind_key("Fairy_Reward_Tail_", Fairy_ID))}));
            return true;
        case KIND_AUTOSHOT_BOOSTER:
            // The grant adds the AUTOSHOT_STEP constants and does not read this value, so changing
            // it alone leaves the reward as it is.
            GET_value_INT = AUTOSHOT_SHOWN;
            return true;
        case KIND_INSTANT_BOOSTER:
            instant_booster();
            return false;
        default: return true;
    }
}

// Draws one of the skills 2 to 5 and starts it through the cannon. The message and the effect come
// first, so they appear even when there is no cannon or the booster is already running.
void Fairybox_POPUP::instant_booster() {
    if (UI_Master::me) UI_Master::me->Good_MSG(text(kind_key("Fairy_Reward_", KIND_INSTANT_BOOSTER)));
    GET_value_INT = engine::Random::range(BOOSTER_SKILL_MIN, BOOSTER_SKILL_MAX);
    if (UI_Master::me) UI_Master::me->Skill_Use_EF_Setting(GET_value_INT);
    Main_Player* cannon = Main_Player::me;
    if (!cannon) return;
    // A booster already running is neither restarted nor lengthened.
    switch (GET_value_INT) {
        case Main_Player::SKILL_CLOUD_SHOT:
            if (cannon->Cloudshot_ING) return;
            cannon->Skill_C();
            // Scaled after Skill_C, so the share applies to the time that call leaves behind; the
            // double shot below follows the same order.
            cannon->Now_Cloudshot_Time *= CLOUD_SHOT_SHARE;
            break;
        case Main_Player::SKILL_DOUBLE_SHOT:
            if (cannon->Double_Shot_ING) return;
            cannon->Skill_D();
            cannon->Now_Double_Shot_Time *= DOUBLE_SHOT_SHARE;
            break;
        case Main_Player::SKILL_FORCED_STEAM_PACK:
            if (cannon->Add_SteamPACK_ING) return;
            cannon->Skill_E();
            // Both steam pack timers get the same five seconds, replacing whatever Skill_E left in
            // them.
            cannon->Now_SteamPACK_Time = cannon->Now_Add_SteamPACK_Time = STEAM_PACK_TIME;
            break;
        case Main_Player::SKILL_FAST_UNITS:
            if (cannon->FAST_MARINE_ING) return;
            cannon->Skill_F();
            cannon->Now_FAST_MARINE_Time = FAST_UNITS_TIME;
            break;
        default: break;
    }
}

void Fairybox_POPUP::Get_Normal() { REWARD_GET(false); }

// Buys the plain amount. When P-stones are short, it returns before anything is charged or
// granted.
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

// Buys the raised amount, which is why it passes true: the gold man costs 20 here and pays three
// times his plain gold.
void Fairybox_POPUP::Get_by_Medal() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    if (!data->MEDAL_Possible(Medal_Price)) {
        if (UI_Master::me) UI_Master::me->Open_Uranium_Popup();
        return;
    }
    // The price is taken before the popup closes; both changes are negative amounts of the same
    // counters that rewards raise.
    data->MEDAL_Change(-engine::BigInteger(Medal_Price));
    REWARD_GET(true);
}

// Closing comes first, so the closing bonus is paid before the reward. END leaves Fairy_ID and the
// drawn amounts alone, and the grant can still read them afterwards.
void Fairybox_POPUP::REWARD_GET(bool Double) {
    // Opened outside the running battle, the popup is not on the stack: the top is another panel's.
    UI_Master::Close_Self(game_object());
    grant(Double);
}

// Shared by the takes and by the uranium that pays at once, so it must not rely on the popup being
// open.
void Fairybox_POPUP::grant(bool Double) {
    Now_Data* data = Now_Data::me;
    switch (Fairy_ID) {
        case KIND_GOLD_BOY:
        case KIND_GOLD_MAN:
            if (data) data->GoldChange(Double ? doubled_gold() : GET_value);
            break;
        case KIND_URANIUM:
            if (data) data->MEDAL_Change(Double ? GET_value_INT * URANIUM_DOUBLE : GET_value_INT);
            break;
        case KIND_ACTION_MAN:
            if (ActionMan* ally = Fight_Master::me ? Fight_Master::me->action_man : nullptr) {
                // The count is written before the ally is switched on, so whatever runs on
                // activation already sees it.
                ally->Go_Stage_Count = Double ? ACTION_MAN_COUNT_DOUBLE : ACTION_MAN_COUNT;
                ally->game_object().set_active(true);
            }
            break;
        case KIND_MINERAL_GOLREM:
            if (Main_Player* cannon = Main_Player::me) {
                // The time is set, not added: a golem with 10 seconds left goes to 30 on a plain
                // take.
                cannon->Now_MINERAL_GOLREM_Time = Double ? GOLREM_TIME_DOUBLE : GOLREM_TIME;
                cannon->MINERAL_GOLREM_ING = true;
            }
            break;
        case KIND_BOX: Box_Grant::Give(Double ? BOX_KIND_DOUBLE : BOX_KIND, BOX_STEP); break;
        case KIND_AUTOSHOT_BOOSTER:
            if (data) {
                // Charges add up across takes, and the new total is saved right away.
                data->Booster_LOCKON += Double ? AUTOSHOT_STEP_DOUBLE : AUTOSHOT_STEP;
                Security::SetInt(SaveKeys::Booster_LOCKON, data->Booster_LOCKON);
            }
            break;
        default:  // the instant booster grants at its set-up; other numbers grant nothing
            break;
    }
}

// Hiding for whatever reason counts as closing, so the fairy leaves without a take as well.
void Fairybox_POPUP::on_disable() {
    if (m_open) END();
}

void Fairybox_POPUP::END() {
    // Cleared before anything else, so a disable arriving while the closing steps run cannot pay
    // the bonus twice.
    m_open = false;
    Now_Data* data = Now_Data::me;
    if (data && Monster_DB::me) {
        // With a box bonus of 25 this is 125, and at 50 gold a monster the closing gold is 50 * 10
        // * 125 / 100 = 625. Dividing last keeps the rounding loss small.
        const auto bonus = static_cast<int>(BONUS_BASE + data->GOLD_BONUS_PER_BOX);
        Get_gold = Monster_DB::me->Monster_Gold_by_LV(CLOSING_GOLD_MONSTER, data->LV, CLOSING_GOLD_BOSS) *
                   CLOSING_GOLD_FACTOR * bonus / BONUS_BASE;
        data->GoldChange(Get_gold);
    }
    // The coins take their position from the fairy, so they are thrown before its EXIT below.
    for (int i = 0; i < CLOSING_COINS; ++i) Make_GOLDCoin();
    if (data && FairyMAN && data->FAIRY_URANUM > FAIRY_URANUM_FLOOR) {
        if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::get("Fairy_Uranium_Bonus"));
        data->MEDAL_Change(data->FAIRY_URANUM);
    }
    if (data && data->FAIRY_Boom > FAIRY_BOOM_FLOOR && Main_Player::me) Main_Player::me->SmallShot_FROM_FARIY(data->FAIRY_Boom);
    if (target) target->EXIT();
    // The fairy leaves even without a save state; only the counting below needs one.
    if (!data) return;
    data->NOW_FARIY += FAIRY_STEP;
    data->ALL_FAIRY += FAIRY_STEP;
    Security::SetString(SaveKeys::NOW_FARIY, data->NOW_FARIY.to_string());
    Security::SetString(SaveKeys::ALL_FAIRY, data->ALL_FAIRY.to_string());
    // Both counts are raised and saved before the quests are checked and their rows redrawn, so
    // these work with the new numbers.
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
    // The pool may hand back a coin still waiting to be picked up; it is collected first, as
    // reusing it would move it away.
    if (coin->GET_Possible) coin->Get();
    coin->Item_Number = COIN_ITEM_NUMBER;
    if (coin->sprite_img && Sprite_DB::me) coin->sprite_img->sprite = Sprite_DB::me->Mineral;
    coin->transform().set_position(target->transform().position());
    // Switching off and on gives a coin that is still active a fresh activation, at its new
    // position.
    coin->game_object().set_active(false);
    coin->game_object().set_active(true);
    // Set after the activation, so the coin ends at this scale whatever its activation did.
    coin->transform().set_local_scale(COIN_SCALE);
}
