/*
 * Builds the dungeon map from the progress in Now_Data and fills one shared intro popup for the
 * dungeon that is picked. Setting rebuilds the icons, marker, chapter text and tint; the two intro
 * methods then write the choice to NOW_Selected_Dungeon and set the popup's widgets.
 * PLAY_TO_DUNGEON passes no argument to Fight_Master, so the choice has to be in that field
 * beforehand. Scrolling to the buildings runs apart from this, as a routine that waits for the end
 * of the frame.
 */
#include "game/rewards/Dungeon_Popup.h"

#include <string>

#include "game/battle/Fight_Master.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Map_Icon.h"
#include "game/upgrades/Buidling_Popup.h"
#include "game/upgrades/Building_Icon.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

using engine::set_shown;

namespace {
void set_text(ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void show_label(ui::Label* label, bool on) { set_shown(label ? &label->game_object() : nullptr, on); }
std::string text(const char* key) { return ui::Localization::get(key); }
std::string mode_title(int type) { return ui::Localization::get(Dungeon_Popup::MODE_TITLE_PATTERN + std::to_string(type)); }

// In C++ the remainder keeps the sign of the value, so n is added once more: -1 with n = 4 gives
// -1, then 3. An n of zero gives 0 instead of dividing.
int positive_mod(int value, int n) { return n > 0 ? ((value % n) + n) % n : 0; }
}  // namespace

void Dungeon_Popup::Setting() {
    const Now_Data* data = Now_Data::me;
    set_shown(DUNGEON_Intro_Popup, false);
    if (Building_Intro_Popup) Building_Intro_Popup->game_object().set_active(false);
    for (std::size_t i = 0; i < Map_Icons.size(); ++i) {
        if (!Map_Icons[i]) continue;
        // The position in Map_Icons is the dungeon row, so an empty entry still uses up its number
        // and the icons after it keep their rows.
        Map_Icons[i]->Dungeon_ID = static_cast<int>(i);
        Map_Icons[i]->Setting();
    }
    // The progress comes from the store: a level past the icons leaves the marker where it was.
    if (Alram && data && data->NOW_DUNGEON_LV >= 0 && static_cast<std::size_t>(data->NOW_DUNGEON_LV) < Map_Icons.size() &&
        Map_Icons[static_cast<std::size_t>(data->NOW_DUNGEON_LV)]) {
        Alram->set_parent(&Map_Icons[static_cast<std::size_t>(data->NOW_DUNGEON_LV)]->game_object(), false);
        // Set after the parenting, because a local position is measured from the parent.
        Alram->transform().set_local_position(ALRAM_POSITION);
    }
    if (data)
        set_text(Now_Dungeon_Chapter_label,
                 ui::Localization::format(text(CHAPTER_FORMAT_KEY), {std::to_string(data->NOW_DUNGEON_CHAPTER)}));
    // Has to come before the building icons are set up: SNAP_to_Building drops a request made
    // while this object is inactive.
    UI_Master::Popup_Self(game_object());
    // After the popup is up: a ready building asks the map to scroll to it.
    if (Building_Intro_Popup)
        for (Building_Icon* icon : Building_Intro_Popup->building_Icons)
            if (icon) icon->Setting();
    if (data && !BG_Color.empty()) {
        // With four colours, chapter 1 takes entry 0, chapter 4 entry 3, and chapter 5 wraps to
        // entry 0.
        const int tint = positive_mod(data->NOW_DUNGEON_CHAPTER - TINT_OFFSET, static_cast<int>(BG_Color.size()));
        for (ui::Sprite* bg : Map_BGs)
            if (bg) bg->color = BG_Color[static_cast<std::size_t>(tint)];
    }
}

void Dungeon_Popup::DUNGEON_Intro_Popup_Setting(int ID) {
    Now_Data* data = Now_Data::me;
    const Dungeon_DB* db = Dungeon_DB::me;
    // A bad row returns before anything is written, so the former selection and popup stay as they
    // were.
    if (!data || !db || ID < 0 || static_cast<std::size_t>(ID) >= db->dungeon_DB.size()) return;
    const Dungeon_Data& row = db->dungeon_DB[static_cast<std::size_t>(ID)];
    data->NOW_Selected_Dungeon = ID;
    set_text(Selected_Stage_ID, mode_title(row.Dungeon_TYPE));
    // The popup is reused, so the icon of the row shown before has to go first.
    for (std::size_t i = FIRST_MODE_ICON; i < Dungeon_Type_Icons.size(); ++i) set_shown(Dungeon_Type_Icons[i], false);
    if (row.Dungeon_TYPE != Dungeon_DB::NO_DUNGEON_TYPE && row.Dungeon_TYPE >= 0 &&
        static_cast<std::size_t>(row.Dungeon_TYPE) < Dungeon_Type_Icons.size())
        set_shown(Dungeon_Type_Icons[static_cast<std::size_t>(row.Dungeon_TYPE)], true);

    // Rows below the current level are cleared: at level 7, row 6 lands here and row 7 gets the
    // play button. This branch replaces the mode title and hides the mode icon set just above.
    if (ID < data->NOW_DUNGEON_LV) {
        set_shown(GO_BTN, false);
        set_shown(Already_Clear_BTN, true);
        set_text(Selected_Stage_ID, text(CLEARED_TITLE_KEY));
        set_text(Selected_Stage_Explain, text(CLEARED_EXPLAIN_KEY));
        show_label(Selected_Stage_Explain, true);
        for (std::size_t i = FIRST_MODE_ICON; i < Dungeon_Type_Icons.size(); ++i) set_shown(Dungeon_Type_Icons[i], false);
        set_shown(REWARD_GOURP, false);
    } else {
        set_shown(GO_BTN, true);
        set_shown(Already_Clear_BTN, false);
        show_label(Selected_Stage_Explain, false);
        set_shown(REWARD_GOURP, true);
        Target_Builing_ID = row.Building_TYPE;
        const Sprite_DB* sprites = Sprite_DB::me;
        if (Reward_Building && sprites && Target_Builing_ID >= 0 &&
            static_cast<std::size_t>(Target_Builing_ID) < sprites->Map_Icon.size())
            Reward_Building->sprite_name = sprites->Map_Icon[static_cast<std::size_t>(Target_Builing_ID)];
    }
    engine::show_again(DUNGEON_Intro_Popup);
    if (Building_Intro_Popup) Building_Intro_Popup->game_object().set_active(false);
}

// Reads no dungeon row and compares no progress, so it offers the play button whatever the level.
void Dungeon_Popup::DUNGEON_Intro_P_Stone() {
    if (Now_Data::me) Now_Data::me->NOW_Selected_Dungeon = Dungeon_DB::P_STONE_DUNGEON;
    set_text(Selected_Stage_ID, mode_title(P_STONE_TYPE));
    for (std::size_t i = FIRST_MODE_ICON; i < Dungeon_Type_Icons.size(); ++i) set_shown(Dungeon_Type_Icons[i], false);
    if (static_cast<std::size_t>(P_STONE_TYPE) < Dungeon_Type_Icons.size())
        set_shown(Dungeon_Type_Icons[static_cast<std::size_t>(P_STONE_TYPE)], true);
    // A cleared row viewed earlier leaves the play button hidden and the cleared button up, so
    // both are set again here.
    set_shown(GO_BTN, true);
    set_shown(Already_Clear_BTN, false);
    set_shown(REWARD_GOURP, false);
    engine::show_again(DUNGEON_Intro_Popup);
    if (Building_Intro_Popup) Building_Intro_Popup->game_object().set_active(false);
    set_text(Selected_Stage_Explain, text(P_STONE_EXPLAIN_KEY));
    show_label(Selected_Stage_Explain, true);
}

void Dungeon_Popup::PLAY_TO_DUNGEON() {
    // Opened while the battle stood still, the map is not on the stack: it would stay up over the run.
    UI_Master::Close_Self(game_object());
    if (Fight_Master::me) Fight_Master::me->PLAY_TO_Dungeon_Setting();
}

void Dungeon_Popup::Already_Gone() {
    if (UI_Master::me) UI_Master::me->Warning(text(ALREADY_CLEAR_KEY));
}

void Dungeon_Popup::SNAP_to_Building() {
    // A closed map has nothing to scroll; it snaps when it opens and finds the building ready.
    if (game_object().active_in_hierarchy()) start_routine(Snap());
}

// Several ready buildings can each start this routine in one frame; they all spring to the same
// fixed area, so the repeats agree.
engine::Routine Dungeon_Popup::Snap() {
    co_await engine::end_of_frame();
    MinimapSnap();
}

void Dungeon_Popup::MinimapSnap() {
    offset_B = BUILDING_AREA;
    if (Menu_Panel) Menu_Panel->spring_to(offset_B, SNAP_STRENGTH);
}
