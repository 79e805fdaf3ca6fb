// The drop-port reset of the dungeon screen: its ask popup with the gain, the reset itself and
// its paid variant, which pays the gain for uranium and keeps the run's progress.
//
// The reset writes every key it changes inside the one call, so they all land in the same frame's
// commit of the store: a kill during a drop port leaves the old game or the reset one, never a mix.
#include <algorithm>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Constants.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/data/Unit_DB.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {
void show_amount(ui::Label* label, const BigInteger& amount) {
    if (label) label->text = Now_Data::INT_to_ABC(amount);
}

void store_indexed(std::string_view key, const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) Security::SetInt(SaveKeys::indexed(key, i), values[i]);
}
}  // namespace

int Dungeon_Popup::D_value(int /*STAGE*/) const {
    const int LV = Now_Data::me ? Now_Data::me->LV : 0;
    return std::max(LV - GAS_CURVE_OFFSET, 0) * GAS_COMBINE;
}

void Dungeon_Popup::DropPort_Check() {
    UI_Master* hub = UI_Master::me;
    const Now_Data* data = Now_Data::me;
    if (hub && data && data->ALL_DROPPORT <= TUTORIAL_DROPPORTS && Tutorial_Manager::me &&
        Tutorial_Manager::me->Drop_port_Tuto) {
        hub->Popup(Tutorial_Manager::me->Drop_port_Tuto);
        return;
    }
    OPEN_DropPort_ASK_Popup();
}

void Dungeon_Popup::OPEN_DropPort_ASK_Popup() {
    if (SoundManager::me) SoundManager::me->Click();
    UI_Master* hub = UI_Master::me;
    const Now_Data* data = Now_Data::me;
    if (!hub || !data) return;
    if (data->LV <= Misile_Popup::DROP_PORT_LV) {
        hub->Warning(ui::Localization::get(LEVEL_LOW_KEY));
        return;
    }
    hub->Popup(DropPort_ASK_Popup);

    const int LV = data->LV;
    const int levels = std::max(LV - GAS_FIRST_OFFSET, 0) + D_value(LV) + LV / GAS_LEVEL_STEP;
    BigInteger curve;
    if (Unit_DB::me && !Unit_DB::me->smooth_ONE_table.empty()) {
        const auto& table = Unit_DB::me->smooth_ONE_table;
        const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(LV - GAS_CURVE_OFFSET, 0)),
                                              table.size() - 1);
        curve = BigInteger::parse_or(table[at], BigInteger(0)) * GAS_CURVE / PERCENT_BASE;
    }
    Gas_by_Stage = BigInteger(levels) + curve;

    Gas_by_Unit = BigInteger(GAS_UNIT_START);
    for (int unit_lv : data->Now_Unit_LV) Gas_by_Unit += BigInteger(std::max(unit_lv, 0) / GAS_UNIT_STEP);

    const auto owned = static_cast<float>(data->Artifact_Possesion.size());
    const auto bonus = static_cast<long long>(data->CRYSTAL_BONUS_PER + owned);
    Gas_by_Artifact = (Gas_by_Stage + Gas_by_Unit) * BigInteger(std::max(bonus, 0LL)) / PERCENT_BASE;
    Total_Get_Gas = Gas_by_Stage + Gas_by_Unit + Gas_by_Artifact;

    show_amount(label_Gas_by_Stage, Gas_by_Stage);
    show_amount(label_Gas_by_Unit, Gas_by_Unit);
    show_amount(label_Gas_by_Artifact, Gas_by_Artifact);
    show_amount(label_Total_Get_Gas, Total_Get_Gas);
    Price_Double = PRICE_DOUBLE;
    if (Price_Double_Label)
        Price_Double_Label->text =
            ui::Localization::format(ui::Localization::get(PRICE_FORMAT_KEY), {std::to_string(Price_Double)});
}

void Dungeon_Popup::USE_Drop_Port() {
    auto* fm = Fight_Master::me;
    UI_Master* hub = UI_Master::me;
    Now_Data* data = Now_Data::me;
    if (fm) {
        // The running speed: a stilled clock would outlast the reset whenever the battle stood
        // still at the press (a lost stage restarting), as no drop-port restart starts then.
        fm->Game_Speed = UI_Master::PLAYING_GAME_SPEED;
        fm->CameraShake_LongLong();
    }
    close_ask();
    if (data) {
        data->CRYSTAL_Change(Total_Get_Gas);
        if (hub) engine::set_shown(hub->Artifact_Alram, true);
        reset_run_progress();
    }
    // The skill buttons read the reset skill levels again.
    if (hub)
        for (Skill_Use_BTN* button : hub->skill_Use_BTNs)
            if (button) button->Setting();
    if (data) {
        data->DIABLO_LAPTIME = DIABLO_LAPTIME_RESET;
        Security::SetFloat(SaveKeys::DIABLO_LAPTIME, data->DIABLO_LAPTIME);
        data->NOW_DROPPORT += 1;
        data->ALL_DROPPORT += 1;
        Security::SetString(SaveKeys::NOW_DROPPORT, data->NOW_DROPPORT.to_string());
        Security::SetString(SaveKeys::ALL_DROPPORT, data->ALL_DROPPORT.to_string());
        data->Check_Possible(Quest_Goal_Type::ALL_DROPPORT);
        if (hub) {
            const auto slots = std::min<std::size_t>(static_cast<std::size_t>(std::max(data->sub_quest_count, 0)),
                                                     hub->sub_quest_ui.size());
            for (std::size_t i = 0; i < slots; ++i)
                if (hub->sub_quest_ui[i]) hub->sub_quest_ui[i]->Txt_Update(Quest_Goal_Type::NOW_DROPPORT);
        }
    }
    restart_after_drop_port();
    store_milestone();
}

// What a drop port takes back: the level down to the kept share, the gold, and every missile,
// skill, unit and bazooka-part level; each stored as it changes.
void Dungeon_Popup::reset_run_progress() {
    Now_Data& d = *Now_Data::me;
    const int kept = static_cast<int>(static_cast<float>(d.LV) * std::max(d.BUHAL_SAVE_LV, 0.0f) /
                                      static_cast<float>(PERCENT_BASE * Stage_Levels::LEVELS_PER_STAGE));
    d.LV = Stage_Levels::START_LV + kept * Stage_Levels::LEVELS_PER_STAGE;
    Security::SetInt(SaveKeys::LV, d.LV);
    d.GoldChange(-(d.GOLD - d.PASWORD_KI_A));
    d.LV_Misile = Now_Data::START_LV_MISILE;
    Security::SetInt(SaveKeys::LV_Misile, d.LV_Misile);
    std::fill(d.Active_Skill_LV.begin(), d.Active_Skill_LV.end(), Now_Data::LOCKED_LEVEL);
    store_indexed(SaveKeys::Active_Skill_LV, d.Active_Skill_LV);
    std::fill(d.Now_Unit_LV.begin(), d.Now_Unit_LV.end(), Now_Data::LOCKED_LEVEL);
    store_indexed(SaveKeys::Now_Unit_LV, d.Now_Unit_LV);
    std::fill(d.Bazuka_Parts.begin(), d.Bazuka_Parts.end(), BAZUKA_PARTS_START);
    store_indexed(SaveKeys::Bazuka_Parts, d.Bazuka_Parts);
}

void Dungeon_Popup::store_milestone() {
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    const int stored = Security::GetInt(SaveKeys::DROPPORT_MILESTONE, MILESTONE_NONE);
    int next = stored;
    if (data->ALL_DROPPORT >= MILESTONE_SECOND)
        next = MILESTONE_SECOND_REACHED;
    else if (data->ALL_DROPPORT >= MILESTONE_FIRST && stored < MILESTONE_FIRST_REACHED)
        next = MILESTONE_FIRST_REACHED;
    if (next != stored) Security::SetInt(SaveKeys::DROPPORT_MILESTONE, next);
}

void Dungeon_Popup::USE_Drop_Port_URANUM() {
    Now_Data* data = Now_Data::me;
    auto* hub = UI_Master::me;
    if (!data || !hub) return;
    if (!data->MEDAL_Possible(Price_Double)) {
        hub->Open_Uranium_Popup();
        return;
    }
    data->MEDAL_Change(-BigInteger(Price_Double));
    data->CRYSTAL_Change(Total_Get_Gas);
    hub->Good_MSG(ui::Localization::get(URANIUM_DONE_KEY));
    close_ask();
    restart_after_drop_port();
    data->DIABLO_LAPTIME = DIABLO_LAPTIME_RESET;
    Security::SetFloat(SaveKeys::DIABLO_LAPTIME, data->DIABLO_LAPTIME);
}

void Dungeon_Popup::close_ask() {
    // Asked while the battle stood still (a lost stage restarting), the ask popup is not on the
    // stack: closing the top would close the panel beneath and leave the ask up for a second
    // drop port at once.
    if (DropPort_ASK_Popup) UI_Master::Close_Self(*DropPort_ASK_Popup);
}

void Dungeon_Popup::restart_after_drop_port() {
    // The artifact screen opens after the first drop port.
    if (Tutorial_Manager::me) engine::set_shown(Tutorial_Manager::me->Artifact_LOCK, false);
    if (auto* fm = Fight_Master::me) {
        fm->Dropport_Animation_DO();
        fm->BOSS_FIGHT = false;
    }
    if (Now_Data::me) Now_Data::me->BOSS_Failed = false;
}
