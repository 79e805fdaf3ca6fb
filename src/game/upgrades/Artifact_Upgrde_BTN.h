#pragma once
// One row of the artifact panel's normal list: an owned artifact's picture, level, name and two
// buff lines, and its level-up for crystal, one level a tap. The panel hands each row its artifact.
// The buff lines are written here for the rows and for the draw's result popup alike.
#include <string>

#include "engine/BigInteger.h"
#include "game/upgrades/Artifact_Row_Look.h"
#include "game/upgrades/Upgrade_Row.h"

class Artifact_Upgrde_BTN : public Upgrade_Row, public Artifact_Row_Look {
public:
    static constexpr const char* NAME_KEY = "Artifact_Name_";
    // Buff lines: name, value, unit. The row's first buff by the option's display kind, its second
    // in one form; the result popup puts its lines one under the other.
    static constexpr const char* ROW_A_PLAIN = "{0} {1}{2}";
    static constexpr const char* ROW_A_PREFIXED = "{0} +{1}{2}";
    static constexpr const char* ROW_A_SCALED = "{0} x{1}{2}";
    static constexpr const char* ROW_B_FORMAT = "{0} +{1}{2}";
    static constexpr const char* POPUP_A_FORMAT = "{0} +{1}{2}";
    static constexpr const char* POPUP_B_FORMAT = "\n{0} +{1}{2}";
    // The refusal of a level-up and of a draw the crystal cannot pay.
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_Crystal";

    // Run by the panel for every row it uses; OPEN redraws the texts too. The ten and hundred
    // buttons stay hidden: artifacts rise one level a tap.
    void Setting(bool OPEN) override;
    void Text_Update() override;
    void Price_Update(bool TEN) override;

    // The crystal price of raising artifact ID from level LV.
    static engine::BigInteger Price_of(int ID, int LV);
    // The line of artifact ID's first (or second) buff at level LV, as a row or the result popup
    // writes it; empty when the artifact has no such buff.
    static std::string Buff_Line(int ID, bool first, int LV, bool popup);
    static std::string Name(int ID);

private:
    int level() const;
    int max_level() const;
    // The ten and hundred buttons, which the row never shows, pay the one-level prices of every
    // level they cross and stop short of the top level.
    void Upgrade_Size(int count, engine::BigInteger& price) override;
};
