#pragma once
// The save-state and battle values that the growth curves read, gathered in one place. Without a
// save state or a battle every value is neutral (no bonus, tier 0, no active unit), so the
// tables load and their curves can be evaluated at any time.
#include <optional>
#include <vector>

struct Curve_Bonuses {
    // Missile level of the save state; without one the curves take the level they are asked for.
    std::optional<int> LV_Misile;
    std::vector<int> Now_Unit_LV;
    std::vector<int> Now_Unit_Tier;
    std::vector<float> Unit_DMG_PER;

    float MISSILE_DMG_PER = 0, MISSILE_DMG_PER_FINAL = 0, MISSILE_DMG_PER_BY_UNIT = 0;
    float ATTACK_PER_Star_Count = 0, ATTACK_PER_Artifact_Count = 0, ATTACK_PER_Missile_Count = 0;
    int Archive_COUNT = 0, Artifact_COUNT = 0, Missile_COUNT = 0;
    float Bazuka_Compo_Bonus = 0;
    int Bazuka_Compo_count = 0;
    float DMG_PLUS_PER_ALL_TARGET = 0, DMG_PLUS_PER_ALL = 0, DMG_PER_ARTIFACT_FINAL = 0;
    float HUMAN_ATTACK_PER = 0, Mechanin_ATTACK_PER = 0, Air_ATTACK_PER = 0, All_UNIT_ATTACK_PER = 0;
    float HUMAN_UPGRADE_DISCOUNT = 0, Mechanin_UPGRADE_DISCOUNT = 0, Air_UPGRADE_DISCOUNT = 0;
    float Price_Discount_Unit = 0, Price_Discount_Misile = 0;

    // One flag per entry of the battle's unit array: whether that unit is on the field.
    std::vector<bool> Units_Active;

    // The values as they stand now.
    static Curve_Bonuses current();

    // Per-unit reads; a unit the save state has no entry for reads as neutral.
    int unit_LV(int id) const { return at(Now_Unit_LV, id, 0); }
    int unit_Tier(int id) const { return at(Now_Unit_Tier, id, 0); }
    float unit_DMG_PER(int id) const { return at(Unit_DMG_PER, id, 0.0f); }

private:
    template <class T>
    static T at(const std::vector<T>& v, int id, T neutral) {
        return id >= 0 && static_cast<std::size_t>(id) < v.size() ? v[static_cast<std::size_t>(id)] : neutral;
    }
};
