/*
 * Runs one sub-quest slot: it picks a quest, shows its progress and pays its reward. The quest id
 * lives in Now_Data and is copied to the slot by Setting, which must follow any change of the
 * stored id. Progress is not kept per slot but read from run counters in Now_Data, one for each
 * goal type, so two slots with the same goal would share a counter. Get_Reward closes the loop: it
 * pays, raises CLEAR_QUEST and calls Quest_ID_CHOICE, which stores the next id and restarts
 * through Setting.
 */
#include "game/rewards/Sub_Quest_UI.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/Random.h"
#include "game/data/Arch_DB.h"
#include "game/data/Hellstone_Bonus.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_Grant.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

namespace {
void show(engine::GameObject* o, bool on) { engine::set_shown(o, on); }
void show(ui::Label* l, bool on) { engine::set_shown(l ? &l->game_object() : nullptr, on); }

// Points at the live counter, not a copy, and carries its save key, so Setting can reset both the
// value and the saved text.
struct Counter {
    engine::BigInteger* value;
    std::string_view key;
};

// The run counter a sub-quest goal measures; nothing for goals that are no run counter.
std::optional<Counter> counter_of(Quest_Goal_Type goal) {
    Now_Data* d = Now_Data::me;
    if (!d) return std::nullopt;
    switch (goal) {
        case Quest_Goal_Type::NOW_TAP: return Counter{&d->NOW_TAP, SaveKeys::NOW_TAP};
        case Quest_Goal_Type::NOW_KILL: return Counter{&d->NOW_KILL, SaveKeys::NOW_KILL};
        case Quest_Goal_Type::NOW_BOSSKILL: return Counter{&d->NOW_BOSSKILL, SaveKeys::NOW_BOSSKILL};
        case Quest_Goal_Type::NOW_PLAYTIME: return Counter{&d->NOW_PLAYTIME, SaveKeys::NOW_PLAYTIME};
        case Quest_Goal_Type::NOW_SKILL_USE: return Counter{&d->NOW_SKILL_USE, SaveKeys::NOW_SKILL_USE};
        case Quest_Goal_Type::NOW_FARIY: return Counter{&d->NOW_FARIY, SaveKeys::NOW_FARIY};
        case Quest_Goal_Type::NOW_DROPPORT: return Counter{&d->NOW_DROPPORT, SaveKeys::NOW_DROPPORT};
        default: return std::nullopt;
    }
}

// The quest's row, when the id is one of the table's.
const Arch_Data* row_of(int id) {
    // The negative test comes before the cast, which would turn NO_QUEST (-1) into a huge index.
    // The pointer leads into the table itself.
    const Arch_DB* db = Arch_DB::me;
    if (!db || id < 0 || static_cast<std::size_t>(id) >= db->SUB_arch_DB.size()) return nullptr;
    return &db->SUB_arch_DB[static_cast<std::size_t>(id)];
}
Quest_Goal_Type goal_of(int id) {
    const Arch_Data* row = row_of(id);
    return row ? row->GOAL_TYPE : Quest_Goal_Type::NONE;
}
}  // namespace

// Returns a reference so that Quest_ID_CHOICE can write the new id straight into the save state.
// Now_Data must exist; any slot other than 0 uses the B id.
int& Sub_Quest_UI::stored_id() const {
    return Slot == 0 ? Now_Data::me->NOW_Subquest_A_ID : Now_Data::me->NOW_Subquest_B_ID;
}

bool Sub_Quest_UI::holds_quest() const { return Now_Data::me && stored_id() != NO_QUEST; }

int Sub_Quest_UI::other_slot_id() const {
    return Slot == 0 ? Now_Data::me->NOW_Subquest_B_ID : Now_Data::me->NOW_Subquest_A_ID;
}

void Sub_Quest_UI::Setting(bool NEW_Q) {
    if (Now_Data* d = Now_Data::me) {
        const bool first = Slot == 0;
        Sub_Quest_ID = first ? d->NOW_Subquest_A_ID : d->NOW_Subquest_B_ID;
        Security::SetInt(first ? SaveKeys::NOW_Subquest_A_ID : SaveKeys::NOW_Subquest_B_ID, Sub_Quest_ID);
    }
    // A quest the table does not hold (none yet, or a damaged save) leaves the slot empty.
    const Arch_Data* row = row_of(Sub_Quest_ID);
    if (Sub_Quest_ID == NO_QUEST || !row) {
        game_object().set_active(false);
        return;
    }
    // A target that cannot be parsed becomes 0.
    goal_value = engine::BigInteger::parse_or(row->TARGET_VALUE, 0);
    Sub_Quest_Goal_Type = row->GOAL_TYPE;
    // A new quest starts its counter from zero, whatever the counter held before.
    if (auto c = counter_of(Sub_Quest_Goal_Type)) {
        if (NEW_Q) {
            *c->value = 0;
            Security::SetString(c->key, c->value->to_string());
        }
        now_value = *c->value;
    }
    engine::show_again(&game_object());
    LANG_CHANGE();
    Txt_Update(Sub_Quest_Goal_Type);
}

// Goals other than this slot's are ignored. With a target of 50, a counter at 30 shows "30 / 50"
// and the change button; at 53 the slot's copy is capped to 50 and the claim button replaces it.
// The counter itself keeps 53.
void Sub_Quest_UI::Txt_Update(Quest_Goal_Type target_goal) {
    if (target_goal != Sub_Quest_Goal_Type) return;
    if (auto c = counter_of(target_goal)) now_value = *c->value;
    const bool reached = now_value >= goal_value;
    if (reached) now_value = goal_value;
    show(Clear_BTN, reached);
    show(Change_BTN, !reached);
    show(Goal_Name_label, !reached);
    show(Goal_label, !reached);
    if (Goal_label) Goal_label->text = now_value.to_string() + " / " + goal_value.to_string();
    if (Slider) Slider->set_value(Now_Data::Divide_to_Float(now_value, goal_value));
}

void Sub_Quest_UI::LANG_CHANGE() {
    if (Goal_Name_label) Goal_Name_label->text = ui::Localization::get(NAME_KEY + std::to_string(Sub_Quest_ID));
}

void Sub_Quest_UI::Quest_ID_CHOICE() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    int& id = stored_id();
    // Before the fixed order starts a slot keeps its quest; a slot opened then (the quest-slot
    // package bought early) has none to keep and nothing else would ever give it one, so it draws.
    const bool fixed = d->CLEAR_QUEST < FIXED_BOUND && (d->CLEAR_QUEST >= FIXED_START || id != NO_QUEST);
    if (fixed) {
        if (d->CLEAR_QUEST >= FIXED_START) {
            // CLEAR_QUEST is shared by both slots, so a slot may skip entries: at 3 finished
            // quests the step is 2, giving quest 4 to slot 0 or quest 10 to the other. The last
            // fixed step is 4, at 5 finished.
            const auto step = static_cast<std::size_t>(d->CLEAR_QUEST - FIXED_START);
            id = Slot == 0 ? FIXED_A[step] : FIXED_B[step];
        }
    } else if (const Arch_DB* db = Arch_DB::me; db && static_cast<int>(db->SUB_arch_DB.size()) > RANDOM_FROM) {
        // Never the goal the slot just had, nor the other slot's.
        const Quest_Goal_Type last = goal_of(id);
        const Quest_Goal_Type other = goal_of(other_slot_id());
        const int rows = static_cast<int>(db->SUB_arch_DB.size());
        int drawn = engine::Random::range(RANDOM_FROM, rows);
        // Counting from 1 includes the draw above, so there are at most 100 draws, and the last
        // one stands even if its goal is taken.
        for (int tries = 1; tries < DRAW_ATTEMPTS && (goal_of(drawn) == last || goal_of(drawn) == other); ++tries)
            drawn = engine::Random::range(RANDOM_FROM, rows);
        id = drawn;
    }
    Setting(true);
}

void Sub_Quest_UI::SET_FIRST_QUEST() {
    // Other slots ignore the call; their quests come from Quest_ID_CHOICE.
    if (Slot != 0 || !Now_Data::me) return;
    Now_Data::me->NOW_Subquest_A_ID = FIRST_QUEST;
    Setting(true);
}

void Sub_Quest_UI::Change_Popup_Open() {
    UI_Master* hub = UI_Master::me;
    if (!hub) return;
    // The slot is noted before the popup opens, so the hub already knows which slot asked.
    hub->Change_taret_Subquest_Slot = Slot;
    hub->Popup(hub->Quest_Change_Popup);
}

void Sub_Quest_UI::Get_Reward() {
    Now_Data* d = Now_Data::me;
    const Arch_Data* row = row_of(Sub_Quest_ID);
    if (!d || !row) return;
    // Paid once: the claim stands only while the quest's own counter has reached its target, and
    // the next quest starts its counter from zero.
    const auto c = counter_of(Sub_Quest_Goal_Type);
    // Tests the live counter rather than now_value, which is only as fresh as the last refresh. A
    // goal without a run counter can never be claimed.
    if (!c || *c->value < goal_value) return;
    if (SoundManager::me) SoundManager::me->Congretu();
    const std::string& type = row->REWARD_TYPE;
    const auto value = engine::BigInteger::parse_or(row->REWARD_VALUE, 0);
    const auto message = [&](const char* word, const engine::BigInteger& amount) {
        if (UI_Master::me)
            UI_Master::me->Good_MSG(ui::Localization::format(
                REWARD_FORMAT, {ui::Localization::get(word), amount.to_string(), ui::Localization::get(REWARD_SUFFIX)}));
    };
    if (type == Arch_DB::REWARD_BOX) {
        // For a box reward the value is the box kind, not an amount.
        Box_Grant::Give(value.to_int32(), Box_Open_Panel::BOX_STEP);
    } else if (type == Arch_DB::REWARD_P_STONE) {
        d->P_STONE_Change(Hellstone_Bonus::apply(value));
        message(P_STONE_WORD, value);
    } else if (type == Arch_DB::REWARD_MEDAL) {
        d->MEDAL_Change(value);
        message(MEDAL_WORD, value);
    } else if (type == Arch_DB::REWARD_STAR) {
        d->Arch_Star += value;
        Security::SetString(SaveKeys::Arch_Star, d->Arch_Star.to_string());
        message(STAR_WORD, value);
    }
    // Must come before the next choice, which reads it: the first claim raises it from 0 to 1 and
    // so starts the fixed order at step 0. Left at 0, the slot would keep the quest just paid.
    ++d->CLEAR_QUEST;
    Security::SetInt(SaveKeys::CLEAR_QUEST, d->CLEAR_QUEST);
    Quest_ID_CHOICE();
}
