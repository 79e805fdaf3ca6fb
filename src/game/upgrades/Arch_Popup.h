#pragma once
// The achievements popup of the pause menu: one button per achievement, the star count and the
// achievement upgrade bought with stars. When it closes it leaves the achievement badge lit only
// while some level can be claimed. The screen hub holds it as `arch_Popup`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"

namespace ui {
class Label;
}
class Arch_BTN;

class Arch_Popup : public engine::Behaviour {
public:
    // The upgrade's star price: NEED_STAR_BASE, and NEED_STAR_STEP more per upgrade bought.
    static constexpr int NEED_STAR_BASE = 5, NEED_STAR_STEP = 1;
    static constexpr const char* STAR_FORMAT = "{0}";
    static constexpr const char* NOT_ENOUGH_STARS_KEY = "Warning_Not_Enough_Stars";
    // Achievement 0 of the table stands for no goal and gets no button.
    static constexpr int FIRST_BUTTON_ACHIEVEMENT = 1;

    std::vector<Arch_BTN*> arch_BTNs;
    ui::Label* Star_count = nullptr;
    engine::BigInteger Need_Star;
    bool All_Clear = true;

    // Draws every button and the stars, and opens the popup.
    void Setting();
    void Arch_LV_Setting();
    // Bound to the upgrade button: spends the stars and raises the upgrade level.
    void Upgrade();

    void on_disable() override;
};
