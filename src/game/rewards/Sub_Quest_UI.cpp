#include "game/rewards/Sub_Quest_UI.h"

#include <string>

#include "game/data/Now_Data.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

namespace {
void show(engine::GameObject* o, bool on) {
    if (o) o->set_active(on);
}
void show(ui::Label* l, bool on) {
    if (l) l->game_object().set_active(on);
}
}  // namespace

void Sub_Quest_UI::Setting(bool NEW_Q) {
    if (Sub_Quest_ID == NO_QUEST) {
        game_object().set_active(false);
        return;
    }
    if (NEW_Q) now_value = 0;
    game_object().set_active(false);
    game_object().set_active(true);
    LANG_CHANGE();
    Txt_Update(Sub_Quest_Goal_Type);
}

void Sub_Quest_UI::Txt_Update(Quest_Goal_Type target_goal) {
    if (target_goal != Sub_Quest_Goal_Type) return;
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
