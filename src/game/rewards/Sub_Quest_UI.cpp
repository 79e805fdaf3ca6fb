#include "game/rewards/Sub_Quest_UI.h"

#include <optional>
#include <string>
#include <string_view>

#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

namespace {
void show(engine::GameObject* o, bool on) { engine::set_shown(o, on); }
void show(ui::Label* l, bool on) { engine::set_shown(l ? &l->game_object() : nullptr, on); }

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
}  // namespace

void Sub_Quest_UI::Setting(bool NEW_Q) {
    if (Now_Data* d = Now_Data::me) {
        const bool first = Slot == 0;
        Sub_Quest_ID = first ? d->NOW_Subquest_A_ID : d->NOW_Subquest_B_ID;
        Security::SetInt(first ? SaveKeys::NOW_Subquest_A_ID : SaveKeys::NOW_Subquest_B_ID, Sub_Quest_ID);
    }
    if (Sub_Quest_ID == NO_QUEST) {
        game_object().set_active(false);
        return;
    }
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
    if (Goal_Name_label) Goal_Name_label->text = ui::Localization::get("Sub_Quest_Name_" + std::to_string(Sub_Quest_ID));
}
