#pragma once
// One row of the units screen: a unit's name, level, tier, type, damage per second and the gain of
// its next level, the join or level-up price in up to three sizes and the level-point buffs it
// has reached. It joins the unit and raises its level for gold, and offers the bigger sizes after
// each level-up. The units screen (the hub's Unit_Explain_panel) holds the rows in its list and
// sets them up; each row is placed in the scene.
#include <vector>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "game/data/Constants.h"
#include "game/data/Unit_DB.h"
#include "game/upgrades/Upgrade_Row.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Unit_Upgrade_BTN : public Upgrade_Row {
public:
    // Past the cap's level point a unit goes on as its super form, whose levels start again at the
    // super base's level point; the super range ends at that level times the multiple.
    static constexpr std::size_t CAP_ENTRY = Unit_DB::CONTINUATION_POSITION;
    static constexpr std::size_t SUPER_BASE_ENTRY = Unit_DB::CONTINUATION_POSITION;
    static constexpr int SUPER_OFFSET = Unit_DB::CONTINUATION_OFFSET;
    static constexpr int MAX_LV_MULTIPLE = 2;
    // A level-up is free when a draw in [FREE_ROLL_MIN, FREE_ROLL_MAX) falls below Price_Free_Unit.
    static constexpr int FREE_ROLL_MIN = 0, FREE_ROLL_MAX = PERCENT_BASE;
    // Damage per second = damage x DPS_FACTOR / whole(ATK_SPEED x ATK_SPEED_SCALE): the attack
    // interval to a tenth of a second. Below the threshold the interval rounds to nothing and the
    // row shows no damage per second.
    static constexpr int DPS_FACTOR = LV_BASE;
    static constexpr float ATK_SPEED_SCALE = 10.0f;
    static constexpr float ATK_SPEED_THRESHOLD = 1.0f / ATK_SPEED_SCALE;

    // Texts: language keys, and fixed captions that never change with the language.
    static constexpr const char* NAME_KEY = "Unit_Name_";  // + the unit index; the detail panel's too
    static constexpr const char* LOCKED_NAME = "???";
    static constexpr const char* LOCKED_DPS_KEY = "Unit_Locked_DPS";
    static constexpr const char* JOIN_KEY = "Unit_Join";
    static constexpr const char* MAX_KEY = "Unit_Max_LV";
    static constexpr const char* FREE_KEY = "Unit_Free_Upgrade";
    static constexpr const char* NEED_BEFORE_KEY = "Warning_Unit_Need_Before";
    static constexpr const char* LIMIT_KEY = "Warning_Unit_Max_LV";
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_Gold";
    static constexpr const char* LV_FORMAT = "LV.{0}";
    static constexpr const char* TIER_FORMAT = "+{0}";
    static constexpr const char* DPS_FORMAT = "DPS {0}";
    static constexpr const char* GAIN_FORMAT = "+{0} DPS";
    // Sprites and tints.
    static constexpr const char* BG_LOCKED = "Unit_BG_Lock";
    static constexpr const char* BG_NORMAL = "Unit_BG";
    static constexpr const char* BG_SUPER = "Unit_BG_Super";
    static constexpr const char* UPGRADE_AFFORDABLE = "BTN_Upgrade_On";
    static constexpr const char* UPGRADE_TOO_DEAR = "BTN_Upgrade_Off";
    static constexpr engine::Color NORMAL_TINT{1, 1, 1, 1};
    static constexpr engine::Color SUPER_TINT{1.0f, 0.85f, 0.3f, 1};
    static constexpr const char* BUFF_REACHED = "Unit_Buff_On";
    static constexpr const char* BUFF_UNREACHED = "Unit_Buff_Off";
    static constexpr const char* TYPE_HUMAN = "Unit_Type_Human";
    static constexpr const char* TYPE_MECHANIC = "Unit_Type_Mechanic";
    static constexpr const char* TYPE_AIR = "Unit_Type_Air";

    int Unit_ID = 0;
    // The table row the row stands for now: the unit's, or its super form's in super mode.
    int REAL_Unit_ID = 0;
    bool Super_Upgrade = false;
    // The level-up in progress reached a level point: the battle-wide refresh follows.
    bool ALL_CHECK_NEED = false;
    engine::BigInteger DPS, NEXT_DPS;

    ui::Label* Unit_LV_label = nullptr;
    ui::Label* Unit_Tier_label = nullptr;
    ui::Label* Unit_Name_label = nullptr;
    ui::Label* Unit_DPS_label = nullptr;
    ui::Label* Upgrade_or_Join_Label = nullptr;
    // One per level point, in level-point order.
    std::vector<ui::Sprite*> Unlock_Buff_Icons;
    ui::Sprite* Unit_Type_ICON = nullptr;
    engine::GameObject* LOCK_BG = nullptr;
    ui::Sprite* MAIN_BG = nullptr;

    void Text_Update() override;
    // Refreshes the one-level price; with TEN also the bigger sizes, which then show for a while.
    void Price_Update(bool TEN) override;
    // Joins the unit or raises it one level; a join makes room for the unit in the battle view.
    void Upgrade_One() override;

private:
    // The row's unit is a row of the unit table and of the saved levels.
    bool ready() const;
    int level() const;
    bool has_super_form() const;
    int max_level() const;
    // The highest level this unit can reach: the end of the super range, or the cap's level point
    // for a unit without a super form.
    int top_level() const;
    // A jump of count levels fits while it stays below the cap's level point (the maximum level
    // in super mode).
    bool fits(int count) const;
    engine::BigInteger size_price(int count) const;
    engine::BigInteger dps_at(int LV) const;
    void Upgrade_Size(int count, engine::BigInteger& price) override;
    void pay(const engine::BigInteger& price);
    void raise_one_level();
    void finish_upgrade();
    void refresh_size(int count, engine::BigInteger& price, ui::Label* label, ui::Sprite* sprite,
                      engine::GameObject* button);
};
