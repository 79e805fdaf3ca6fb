/*
 * Takes a snapshot of the bonus values for the growth curves: fields come from the save state, and
 * one active flag per unit from the battle. The two sources are tested separately, so either may
 * be absent while the other is still copied. The vectors are copied as well, so later changes to
 * the save state show only after another call.
 */
#include "game/data/Curve_Bonuses.h"

#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"

// The one place that copies the save state's and the battle's fields for the curves; without a
// save state or a battle everything reads neutral.
Curve_Bonuses Curve_Bonuses::current() {
    Curve_Bonuses b;
    if (const Now_Data* n = Now_Data::me) {
        // Assigning fills the optional even when the level is 0, which keeps level 0 distinct from
        // having no save state.
        b.LV_Misile = n->LV_Misile;
        b.Now_Unit_LV = n->Now_Unit_LV;
        b.Now_Unit_Tier = n->Now_Unit_Tier;
        b.Unit_DMG_PER = n->Unit_DMG_PER;
        b.MISSILE_DMG_PER = n->MISSILE_DMG_PER;
        b.MISSILE_DMG_PER_FINAL = n->MISSILE_DMG_PER_FINAL;
        b.MISSILE_DMG_PER_BY_UNIT = n->MISSILE_DMG_PER_BY_UNIT;
        b.ATTACK_PER_Star_Count = n->ATTACK_PER_Star_Count;
        b.ATTACK_PER_Artifact_Count = n->ATTACK_PER_Artifact_Count;
        b.ATTACK_PER_Missile_Count = n->ATTACK_PER_Missile_Count;
        b.Archive_COUNT = n->Archive_COUNT;
        b.Artifact_COUNT = n->Artifact_COUNT;
        b.Missile_COUNT = n->Missile_COUNT;
        b.Bazuka_Compo_Bonus = n->Bazuka_Compo_Bonus;
        b.Bazuka_Compo_count = n->Bazuka_Compo_count;
        b.DMG_PLUS_PER_ALL_TARGET = n->DMG_PLUS_PER_ALL_TARGET;
        b.DMG_PLUS_PER_ALL = n->DMG_PLUS_PER_ALL;
        b.DMG_PER_ARTIFACT_FINAL = n->DMG_PER_ARTIFACT_FINAL;
        b.HUMAN_ATTACK_PER = n->HUMAN_ATTACK_PER;
        b.Mechanin_ATTACK_PER = n->Mechanin_ATTACK_PER;
        b.Air_ATTACK_PER = n->Air_ATTACK_PER;
        b.All_UNIT_ATTACK_PER = n->All_UNIT_ATTACK_PER;
        b.HUMAN_UPGRADE_DISCOUNT = n->HUMAN_UPGRADE_DISCOUNT;
        b.Mechanin_UPGRADE_DISCOUNT = n->Mechanin_UPGRADE_DISCOUNT;
        b.Air_UPGRADE_DISCOUNT = n->Air_UPGRADE_DISCOUNT;
        b.Price_Discount_Unit = n->Price_Discount_Unit;
        b.Price_Discount_Misile = n->Price_Discount_Misile;
    }
    // An empty unit slot still pushes false, so each flag keeps the index of its unit; without a
    // battle the list stays empty.
    if (const Fight_Master* fm = Fight_Master::me)
        for (const Character* u : fm->Units) b.Units_Active.push_back(u && u->game_object().active_in_hierarchy());
    return b;
}
