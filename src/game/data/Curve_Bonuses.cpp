#include "game/data/Curve_Bonuses.h"

#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"

// Copies what the curves read from the save state and the battle director, whichever of them
// exists; a missing one leaves its values neutral.
Curve_Bonuses Curve_Bonuses::current() {
    Curve_Bonuses b;
    if (const Now_Data* d = Now_Data::me) {
        b.LV_Misile = d->LV_Misile;
        b.Now_Unit_LV = d->Now_Unit_LV;
        b.Now_Unit_Tier = d->Now_Unit_Tier;
        b.Unit_DMG_PER = d->Unit_DMG_PER;
        b.MISSILE_DMG_PER = d->MISSILE_DMG_PER;
        b.MISSILE_DMG_PER_FINAL = d->MISSILE_DMG_PER_FINAL;
        b.MISSILE_DMG_PER_BY_UNIT = d->MISSILE_DMG_PER_BY_UNIT;
        b.ATTACK_PER_Star_Count = d->ATTACK_PER_Star_Count;
        b.ATTACK_PER_Artifact_Count = d->ATTACK_PER_Artifact_Count;
        b.ATTACK_PER_Missile_Count = d->ATTACK_PER_Missile_Count;
        b.Archive_COUNT = d->Archive_COUNT;
        b.Artifact_COUNT = d->Artifact_COUNT;
        b.Missile_COUNT = d->Missile_COUNT;
        b.Bazuka_Compo_Bonus = d->Bazuka_Compo_Bonus;
        b.Bazuka_Compo_count = d->Bazuka_Compo_count;
        b.DMG_PLUS_PER_ALL_TARGET = d->DMG_PLUS_PER_ALL_TARGET;
        b.DMG_PLUS_PER_ALL = d->DMG_PLUS_PER_ALL;
        b.DMG_PER_ARTIFACT_FINAL = d->DMG_PER_ARTIFACT_FINAL;
        b.HUMAN_ATTACK_PER = d->HUMAN_ATTACK_PER;
        b.Mechanin_ATTACK_PER = d->Mechanin_ATTACK_PER;
        b.Air_ATTACK_PER = d->Air_ATTACK_PER;
        b.All_UNIT_ATTACK_PER = d->All_UNIT_ATTACK_PER;
        b.HUMAN_UPGRADE_DISCOUNT = d->HUMAN_UPGRADE_DISCOUNT;
        b.Mechanin_UPGRADE_DISCOUNT = d->Mechanin_UPGRADE_DISCOUNT;
        b.Air_UPGRADE_DISCOUNT = d->Air_UPGRADE_DISCOUNT;
        b.Price_Discount_Unit = d->Price_Discount_Unit;
        b.Price_Discount_Misile = d->Price_Discount_Misile;
    }
    if (const Fight_Master* f = Fight_Master::me) {
        b.Units_Active.reserve(f->Units.size());
        for (const Character* unit : f->Units) b.Units_Active.push_back(unit && unit->game_object().active_self());
    }
    return b;
}
