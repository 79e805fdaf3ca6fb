#pragma once
// One item row of the currency shop. The shop screen sets rows up, prices them and sells them;
// what the battle already relies on is the package grant's skill part: a package that comes with a
// skill makes that skill's button ready, and the button finds the new cool-down in the store when
// it loads again.
#include <string>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
}

class Shop_Item_BTN : public engine::Behaviour {
public:
    static constexpr int NO_SKILL = -1;
    // The cool-down a package's skill is set to: ready at once.
    static constexpr float PACKAGE_SKILL_COOLTIME = 0.0f;
    static constexpr int DEFAULT_NEED_COIN = 0;

    int Item_ID = 0;
    bool IAP = false;
    int needCoin = DEFAULT_NEED_COIN;
    engine::BigInteger Price;
    engine::BigInteger Get_Value;
    ui::Label* name_Label = nullptr;
    ui::Label* word_Label = nullptr;
    ui::Label* Price_Label = nullptr;
    engine::GameObject* Btn_BUY = nullptr;
    // The skill whose button a package of this row readies, or NO_SKILL.
    int Package_Skill_ID = NO_SKILL;

    // Grants the row's package without further payment (the caller has paid).
    void REAL_GET();
};
