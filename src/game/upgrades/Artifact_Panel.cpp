/*
 * Runs the two artifact tabs and the paid draw of a new normal artifact. Setting rebuilds the
 * owned lists from the saved levels, and the rows and the price are then worked out from those
 * lists. Get_Artifact charges, grants and saves in one call, fills the hidden result popup and
 * starts Getting_Action, which plays the animation and opens the popup. GET_ING covers that whole
 * time and refuses a second draw until the routine ends or the panel is hidden.
 */
#include "game/upgrades/Artifact_Panel.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>

#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Artifact_Upgrde_BTN.h"
#include "game/upgrades/Artifact_Upgrde_BTN_Diablo.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;
using ui::Localization;

namespace {
SoundManager* sound() { return SoundManager::me; }

std::size_t normal_count() { return Artifact_DB::me ? Artifact_DB::me->artifact_DB.size() : 0; }

// An id outside the picture list gives an empty name instead of a read past its end.
std::string artifact_picture(int id) {
    const Sprite_DB* s = Sprite_DB::me;
    return s && id >= 0 && static_cast<std::size_t>(id) < s->Artifact_Sprite.size() ? s->Artifact_Sprite[static_cast<std::size_t>(id)]
                                                                                      : std::string();
}

// Row i of a list shows artifact ids[i]; the rows past the ids are hidden.
template <class Row>
void show_rows(const std::vector<Row*>& rows, const std::vector<int>& ids, bool OPEN) {
    // Owned artifacts beyond the number of rows are not shown, so a list needs as many rows as
    // there are artifacts. A null row still uses up its place, and the id at that index is
    // skipped.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i];
        if (!row) continue;
        const bool used = i < ids.size();
        if (used) {
            row->Artifact_ID = ids[i];
            row->Setting(OPEN);
        }
        row->game_object().set_active(used);
    }
}

// The owned entries of a level list, ascending.
std::vector<int> owned(const std::vector<int>& levels, std::size_t limit) {
    // Levels 0, 2, 0, 1 give the indices 1 and 3. The limit keeps out saved entries that have no
    // row in the table.
    std::vector<int> out;
    for (std::size_t i = 0; i < levels.size() && i < limit; ++i)
        if (levels[i] > 0) out.push_back(static_cast<int>(i));
    return out;
}
}  // namespace

// ---- set-up ----------------------------------------------------------------------------------

void Artifact_Panel::Setting() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    const std::size_t diablo_rows = Artifact_DB::me ? Artifact_DB::me->diablo_artifact_DB.size() : 0;
    // Both lists are rebuilt before anything below reads them: the empty notices, the draw button,
    // Set_BTNs and Price_Count all depend on them.
    data->Artifact_Possesion = owned(data->Now_Artifact_LV, normal_count());
    SHOW_things_diablo = owned(data->Diablo_Artifact_LV, diablo_rows);

    // Any category other than NORMAL_TAB shows the Diablo list.
    const bool normal = Selected_Category == NORMAL_TAB;
    engine::set_shown(Normal_Artifact_Scroll, normal);
    engine::set_shown(Diablo_Artifact_Scroll, !normal);
    engine::set_shown(NO_Artifact, data->Artifact_Possesion.empty());
    engine::set_shown(NO_Diablo_Artifact, SHOW_things_diablo.empty());
    engine::set_shown(Get_Artifact_BTN, data->Artifact_Possesion.size() < normal_count());

    // Parts are summed over all Diablo artifacts, so 30 found leaves 80 - 30 = 50 in the label.
    const int found = std::accumulate(data->Diablo_Artifact_Parts_count.begin(), data->Diablo_Artifact_Parts_count.end(), 0);
    if (Diablo_remain_Label)
        Diablo_remain_Label->text = Localization::get(DIABLO_HEAD_KEY) + Localization::format(COUNT_FORMAT, {std::to_string(found)}) +
                                    Localization::get(DIABLO_MIDDLE_KEY) +
                                    Localization::format(COUNT_FORMAT, {std::to_string(DIABLO_TOTAL_PARTS - found)}) +
                                    Localization::get(DIABLO_TAIL_KEY);
    engine::show_again(Highlight_EF);
    Set_BTNs(true);

    // This also hides a popup that a caller has just filled, which is why a draw opens its popup
    // later, from the routine.
    engine::set_shown(Get_Artifact_popup, false);
    Price_Count();
    station_at_rest();
    engine::set_shown(ING_BG, false);
}

void Artifact_Panel::station_at_rest() {
    engine::set_shown(Gas_station_Icon, true);
    engine::set_shown(Gas_station_Open_Icon, false);
    if (Final_sprite) Final_sprite->game_object().set_active(false);
}

void Artifact_Panel::Price_Count() {
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    // With every artifact owned there is no draw to price; the last entry stands in.
    const auto& table = Artifact_DB::GET_ARTIFACT_PRICE;
    // The owned count is the index of the next price: with 5 owned, the sixth entry applies.
    // Taking the minimum keeps the index inside the table, which must not be empty.
    const std::size_t at = std::min(data->Artifact_Possesion.size(), table.size() - 1);
    Get_Artifact_Price = BigInteger(table[at]) * BigInteger(LV_BASE);
    if (Get_Artifact_Price_label) Get_Artifact_Price_label->text = Now_Data::INT_to_ABC(Get_Artifact_Price);
    const bool affordable = data->CRYSTAL_Possible(Get_Artifact_Price);
    if (Artifact_Get_BTN_sprite) Artifact_Get_BTN_sprite->sprite_name = affordable ? AFFORDABLE_SPRITE : UNAFFORDABLE_SPRITE;
    if (UI_Master::me) engine::set_shown(UI_Master::me->Artifact_Alram, affordable);
}

void Artifact_Panel::Set_BTNs(bool OPEN) {
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    show_rows(artifact_Upgrde_BTNs, data->Artifact_Possesion, OPEN);
    show_rows(artifact_Upgrde_BTNs_Diablo, SHOW_things_diablo, OPEN);
}

void Artifact_Panel::Tap_Artifact() {
    if (sound()) sound()->Click();
    // The tab is chosen before Setting, which decides from it which list to show.
    Selected_Category = NORMAL_TAB;
    Setting();
}

void Artifact_Panel::Tap_Diablor_Artifact() {
    if (sound()) sound()->Click();
    Selected_Category = DIABLO_TAB;
    Setting();
}

// ---- the draw --------------------------------------------------------------------------------

int Artifact_Panel::draw_index() const {
    // Now_Data::me is used unchecked here, so the caller has to test it first, as Get_Artifact
    // does.
    const auto& levels = Now_Data::me->Now_Artifact_LV;
    const int n = static_cast<int>(std::min(levels.size(), normal_count()));
    for (int attempt = 0; attempt < DRAW_ATTEMPTS; ++attempt) {
        const int i = engine::Random::range(0, n);
        if (levels[static_cast<std::size_t>(i)] == 0) return i;
    }
    // After the random picks have all hit owned artifacts, the scan makes sure that a draw still
    // succeeds while one is unowned. It takes the lowest such index, and -1 means that all are
    // owned.
    for (int i = 0; i < n; ++i)
        if (levels[static_cast<std::size_t>(i)] == 0) return i;
    return -1;
}

void Artifact_Panel::Get_Artifact() {
    station_at_rest();
    UI_Master* ui = UI_Master::me;
    Now_Data* data = Now_Data::me;
    if (!data) return;
    if (GET_ING) {
        if (ui) ui->Warning(Localization::get(DRAWING_KEY));
        return;
    }
    // Priced afresh: the crystal or the owned count may have moved since the panel was drawn.
    Price_Count();
    if (!data->CRYSTAL_Possible(Get_Artifact_Price)) {
        if (ui) ui->Warning(Localization::get(Artifact_Upgrde_BTN::NOT_ENOUGH_KEY));
        return;
    }
    // The button hides once every artifact is owned; a press that still arrives buys nothing.
    const int chosen = draw_index();
    if (chosen < 0) return;

    GET_ING = true;
    engine::set_shown(ING_BG, true);
    // The charge waits until an artifact has been chosen, so none of the refusals above costs
    // crystal.
    data->CRYSTAL_Change(-Get_Artifact_Price);
    Artifact_ID = chosen;
    const auto at = static_cast<std::size_t>(chosen);
    // draw_index returns only entries at level 0, so this makes the level 1.
    data->Now_Artifact_LV[at] += 1;
    Security::SetInt(SaveKeys::indexed(SaveKeys::Now_Artifact_LV, at), data->Now_Artifact_LV[at]);
    // Counted again from the whole level list, not limited to the table as Artifact_Possesion is.
    // It has to be stored before the goal check on the next line, which is about this count.
    data->Artifact_COUNT = static_cast<int>(owned(data->Now_Artifact_LV, data->Now_Artifact_LV.size()).size());
    data->Check_Possible(Quest_Goal_Type::ARTIFACT_COUNT);

    // The popup's content is set while it is still hidden, from the level just raised.
    if (Get_Artifact_sprite) Get_Artifact_sprite->sprite_name = artifact_picture(chosen);
    if (Get_Artifact_Name_label) Get_Artifact_Name_label->text = Artifact_Upgrde_BTN::Name(chosen);
    if (Get_Artifact_Word_label) {
        const int L = data->Now_Artifact_LV[at];
        Get_Artifact_Word_label->text = Artifact_Upgrde_BTN::Buff_Line(chosen, true, L, true) +
                                        Artifact_Upgrde_BTN::Buff_Line(chosen, false, L, true);
    }
    // Moves to the normal tab and rebuilds its list, so the new artifact has its row and the next
    // price is shown while the animation plays.
    Tap_Artifact();
    // Tap_Artifact's set-up puts the station at rest and the backdrop away; the draw runs on.
    engine::set_shown(ING_BG, true);
    start_routine(Getting_Action());
    if (Fight_Master::me) Fight_Master::me->All_setting();
}

engine::Routine Artifact_Panel::Getting_Action() {
    for (std::size_t i = 0; i < Gas_Icon.size(); ++i) {
        if (sound()) sound()->Click();
        engine::show_again(Gas_Icon[i]);
        // The pauses run 0.3, 0.26, 0.22 and so on, reaching 0.02 at the eighth icon. Without the
        // lower bound the ninth would come out negative.
        const float pause = std::max(ICON_SHORTEST, ICON_START_DELAY - ICON_STEP * static_cast<float>(i));
        co_await engine::wait_seconds(pause);
    }
    co_await engine::wait_seconds(AFTER_ICONS_WAIT);
    if (Gas_station_Icon)
        world().tweens().shake_position(Gas_station_Icon->transform(), SHAKE_TIME, {SHAKE_STRENGTH, SHAKE_STRENGTH, 0},
                                        SHAKE_VIBRATO, SHAKE_RANDOMNESS, false);
    // Waits 0.6 + 0.2 = 0.8 seconds, so the shake has run its time before the station opens.
    co_await engine::wait_seconds(SHAKE_TIME + AFTER_SHAKE_WAIT);

    if (Gas_station_Icon) {
        // The tween is ended before the position is put back; the other way round it could still
        // move the station off its place.
        world().tweens().kill(&Gas_station_Icon->transform());
        Gas_station_Icon->transform().set_local_position(STATION_POSITION);
    }
    if (sound()) sound()->Boom();
    engine::set_shown(Gas_station_Icon, false);
    engine::set_shown(Gas_station_Open_Icon, true);
    if (Final_sprite) {
        // Artifact_ID was set by Get_Artifact before the routine started, and must stay unchanged
        // until this point.
        Final_sprite->sprite = artifact_picture(Artifact_ID);
        Final_sprite->game_object().set_active(true);
    }
    co_await engine::wait_seconds(OPEN_WAIT);

    if (Final_sprite) Final_sprite->game_object().set_active(false);
    if (sound()) sound()->Congretu();
    // The popup opens only now that the animation is over; the flag is cleared after it, which
    // allows the next draw.
    if (UI_Master::me) UI_Master::me->Popup(Get_Artifact_popup);
    GET_ING = false;
    engine::set_shown(ING_BG, false);
}

void Artifact_Panel::on_disable() {
    // Hiding the panel stops the draw's animation, which is what ends a draw; the draw itself
    // was paid and granted when it began. Left set, the flag would refuse every later draw.
    GET_ING = false;
}

void Artifact_Panel::Close_Popup() {
    if (Get_Artifact_popup) UI_Master::Close_Self(*Get_Artifact_popup);
    engine::set_shown(Gas_station_Icon, true);
    engine::set_shown(Gas_station_Open_Icon, false);
    // The full set-up also puts Final_sprite away and redraws the lists, the price and the badge
    // from the current save state.
    Setting();
}
