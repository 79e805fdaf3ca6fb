#pragma once
// One row of the artifact panel's Diablo list: a Diablo artifact's picture, level, name and two buff
// lines, its collected parts against what the next level needs, and the level-up paid in P-stones
// once the parts are there. The panel hands each row its artifact.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"
#include "game/upgrades/Artifact_Row_Look.h"

namespace ui {
class Label;
class Sprite;
}

class Artifact_Upgrde_BTN_Diablo : public engine::Behaviour, public Artifact_Row_Look {
public:
    // The P-stone price of a level-up from levels 1 to 8, and from any level above.
    static constexpr std::array<int, 9> LEVEL_PRICES = {10, 20, 40, 70, 110, 160, 230, 320, 450};
    static constexpr int OWNED_LV = 1;
    static constexpr const char* PARTS_FORMAT = "{0} / {1}";
    static constexpr const char* NAME_KEY = "Diablo_Artifact_Name_";
    // A buff line: its name, value and unit.
    static constexpr const char* LINE_FORMAT = "{0} +{1}{2}";
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_P_Stone";
    static constexpr engine::Color SILHOUETTE_TINT{0, 0, 0, 1};

    int Need_Parts_counts = 0;
    engine::BigInteger Price_Upgrade;

    engine::GameObject* Upgrade_BTN = nullptr;
    ui::Sprite* Upgrade_sprite = nullptr;
    ui::Label* Upgrade_label = nullptr;
    engine::GameObject* Parts_Count_BTN = nullptr;
    ui::Label* Parts_count_label = nullptr;

    // Run by the panel for every row it uses; OPEN redraws the texts too.
    void Setting(bool OPEN);
    void Text_Update();
    void Price_Update(bool TEN);
    // Bound to the level-up button.
    void Upgrade_One();

    // The price of a level-up from level LV.
    static engine::BigInteger Price_of(int LV);
    // The buff line of artifact ID's first (or second) buff at level LV; empty for no buff.
    static std::string Buff_Line(int ID, bool first, int LV);
    // The artifact's name in the current language.
    static std::string Name(int ID);

private:
    int level() const;
    int parts() const;
    int max_level() const;
};
