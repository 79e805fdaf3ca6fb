// The screen hub's offline reward: gold for the time the player was away, a box for coming back,
// the timed buffs run down by the time away, and the event shop's daily marks cleared on a new day.
#include <string>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Time_Checker.h"
#include "game/data/U_time_leader.h"
#include "game/rewards/Box_Grant.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

void UI_Master::Rest_Mineral_Setting() {
    if (U_time_leader::me) U_time_leader::me->Time_Load();
    start_routine(REST_MINERAL_POPUP_OPEN());
}

engine::Routine UI_Master::REST_MINERAL_POPUP_OPEN() {
    // The time away is measured against the time source, so it has to have answered.
    co_await engine::wait_unscaled_seconds(REST_FIRST_WAIT);
    U_time_leader* keeper = U_time_leader::me;
    int retries = REST_RETRIES;
    // Asked again while the request is open, and also after an answer that failed.
    while (keeper && (keeper->time_Load_ING || !keeper->Time_reading)) {
        if (--retries < 0) co_return;
        co_await engine::wait_unscaled_seconds(REST_RETRY_WAIT);
        keeper->Time_Load();
    }
    Now_Data* data = Now_Data::me;
    if (!data) co_return;

    const bool on_record = engine::DateTime::parse(Security::GetString(SaveKeys::REST_TIME, "")).has_value();
    LastTime = Time_Checker::Time_LOAD(SaveKeys::REST_TIME, false);
    // Read afresh, the time may fail after all: that is no first start, and waits for the next.
    if (on_record && LastTime == Time_Checker::NO_TIME) co_return;
    rest_day_change(Time_Checker::DAY_LOAD(SaveKeys::REST_DAY));
    if (LastTime == Time_Checker::NO_TIME) {
        // No last visit on record: a first start, with nothing to pay and no buff to trust.
        REST_Mineral_Value = REST_UNIT;
        data->Mineral_Buff_Time = data->Missile_Buff_Time = data->Cooltime_Buff_Time =
            data->Mineral_CART_Buff_Time = REST_NO_RECORD_BUFF;
        engine::Log::info("No last visit on record: the timed buffs start empty");
        data->Buff_Time_Save(Now_Data::BUFF_ELAPSED_THRESHOLD);
        Time_Checker::Time_Save(SaveKeys::REST_TIME);
    } else {
        // A clock set back is no time away.
        LastTime = std::clamp(LastTime, 0, REST_MAX_TIME);
        data->Buff_Time_Save(static_cast<float>(LastTime));
        REWARD_BOX_ID = rest_box_tier(LastTime);
        if (LastTime > 0) rest_pay(LastTime);
    }
    if (!m_keeping_visit_mark) start_routine(Keep_Visit_Mark());
}

void UI_Master::rest_day_change(int days) {
    if (days == Time_Checker::NO_TIME) {
        Time_Checker::Time_Save(SaveKeys::REST_DAY);
        return;
    }
    if (days <= 0) return;
    Now_Data* data = Now_Data::me;
    for (std::size_t i = 0; i < data->EventShopItem_Used.size(); ++i) {
        data->EventShopItem_Used[i] = Event_Shop_Icon::NOT_BOUGHT;
        Security::SetInt(SaveKeys::indexed(SaveKeys::EventShopItem_Used, i), Event_Shop_Icon::NOT_BOUGHT);
    }
    Time_Checker::Time_Save(SaveKeys::REST_DAY);
}

int UI_Master::rest_box_tier(int away) {
    int tier = NO_REWARD_BOX;
    switch (Security::GetInt(SaveKeys::REWARD_BOX_ID, NO_REWARD_BOX)) {
        case 0: tier = 1; break;
        case 1: tier = 2; break;
        case 2: tier = 3; break;
        default: tier = 1; break;
    }
    if (away < REST_SHORT_AWAY) tier = REST_SHORT_TIER;
    if (away > REST_LONG_AWAY) tier = REST_LONG_TIER;
    return tier;
}

void UI_Master::rest_pay(int away) {
    // The time away is paid now or never: a restart measures from here.
    Time_Checker::Time_Save(SaveKeys::REST_TIME);
    const Now_Data* data = Now_Data::me;
    engine::BigInteger r =
        Monster_DB::me ? Monster_DB::me->Monster_Gold_by_LV(REST_GOLD_MONSTER, data->LV, REST_GOLD_BOSS) : 0;
    r = r * engine::BigInteger(away / REST_UNIT);
    const auto bonus = static_cast<long long>(REST_BONUS_BASE + data->GOLD_BONUS_PER_COMEBACK);
    r = r * engine::BigInteger(bonus);
    r = r / engine::BigInteger(REST_UNIT);
    REST_Mineral_Value = r;
    if (!(r > engine::BigInteger(0))) return;
    if (REST_Mineral_Value_Label) REST_Mineral_Value_Label->text = Now_Data::INT_to_ABC(r);
    m_rest_claim_open = true;
    Popup(Rest_Mineral_Popup);
}

void UI_Master::REST_MINERAL_GET() {
    // One take per popup opened, however often the button is pressed or the popup shown again.
    const bool claim = m_rest_claim_open;
    m_rest_claim_open = false;
    if (claim && Now_Data::me) Now_Data::me->GoldChange(REST_Mineral_Value);
    // Opened before the battle ran, it is not on the stack: the top is another panel's.
    if (Rest_Mineral_Popup) Close_Self(*Rest_Mineral_Popup);
    if (claim) BOX_REWARD();
}

void UI_Master::BOX_REWARD() {
    Security::SetInt(SaveKeys::REWARD_BOX_ID, REWARD_BOX_ID);
    Now_Data* data = Now_Data::me;
    if (!data || REWARD_BOX_ID < 1 || REWARD_BOX_ID > static_cast<int>(REST_BOXES.size())) return;
    const Rest_Box& box = REST_BOXES[static_cast<std::size_t>(REWARD_BOX_ID - 1)];
    Good_MSG(ui::Localization::get(box.message_key));
    Box_Grant::Give(box.kind, 1);
}

void UI_Master::renew_visit_mark() {
    const auto mark = engine::DateTime::parse(Security::GetString(SaveKeys::REST_TIME, ""));
    if (mark && Time_Checker::Time_LOAD(SaveKeys::REST_TIME, false) < 0) return;
    Time_Checker::Time_Save(SaveKeys::REST_TIME);
}

engine::Routine UI_Master::Keep_Visit_Mark() {
    m_keeping_visit_mark = true;
    while (true) {
        co_await engine::wait_unscaled_seconds(REST_MARK_PERIOD);
        renew_visit_mark();
    }
}
