#pragma once
// One row of the artifact panel's normal list: an owned artifact's picture, level, name and two
// buff lines, and its level-up for crystal, one level a tap. The panel hands each row its artifact.
// The buff lines are written here for the rows and for the draw's result popup alike.
#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

#include <string>

namespace ui {
class Label;
class Sprite;
}

class Artifact_Upgrde_BTN : public engine::Behaviour {
public:
    static constexpr const char* LOCKED_TEXT = "???";
    static constexpr const char* LV_FORMAT = "LV.{0}";
    static constexpr const char* NAME_KEY = "Artifact_Name_";
    // Buff lines: name, value, unit. The row's first buff by the option's display kind, its second
    // in one form; the result popup puts its lines one under the other.
    static constexpr const char* ROW_A_PLAIN = "{0} {1}{2}";
    static constexpr const char* ROW_A_PREFIXED = "{0} +{1}{2}";
    static constexpr const char* ROW_A_SCALED = "{0} x{1}{2}";
    static constexpr const char* ROW_B_FORMAT = "{0} +{1}{2}";
    static constexpr const char* POPUP_A_FORMAT = "{0} +{1}{2}";
    static constexpr const char* POPUP_B_FORMAT = "\n{0} +{1}{2}";
    static constexpr const char* AFFORDABLE_SPRITE = "btn_upgrade_on";
    static constexpr const char* UNAFFORDABLE_SPRITE = "btn_upgrade_off";
    // The refusal of a level-up and of a draw the crystal cannot pay.
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_Crystal";
    static constexpr engine::Color NORMAL_TINT{1, 1, 1, 1};
    static constexpr engine::Color LOCKED_TINT{0.4f, 0.4f, 0.4f, 1};

    int Artifact_ID = 0;
    engine::BigInteger Price_Upgrade;
    engine::BigInteger Price_Upgrade_TEN;
    engine::BigInteger Price_Upgrade_TENTEN;

    ui::Sprite* main_sprite = nullptr;
    ui::Label* Artifact_LV_label = nullptr;
    ui::Label* Artifact_Name_label = nullptr;
    ui::Label* Artifact_Word_A_label = nullptr;
    ui::Label* Artifact_Word_B_label = nullptr;
    engine::GameObject* Upgrade_BTN = nullptr;
    engine::GameObject* Upgrade_BTN_TEN = nullptr;
    engine::GameObject* Upgrade_BTN_TENTEN = nullptr;
    ui::Sprite* Upgrade_sprite = nullptr;
    ui::Sprite* Upgrade_sprite_TEN = nullptr;
    ui::Sprite* Upgrade_sprite_TENTEN = nullptr;
    ui::Label* Upgrade_label = nullptr;
    ui::Label* Upgrade_label_TEN = nullptr;
    ui::Label* Upgrade_label_TENTEN = nullptr;
    engine::GameObject* MAXLV_btn = nullptr;
    ui::Sprite* Main_BG = nullptr;
    engine::GameObject* Highlight_EF = nullptr;

    // Run by the panel for every row it uses; OPEN redraws the texts too.
    void Setting(bool OPEN);
    // Hides the ten and hundred buttons: artifacts rise one level a tap.
    void Clean();
    void Text_Update();
    void Price_Update(bool TEN);
    // Bound to the level-up button.
    void Upgrade_One();
    // Bound to the ten and hundred buttons, which the row never shows; each pays the one-level
    // prices of every level it crosses and stops short of the top level.
    void Upgrade_TEN();
    void Upgrade_TENTEN();

    // The crystal price of raising artifact ID from level LV.
    static engine::BigInteger Price_of(int ID, int LV);
    // The line of artifact ID's first (or second) buff at level LV, as a row or the result popup
    // writes it; empty when the artifact has no such buff.
    static std::string Buff_Line(int ID, bool first, int LV, bool popup);
    static std::string Name(int ID);

private:
    int level() const;
    int max_level() const;
    void upgrade_by(int count, engine::BigInteger& price);
};
