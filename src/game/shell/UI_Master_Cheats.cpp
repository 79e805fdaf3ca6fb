// The screen hub's developer shortcuts: currencies, stages, levels and the upgrade screens pressed
// automatically, for trying the game out. The scene binds them to buttons only in a developer build.
#include <algorithm>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
// Grants currencies, levels and stages straight on the shared Now_Data and Fight_Master objects,
// and works the upgrade screens by pressing their own buttons. Currencies go through the Change
// methods, while owned items, parts and levels are written into the data fields directly. The
// stage shortcuts raise LV first and then call restart_stage, because the restarted battle takes
// its level from there. The automatic upgrades open a panel and keep pressing as long as its
// button shows the affordable picture.
BigInteger ten_to(int digits) {
    BigInteger n(1);
    for (int i = 0; i < digits; ++i) n = n * 10;
    return n;
}

// The picture's name is the whole test, so the callers depend on the panel having painted its
// buttons for the current gold. A missing sprite counts as not affordable, so that button is not
// pressed.
bool affordable(const ui::Sprite* sprite, const char* name) { return sprite && sprite->sprite_name == name; }
}  // namespace

void UI_Master::ALL_CHEAT() {
    // Comes before the data check, so the tutorial is hidden even when there is no Now_Data to pay
    // into.
    if (Tutorial_Manager::me) Tutorial_Manager::me->game_object().set_active(false);
    Now_Data* data = Now_Data::me;
    if (!data) return;
    // 10 to the power of 30 is far past a 64-bit integer (about 9.2 times 10 to the 18), so the
    // amount is built by multiplying a BigInteger.
    data->GoldChange(ten_to(CHEAT_ALL_GOLD_DIGITS));
    data->CRYSTAL_Change(BigInteger(CHEAT_ALL_AMOUNT));
    data->MEDAL_Change(BigInteger(CHEAT_ALL_AMOUNT));
    data->P_STONE_Change(BigInteger(CHEAT_ALL_AMOUNT));
}

void UI_Master::GOLD_B() {
    if (Now_Data::me) Now_Data::me->GoldChange(BigInteger(CHEAT_GOLD));
}

void UI_Master::GOLD_C() {
    if (Now_Data::me) Now_Data::me->CRYSTAL_Change(BigInteger(CHEAT_CRYSTAL));
}

void UI_Master::GOLD_D() {
    if (Now_Data::me) Now_Data::me->MEDAL_Change(BigInteger(CHEAT_MEDAL));
}

void UI_Master::GOLD_E() {
    if (Now_Data::me) Now_Data::me->P_STONE_Change(BigInteger(CHEAT_P_STONE));
}

void UI_Master::BAZUKA() {
    // Sets the mark instead of adding to it, so pressing again changes nothing.
    if (Now_Data::me) std::fill(Now_Data::me->Bazuka_Possible.begin(), Now_Data::me->Bazuka_Possible.end(), CHEAT_BAZUKA_OWNED);
}

void UI_Master::MISILE_PARTS() {
    if (Now_Data::me)
        for (int& parts : Now_Data::me->Misile_Parts) parts += CHEAT_PARTS;
}

void UI_Master::UNIT_LVUP() {
    if (Now_Data::me)
        for (int& lv : Now_Data::me->Now_Unit_LV) lv += CHEAT_UNIT_LEVELS;
}

void UI_Master::MIS_LVUP() {
    if (!Now_Data::me) return;
    Now_Data::me->LV_Misile += CHEAT_MISSILE_LEVELS;
    // Runs after the level is raised, so the battle is set up from the new value.
    if (Fight_Master::me) Fight_Master::me->All_setting();
}

void UI_Master::restart_stage() {
    Fight_Master* fm = Fight_Master::me;
    if (!fm) return;
    fm->Stage_Close();
    // Only the first background is switched on here; the empty test keeps index 0 valid.
    if (!fm->stage_Background.empty()) engine::set_shown(fm->stage_Background[0], true);
    fm->REAL_START(true);
}

void UI_Master::STAGE() {
    if (!Now_Data::me) return;
    // Ten levels in one jump with a single restart and no gold, whereas STAGE_TEN pays and
    // restarts for each level.
    Now_Data::me->LV += CHEAT_STAGE_LEVELS;
    restart_stage();
}

void UI_Master::STAGE_ONE() {
    Now_Data* data = Now_Data::me;
    if (!data) return;
    data->LV += CHEAT_STAGE_STEP;
    // Paid at the new level, as its kills would have paid.
    if (Fight_Master::me && Fight_Master::me->BOSS_FIGHT) {
        // BOSS_FIGHT is read before restart_stage, so it still describes the stage being skipped.
        // The general and the boss bonus are added together before the kill's gold is worked out.
        data->GoldChange(Enemy::Kill_Gold(CHEAT_BOSS_ID, true, data->GOLD_BONUS_PER_ALL + data->GOLD_BONUS_PER_BOSS));
    } else {
        data->GoldChange(Enemy::Kill_Gold(CHEAT_PORTAL_ID, false, data->GOLD_BONUS_PER_PORTAL + data->GOLD_BONUS_PER_ALL));
        // The gold of one normal kill is worked out once and multiplied by 10, on top of the
        // single portal kill above.
        data->GoldChange(Enemy::Kill_Gold(CHEAT_NORMAL_ID, false, data->GOLD_BONUS_PER_NORMAL + data->GOLD_BONUS_PER_ALL) *
                         CHEAT_NORMAL_KILLS);
    }
    restart_stage();
    // Set after the restart, so it replaces whatever state REAL_START left.
    if (Fight_Master::me) Fight_Master::me->GS = GS_RUNNING;
}

void UI_Master::STAGE_TEN() {
    // From LV 5 the ten runs pay at levels 6 to 15.
    for (int i = 0; i < CHEAT_STAGE_RUN; ++i) STAGE_ONE();
}

void UI_Master::AUTO_UPGRADE() {
    Open_Marins_Popup();
    if (!unit_Explain_panel) return;
    // Rows are walked from last to first, so the later ones have first call on the gold. A row
    // gets at most one press per pass, hence at most ten in all.
    for (int pass = 0; pass < CHEAT_UNIT_PASSES; ++pass)
        for (auto row = unit_Explain_panel->unit_upgrade_BTNs.rbegin(); row != unit_Explain_panel->unit_upgrade_BTNs.rend(); ++row)
            if (*row && (*row)->game_object().active_in_hierarchy() &&
                affordable((*row)->Upgrade_sprite, Unit_Upgrade_BTN::UPGRADE_AFFORDABLE))
                (*row)->Upgrade_One();
}

void UI_Master::AUTO_MISSILE_UPGRADE() {
    Open_Misile_Popup();
    if (Misile_Upgrade_Popup) {
        // Each press repaints the button, so the loop ends once the next level is too dear.
        while (affordable(Misile_Upgrade_Popup->Misile_Upgrade_Sprite, Misile_Popup::UPGRADE_AFFORDABLE)) {
            // Remembered to tell whether the press bought a level. Without Now_Data it reads 0 and
            // the loop stops after one press.
            const int lv = Now_Data::me ? Now_Data::me->LV_Misile : 0;
            Misile_Upgrade_Popup->Misile_Upgrade();
            // A press that bought nothing would repeat forever.
            if (!Now_Data::me || Now_Data::me->LV_Misile == lv) break;
        }
    }
    Close_Popup();
}
