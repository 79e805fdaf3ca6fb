#pragma once
// The units screen: the scroll list of unit rows and, above it, the selected unit's name, level,
// rank, tier bonus, the buff of each level point with the level that reaches it, and the tier-up
// paid in P-stones. The screen hub holds it. It sets the rows up, reveals one unit still to join
// after the last joined one, snaps the list, and carries the unlock highlight that a row moves
// onto the buff line of a level point it reached.
#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Vec.h"
#include "game/data/Constants.h"
#include "game/data/Unit_DB.h"

namespace ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace ui
class Unit_Upgrade_BTN;

class Unit_Explain_panel : public engine::Behaviour {
public:
    // Tiers end here; the tier-up button goes away there.
    static constexpr int TOP_TIER = static_cast<int>(Unit_DB::TierPrice.size());
    // Tier-up price = TierPrice[tier] x (unit + TIER_UNIT_STEP) x TIER_SCALE / TIER_DIVISOR P-stones.
    static constexpr long long TIER_UNIT_STEP = LV_BASE, TIER_SCALE = HUNDRED_SIZE, TIER_DIVISOR = 100;
    // Below TIER_SWITCH a tier-up needs the level of the early level point, from there on the
    // super base's.
    static constexpr int TIER_SWITCH = 10;
    static constexpr std::size_t EARLY_TIER_ENTRY = 3;
    // The rank frame by tier band: tiers below BAND_WIDTH get the first frame, and so on.
    static constexpr int BAND_WIDTH = 5;
    static constexpr int BANDS = 5;
    // The rank picture's own size.
    static constexpr float RANK_SPRITE_SIZE = 64;
    // Opening the screen while the first unit has just joined snaps the list onto its top.
    static constexpr int SNAP_UNIT = 0, SNAP_LV = 1;
    static constexpr engine::Vec3 SNAP_OFFSET{0, 0, 0};
    static constexpr float SNAP_STRENGTH = 8;
    // The developer shortcut's level for every unit, and the battle view it opens.
    static constexpr int ALL_UNLOCK_LV = 1;

    static constexpr const char* LV_FORMAT = "LV.{0}";
    static constexpr const char* TIER_BUFF_FORMAT = "{0} +{1}%";
    static constexpr const char* TIER_BUFF_KEY = "Unit_Tier_Buff";
    static constexpr const char* BUFF_LINE_FORMAT = "{0} {1}{2}";
    static constexpr const char* RANK_SPRITE = "Rank_";        // + the tier
    static constexpr const char* RANK_BG_SPRITE = "Rank_BG_";  // + the band
    static constexpr const char* TOP_TIER_KEY = "Warning_Unit_Top_Tier";
    static constexpr const char* TIER_NEED_LV_KEY = "Warning_Unit_Tier_Need_LV";
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_P_Stone";
    static constexpr engine::Color RANK_COLOR{1, 1, 1, 1};
    static constexpr engine::Color REACHED_COLOR{1, 0.85f, 0.3f, 1};
    static constexpr engine::Color UNREACHED_LV_COLOR{0.6f, 0.6f, 0.6f, 1};
    static constexpr engine::Color UNREACHED_WORD_COLOR{0.45f, 0.45f, 0.45f, 1};

    // The selected unit; kept between openings.
    int Unit_ID = 0;
    // Row i shows unit i.
    std::vector<Unit_Upgrade_BTN*> unit_upgrade_BTNs;
    engine::BigInteger Price_Tierup;
    engine::GameObject* Last_Unit = nullptr;
    engine::Vec3 offset_B{};

    ui::Label* label_NAME = nullptr;
    ui::Label* label_LV = nullptr;
    ui::Label* label_Tier_Buff = nullptr;
    ui::Label* label_Tierup_Price = nullptr;
    // One pair per level point, in level-point order.
    std::vector<ui::Label*> label_each_LV;
    std::vector<ui::Label*> label_each_word;
    engine::GameObject* Tier_tip = nullptr;
    ui::Sprite* Rank_sprite = nullptr;
    ui::Sprite* Rank_sprite_BG = nullptr;
    engine::GameObject* TierUp_BTN = nullptr;
    // Replayed when another unit is selected.
    engine::GameObject* Select_Highlight = nullptr;
    engine::GameObject* Unlock_Highlight = nullptr;
    // The list's clipping panel.
    ui::ScrollView* Menu_Panel = nullptr;

    // Opens the screen: every row set up in full, the last selection shown, the screen stacked.
    void Setting();
    // Selects a unit and fills the detail area; the rows call it after a level-up and when pressed.
    void Setting_ID(int ID);
    // Sets every row up (in full with OPEN, else its prices only) and shows row i only once unit
    // i - 1 has joined; row 0 keeps its visibility.
    void Set_BTNs(bool OPEN);
    void MinimapSnap();
    // Snaps at the end of the frame, once the rows are laid out.
    engine::Routine Snap();
    void TierUp_Upgrade();
    void Tierup_Check();
    void TIER_CHECK();
    // Developer shortcut: every unit joined.
    void All_Unlock();

    // The summed bonus of every tier below `tier`.
    static int tier_bonus(int tier);
    // P-stones for unit ID's tier-up from `tier`; none past the top tier.
    static engine::BigInteger tier_price(int ID, int tier);

private:
    bool ready() const;
    int level() const;
    int tier() const;
};
