#pragma once
// The missile collection screen: the owned missiles in a grid with their tiers and parts, one
// missile on the detail card with its six options, its tier-up (after the preview card) and the
// equip slots. The screen hub holds it; its badge test also runs after every P-stone change and
// after a box hands out missiles and parts, the screen being open or not.
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/data/Constants.h"

namespace ui {
class Label;
class Sprite;
}
class Mislie_BTN;

class Misile_Parts_Manager : public engine::Behaviour {
public:
    // A missile at this tier is not owned; one at TOP_TIER has no tier left to reach.
    static constexpr int LOCKED_TIER = ::LOCKED_TIER;
    static constexpr int TOP_TIER = 20;
    // The P-stone price of a tier step from tier t: BASE + STEP × (t - 1) for the first three
    // rarities, BASE + STEP × (t - 1)² for the last three, then less the rarity's discount.
    static constexpr int RARITIES = 6;
    static constexpr long long P_STONE_BASE[RARITIES] = {10, 20, 40, 80, 160, 320};
    static constexpr long long P_STONE_STEP[RARITIES] = {5, 10, 20, 40, 80, 160};
    static constexpr int FIRST_SQUARED_RARITY = 3;
    static constexpr float DISCOUNT_BASE = 100.0f;
    static constexpr int DISCOUNT_DIVISOR = 100;
    // Text keys: the refusals, and the equipped message ("{0}" the name, "{1}" the equipped text).
    static constexpr const char* NOT_ENOUGH_PARTS_KEY = "Misile_Not_Enough_Parts";
    static constexpr const char* NOT_ENOUGH_P_STONE_KEY = "Misile_Not_Enough_P_Stone";
    static constexpr const char* EQUIPED_FORMAT_KEY = "Misile_Equiped_Format";
    static constexpr const char* EQUIPED_KEY = "Misile_Equiped";
    // The price sprite of the detail card.
    static constexpr const char* AFFORDABLE_SPRITE = "tierup_possible";
    static constexpr const char* UNAFFORDABLE_SPRITE = "tierup_impossible";

    // What the next tier of a missile takes.
    struct Tier_Need {
        int Parts = 0;
        engine::BigInteger P_Stone;
    };
    // The requirement of the missile's next tier; none unless it is owned, below the top tier and
    // in the tables.
    static std::optional<Tier_Need> Next_Tier_Need(int Misile_ID);

    std::vector<Mislie_BTN*> misile_BTN;
    // The owned missiles, ascending; cell i shows SHOW_things[i].
    std::vector<int> SHOW_things;
    int Selected_Misile_ID = 0;
    int Need_Parts_Count = 0;
    engine::BigInteger Need_P_Stone;
    // One button per equip slot.
    std::vector<Mislie_BTN*> EQUIP_misile_BTN;

    engine::GameObject* Equips_Panel = nullptr;
    engine::GameObject* Misile_Info_Card = nullptr;
    engine::GameObject* Upgrade_BTN = nullptr;
    engine::GameObject* Equip_BTN = nullptr;
    engine::GameObject* Selected_Highlight = nullptr;
    ui::Sprite* Misile_sprite = nullptr;
    ui::Label* label_Name = nullptr;
    ui::Label* MISSILE_WORD = nullptr;
    ui::Label* Rare_Label = nullptr;
    ui::Label* Buff_A_label = nullptr;
    ui::Label* Buff_A_value_label = nullptr;
    ui::Label* Buff_B_label = nullptr;
    ui::Label* Buff_B_value_label = nullptr;
    ui::Label* Buff_C_label = nullptr;
    ui::Label* Buff_C_value_label = nullptr;
    ui::Label* Buff_SET_A_label = nullptr;
    ui::Label* Buff_SET_A_value_label = nullptr;
    ui::Label* Buff_SET_B_label = nullptr;
    ui::Label* Buff_SET_B_value_label = nullptr;
    ui::Label* Buff_SET_C_label = nullptr;
    ui::Label* Buff_SET_C_value_label = nullptr;
    // The selected missile's P-stone price for its next tier, as the detail card shows it.
    ui::Label* Need_P_Stone_Label = nullptr;
    ui::Sprite* Need_P_stone_sprite = nullptr;

    // Rebuilds the grid from the owned missiles and closes the slot chooser.
    void Full_Setting();
    // Selects missile ID onto the detail card. Show_Again comes only from a finished tier-up:
    // when the next tier is affordable too, the preview opens again for it.
    void Setting(int ID, bool Show_Again);
    // Bound to the tier-up button: checks, then opens the preview, whose confirm runs Upgrade.
    void Show_Upgrade();
    void Upgrade();
    // Bound to the equip button: the first empty slot takes the selected missile, or, with every
    // slot full, the slot chooser opens.
    void Equip();
    void Equip_Panel_Show();
    void Close_Equip_Change();
    // The slot holding Taget_Misile takes the selected missile instead.
    void Equip_Change_Target(int Taget_Misile);

    // Shows the hub's missile badge when some owned missile below the top tier can be tiered up
    // now (parts and P-stones), and hides it otherwise. Leaves the selection's figures alone.
    void AnyMisile_PossibleCheck();

    // Every grid cell that shows this missile fills itself again.
    void Refresh_Cells(int Misile_ID);

private:
    // Fills the selection's requirement afresh and refuses with a warning when it cannot be met.
    bool can_tier_up();
    void equipped_message();
    // Puts the selected missile into the first usable slot that holds held_now, stored; false
    // when no usable slot holds it.
    bool equip_in_place_of(int held_now);
    int usable_slots() const;
    bool equipped(int Misile_ID) const;
};
