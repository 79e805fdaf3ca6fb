/*
 * Runs one row of the candy shop, from its labels to the sale and the handing over of the item.
 * BUY makes all its refusals first, then takes the candy, lets grant pick the reward by Item_ID,
 * and redraws the balance and the row. The countdown, the running check and the grant reach a buff
 * through the same Buff record, so they work on the same timer. Daily limits rest on the marks in
 * EventShopItem_Used, which mark_bought changes in memory and in the store together.
 */
#include "game/rewards/Event_Shop_Icon.h"

#include <cstddef>
#include <string>

#include "engine/Random.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Time_Checker.h"
#include "game/rewards/Box_Grant.h"
#include "game/rewards/Event_Shop_Panel.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
void warn(const char* key) {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(key));
}

// The buff an item sells: its time left, and the cannon's running flag and icon.
struct Buff {
    // Points at the live field in Now_Data, so writing through it changes the running timer
    // itself.
    float* time;
    std::string_view key;
    // This and the sprite are null while there is no Main_Player; the timer can still be read and
    // set.
    bool* running;
    engine::GameObject* sprite;
    float duration;
};

// Empty for an item that is not a buff, and for every item while Now_Data is absent.
std::optional<Buff> buff_of(int item) {
    Now_Data* data = Now_Data::me;
    if (!data) return std::nullopt;
    Main_Player* cannon = Main_Player::me;
    if (item == Event_Shop_Icon::COOLTIME_BUFF)
        return Buff{&data->Cooltime_Buff_Time, SaveKeys::Cooltime_Buff_Time, cannon ? &cannon->Cooltime_Buff_ING : nullptr,
                    cannon ? cannon->Cooltime_Buff_sprite : nullptr, Event_Shop_Icon::COOLTIME_BUFF_TIME};
    if (item == Event_Shop_Icon::MINERAL_CART_BUFF)
        return Buff{&data->Mineral_CART_Buff_Time, SaveKeys::Mineral_CART_Buff_Time,
                    cannon ? &cannon->Mineral_CART_ING : nullptr, cannon ? cannon->Mineral_CART_sprite : nullptr,
                    Event_Shop_Icon::MINERAL_CART_BUFF_TIME};
    return std::nullopt;
}

// Either sign is enough, so time left on the timer blocks a sale even without a cannon to hold the
// flag.
bool buff_running(const Buff& b) { return (b.running && *b.running) || *b.time > Now_Data::BUFF_FLOOR; }
}  // namespace

bool Event_Shop_Icon::Bought_Today(int item) {
    const Now_Data* data = Now_Data::me;
    if (!data || item < 0 || static_cast<std::size_t>(item) >= data->EventShopItem_Used.size()) return false;
    return data->EventShopItem_Used[static_cast<std::size_t>(item)] != NOT_BOUGHT;
}

void Event_Shop_Icon::Setting() {
    const std::string id = std::to_string(Item_ID);
    if (name_Label) name_Label->text = ui::Localization::get("Event_Shop_Item_Name_" + id);
    if (word_Label) word_Label->text = ui::Localization::get("Event_Shop_Item_Word_" + id);
    if (Price_Label) Price_Label->text = std::to_string(Price);
    engine::set_shown(Not_Today, Bought_Today(Item_ID));
}

void Event_Shop_Icon::update() {
    const auto buff = buff_of(Item_ID);
    // Rows that sell no buff stop here and leave their label untouched.
    if (!buff || !rest_time_Label) return;
    rest_time_Label->text = *buff->time > 0 ? Time_Checker::ShowTime_Label(*buff->time) : std::string();
}

void Event_Shop_Icon::BUY() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    // Asked before the candy, so an item already bought today gives this message even when the
    // candy is short.
    if (Bought_Today(Item_ID)) return warn("Event_Shop_Sold_Today");
    if (!data->EVENT_Candy_Possible(Price)) return warn("Event_Shop_No_Candy");
    // Checked before the candy is taken: a running buff is not sold again.
    if (const auto buff = buff_of(Item_ID); buff && buff_running(*buff)) return warn("Event_Shop_Buff_Running");
    // Has to precede the payment: grant does nothing for an unknown id, and the candy would be
    // gone.
    if (Item_ID < 0 || Item_ID >= ITEMS) return warn("Event_Shop_No_Item");
    data->EVENT_Candy_Change(-Price);
    if (SoundManager* s = SoundManager::me) {
        s->Congretu();
        s->Booster_A();
    }
    grant();
    if (UI_Master::me && UI_Master::me->event_Shop_Panel) UI_Master::me->event_Shop_Panel->Candy_Label_Update();
    // Brings up the sold cover at once if grant marked the item.
    Setting();
}

void Event_Shop_Icon::grant() {
    Now_Data* data = Now_Data::me;
    switch (Item_ID) {
        case COOLTIME_BUFF:
        case MINERAL_CART_BUFF: {
            // Holds a value here because BUY has checked Now_Data and both of these ids have a
            // buff.
            const Buff b = *buff_of(Item_ID);
            *b.time = b.duration;
            Security::SetFloat(b.key, *b.time);
            if (b.running) *b.running = true;
            engine::set_shown(b.sprite, true);
            break;
        }
        case BOX_ITEM_1:
        case BOX_ITEM_2:
            Box_Grant::Give(Item_ID == BOX_ITEM_1 ? BOX_1_KIND : BOX_2_KIND, 1);
            mark_bought();
            break;
        // Sets no daily mark, unlike the other two boxes, so this row can be bought again the same
        // day; the portal parts work likewise.
        case BOX_ITEM_3: Box_Grant::Give(BOX_3_KIND, BOX_3_COUNT); break;
        case P_STONE_ITEM:
            data->P_STONE_Change(P_STONE_AMOUNT);
            mark_bought();
            break;
        case PORTAL_PARTS_ITEM: portal_parts(); break;
        default: break;
    }
}

void Event_Shop_Icon::mark_bought() {
    Now_Data* data = Now_Data::me;
    const auto i = static_cast<std::size_t>(Item_ID);
    // A negative id turns into a huge index in the cast, so this one comparison rejects both ends.
    if (i >= data->EventShopItem_Used.size()) return;
    data->EventShopItem_Used[i] = BOUGHT_TODAY;
    Security::SetInt(SaveKeys::indexed(SaveKeys::EventShopItem_Used, i), BOUGHT_TODAY);
}

void Event_Shop_Icon::portal_parts() {
    Now_Data* data = Now_Data::me;
    if (data->portal_Parts.empty()) return;
    for (int n = 0; n < PORTAL_PARTS_DRAWS; ++n) {
        // Used directly as an index, so the integer range must leave out its upper end.
        const auto c = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(data->portal_Parts.size())));
        auto& counts = data->portal_Parts[c].PORTAL_Parts_count;
        // A colour without parts uses up its draw. When every colour has parts, the five draws
        // give five to ten parts.
        if (counts.empty()) continue;
        const auto p = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(counts.size())));
        counts[p] += 1;
        // With a chance of 25, a roll of 10 adds a second part and a roll of 60 does not.
        if (engine::Random::range(0.0f, DROP_ROLL_MAX) < data->Portal_Parts_Drop_Per) counts[p] += 1;
        Security::SetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, c, p), counts[p]);
    }
}
