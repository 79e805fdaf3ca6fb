#pragma once
// One row of the skills section: a cannon skill's level, name and what its current level does, and
// its level-up for gold. The first level learns the skill, which brings its battle button in. The
// bigger sizes are never offered on a skill row; their prices are worked out when pressed.
// Rows are placed in the scene; the skills section sets them up.
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/data/Constants.h"
#include "game/upgrades/Upgrade_Row.h"

namespace ui {
class Label;
}  // namespace ui

class Skill_Upgrade_BTN : public Upgrade_Row {
public:
    // Skills whose description is laid out on its own: the big shot's damage share, and the
    // double shot's time and shot count; every other skill tells its effect over its time.
    static constexpr int SHARE_LAYOUT_SKILL = 0;
    static constexpr int TIME_LAYOUT_SKILL = 3;
    // Effect-time bonuses are percent on top of the base; the third layout shows the value as a
    // share of that.
    static constexpr float TIME_BASE = 100.0f, TIME_DIVISOR = 100.0f, VALUE_FACTOR = 0.01f;

    static constexpr const char* LOCKED_TEXT = "???";
    static constexpr const char* NAME_KEY = "Skill_Name_";        // + the skill id
    static constexpr const char* WORD_KEY = "Skill_Word_";        // + the skill id
    static constexpr const char* SHARE_WORD_KEY = "Skill_Word_Share_";
    static constexpr const char* UNIT_KEY = "Skill_Unit_";
    static constexpr const char* TIME_UNIT_KEY = "Skill_Time_Unit_";
    static constexpr const char* NEED_BEFORE_KEY = "Warning_Skill_Need_Before";
    static constexpr const char* MAX_KEY = "Warning_Skill_Max_LV";
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_Gold";
    static constexpr const char* LV_FORMAT = "LV.{0}";
    static constexpr const char* VALUE_FORMAT = " {0}";
    static constexpr const char* TIME_FORMAT = " {0}s";
    static constexpr const char* UPGRADE_AFFORDABLE = "BTN_Upgrade_On";
    static constexpr const char* UPGRADE_TOO_DEAR = "BTN_Upgrade_Off";
    static constexpr const char* UPGRADE_LOCKED = "BTN_Upgrade_Lock";

    int Skill_ID = 0;

    ui::Label* Skill_LV_label = nullptr;
    ui::Label* Skill_Name_label = nullptr;
    ui::Label* Skill_Word_label = nullptr;
    engine::GameObject* LOCK_BG = nullptr;
    engine::GameObject* Highlight = nullptr;

    void Text_Update() override;
    // TEN has no effect on a skill row.
    void Price_Update(bool TEN) override;

    // The skill's level now, and its last level in the table.
    int level() const;
    int max_level() const;

private:
    bool ready() const;
    bool predecessor_learnt() const;
    engine::BigInteger size_price(int count) const;
    void Upgrade_Size(int count, engine::BigInteger& price) override;
};
