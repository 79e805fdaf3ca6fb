#pragma once
// The missile popup: the cannon's missile level and damage, its level-ups for gold (one level, and
// for a while after each level-up ten at once), the class gauge whose every full round offers three
// launcher parts on class-up cards, the parts held, the launcher change popup, the drop-port button
// and the skills section. One in the scene; the screen hub holds it as `Misile_Upgrade_Popup` and
// opens it after its `Setting`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Vec.h"
#include "game/data/Constants.h"
#include "game/data/Misile_DB.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class Misile_Classup_panel;
class BazukaParts_Component_Icon;
class Bazuka_SetIcon;
class Skill_Popup;

class Misile_Popup : public engine::Behaviour {
public:
    // The missile the price and damage tables are read for.
    static constexpr int MISSILE_ID = 0;
    static constexpr int TEN_SIZE = LV_BASE;
    // Every CLASS_INTERVAL levels the class goes up and three parts are offered; every
    // EVOLUTION_INTERVAL levels the missile evolves (its damage takes a step).
    static constexpr int CLASS_INTERVAL = Misile_DB::CLASS_INTERVAL;
    static constexpr int EVOLUTION_INTERVAL = SCALE_BASE;
    // The mark reads "new" for the first levels after an evolution.
    static constexpr int EVOLUTION_THRESHOLD = LV_BASE;
    static constexpr int CLASSUP_CARDS = 3;
    // The drop-port button shows once the stage level is past this; the drop port opens from there.
    static constexpr int DROP_PORT_LV = 50;
    // How long the ten-size offer stays after a level-up (seconds of game time).
    static constexpr float WAIT_UPGRADE_TIME = 3.0f;
    // A level is free when a draw in [FREE_ROLL_MIN, FREE_ROLL_MAX] falls below Price_Free_Misile;
    // a part comes twice when Bazuka_compo_double_Per is above a draw in [0, PART_ROLL_RANGE).
    static constexpr float FREE_ROLL_MIN = 0.0f, FREE_ROLL_MAX = PERCENT_BASE;
    static constexpr int PART_ROLL_RANGE = PERCENT_BASE;
    // The developer unlock raises every skill by this.
    static constexpr int ALL_UNLOCK_STEP = 1;

    static constexpr const char* BAZUKA_NAME_KEY = "Bazuka_Name_";  // + the launcher id
    static constexpr const char* DMG_CAPTION_KEY = "Misile_DMG";
    static constexpr const char* NOT_ENOUGH_KEY = "Warning_Not_Enough_Gold";
    static constexpr const char* MAX_KEY = "Warning_Misile_Max_LV";
    static constexpr const char* FREE_KEY = "Misile_Free_Upgrade";
    static constexpr const char* EVOLUTION_KEY = "Misile_Evolution";
    static constexpr const char* DOUBLE_KEY = "Bazuka_Parts_Double";
    static constexpr const char* LV_FORMAT = "LV.{0}";
    static constexpr const char* DMG_FORMAT = "{0} {1}";
    static constexpr const char* EVOLVED_MARK = "NEW";
    static constexpr const char* GROWING_MARK = "UP";
    static constexpr const char* UPGRADE_AFFORDABLE = "BTN_Upgrade_On";
    static constexpr const char* UPGRADE_TOO_DEAR = "BTN_Upgrade_Off";
    static constexpr const char* GAGE_FILLED = "Gage_On";
    static constexpr const char* GAGE_EMPTY = "Gage_Off";
    // Pictures of what is held and what is not.
    static constexpr engine::Color NORMAL_COLOR{1, 1, 1, 1};
    static constexpr engine::Color DIMMED_COLOR{0.35f, 0.35f, 0.35f, 1};

    engine::BigInteger Price_Upgrade;
    engine::BigInteger Price_Upgrade_TEN;
    std::vector<int> Target_Parts_IDs;
    std::vector<Misile_Classup_panel*> misile_Classup_panels;
    engine::GameObject* misile_Classup_panel_Manager = nullptr;
    std::vector<BazukaParts_Component_Icon*> bazuka_Parts_Icons;
    // Indexed by launcher id.
    std::vector<Bazuka_SetIcon*> Bazuka_SetIcons;
    engine::GameObject* Bajuka_Change_Popup = nullptr;
    engine::GameObject* EQUIP_ICON = nullptr;
    Skill_Popup* skill_popup = nullptr;
    // Shown while the sixth skill is locked; its battle button switches it.
    engine::GameObject* Skill_6_BG = nullptr;

    ui::Label* Bazuka_NAME_label = nullptr;
    ui::Label* Misile_LV_label = nullptr;
    ui::Label* Misile_DMG_Value_label = nullptr;
    ui::Label* Misile_Evolution_Icon_Label = nullptr;
    ui::Label* Misile_Upgrade_Price_label = nullptr;
    ui::Label* Misile_Upgrade_Price_label_TEN = nullptr;
    ui::Sprite* Bazuka_sprite = nullptr;
    engine::GameObject* Upgrade_BTN = nullptr;
    engine::GameObject* Upgrade_BTN_TEN = nullptr;
    ui::Sprite* Misile_Upgrade_Sprite = nullptr;
    ui::Sprite* Misile_Upgrade_Sprite_TEN = nullptr;
    engine::GameObject* Level_Highlight = nullptr;
    std::vector<ui::Sprite*> Gages;
    engine::GameObject* Drop_Port_BTN = nullptr;
    engine::GameObject* Drop_Port_YET = nullptr;

    // The set-up before the hub shows the popup.
    void Setting();
    // Refreshes everything shown; with TEN the ten-size offer appears for a while.
    void Misile_UI_Update(bool TEN);
    void Misile_Upgrade();
    void Misile_Upgrade_TEN();
    // Runs for every level gained; FIN at the purchase's last, which refreshes and saves.
    void Misile_CLASS_CHECK(bool FIN);
    // Deals three different parts onto the class-up cards.
    void Random_Setting();
    void Get_Parts(int ID);
    void Open_Change_Bazuka();
    void Update_Bazuka_popup();
    // Developer shortcut: every skill up one step.
    void All_Unlock();
    engine::Routine Wait_Upgrade();

    // The highest missile level: the end of the shorter of the price and damage tables.
    static int top_level();
    // Gold for `count` levels from `from`, each level priced as its own one-level purchase.
    static engine::BigInteger levels_price(int from, int count);

private:
    void buy(int count, engine::BigInteger& price, bool free_message_is_warning);
};
