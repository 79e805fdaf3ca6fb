#pragma once
// The dungeon screen: the chapter map, one icon per dungeon row with the map buildings beside
// them, whose intro popup starts a dungeon; and the drop-port reset (the game's prestige), which
// trades the run's progress for crystal and restarts the battle. One per game scene, held by the
// hub; the map's part is in this file, the drop port's in Dungeon_Popup_DropPort.cpp.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Vec.h"

namespace ui {
class Label;
class ScrollView;
class Sprite;
}
class Map_Icon;
class Buidling_Popup;

class Dungeon_Popup : public engine::Behaviour {
public:
    // ---- the map ----
    // Where the current dungeon's marker sits on its icon, and how the map backdrops cycle their
    // tints over the chapters.
    static constexpr engine::Vec3 ALRAM_POSITION{0.0f, 0.6f, 0};
    static constexpr int TINT_OFFSET = 1;
    static constexpr const char* CHAPTER_FORMAT_KEY = "Dungeon_Chapter";
    static constexpr const char* LOCKED_KEY = "Dungeon_Locked";
    static constexpr const char* ALREADY_CLEAR_KEY = "Dungeon_Already_Clear";
    static constexpr const char* CLEARED_TITLE_KEY = "Dungeon_Cleared_Title";
    static constexpr const char* CLEARED_EXPLAIN_KEY = "Dungeon_Cleared_Explain";
    static constexpr const char* P_STONE_EXPLAIN_KEY = "Dungeon_P_Stone_Explain";
    // The mode's title key: this pattern with the dungeon type.
    static constexpr const char* MODE_TITLE_PATTERN = "Dungeon_Mode_";
    // Mode icons from this index on are the five modes' own (the entry before is type 0's, never shown).
    static constexpr int FIRST_MODE_ICON = 1;
    // The P-stone dungeon plays the fifth mode and shows that mode's title and icon.
    static constexpr int P_STONE_TYPE = 5;
    // The building area of the map, and how firmly the map springs to it.
    static constexpr engine::Vec3 BUILDING_AREA{-6.0f, 0.0f, 0};
    static constexpr float SNAP_STRENGTH = 8.0f;

    // ---- the drop port ----
    // Below this many drop ports the button explains the drop port first.
    static constexpr int TUTORIAL_DROPPORTS = 0;
    static constexpr const char* LEVEL_LOW_KEY = "DropPort_Level_Low";
    static constexpr const char* URANIUM_DONE_KEY = "DropPort_Uranium_Done";
    static constexpr const char* PRICE_FORMAT_KEY = "DropPort_Price";
    // The stage part of the gain: levels past the first offset count once, levels past the curve
    // offset GAS_COMBINE times more, every GAS_LEVEL_STEP levels one more, and the growth curve
    // at the levels past the curve offset adds GAS_CURVE percent of its entry.
    static constexpr int GAS_FIRST_OFFSET = 40;
    static constexpr int GAS_CURVE_OFFSET = 50;
    static constexpr int GAS_COMBINE = 2;
    static constexpr int GAS_LEVEL_STEP = 10;
    static constexpr int GAS_CURVE = 10;
    // The unit part: one crystal for every GAS_UNIT_STEP levels of each unit.
    static constexpr int GAS_UNIT_START = 0;
    static constexpr int GAS_UNIT_STEP = 10;
    // The uranium price of the paid drop port, and DIABLO_LAPTIME after a drop port.
    static constexpr int PRICE_DOUBLE = 300;
    static constexpr float DIABLO_LAPTIME_RESET = 0.0f;
    // What a drop port keeps and resets to: the level starts again at the first level plus the
    // kept share (a percentage) of the old one, rounded down to a stage's first level.
    static constexpr int BAZUKA_PARTS_START = 0;
    // The drop-port milestone: the number stored by the count of drop ports reached.
    static constexpr int MILESTONE_FIRST = 1, MILESTONE_SECOND = 10;
    static constexpr int MILESTONE_NONE = 0, MILESTONE_FIRST_REACHED = 1, MILESTONE_SECOND_REACHED = 2;

    // The map: one icon per dungeon row (index = row), the backdrops and their tint per chapter.
    std::vector<Map_Icon*> Map_Icons;
    std::vector<ui::Sprite*> Map_BGs;
    std::vector<engine::Color> BG_Color;
    ui::Label* Now_Dungeon_Chapter_label = nullptr;
    engine::GameObject* Alram = nullptr;
    // The map's scrolling panel, and where it scrolls to show the buildings.
    ui::ScrollView* Menu_Panel = nullptr;
    engine::Vec3 offset_B{};
    // The sub-popups: the stage intro, the building popup (its list holds the map's building
    // icons) and the drop port's ask popup.
    engine::GameObject* DUNGEON_Intro_Popup = nullptr;
    Buidling_Popup* Building_Intro_Popup = nullptr;
    engine::GameObject* DropPort_ASK_Popup = nullptr;
    // The intro popup's widgets; Dungeon_Type_Icons has one entry per dungeon type.
    ui::Label* Selected_Stage_ID = nullptr;
    ui::Label* Selected_Stage_Explain = nullptr;
    std::vector<engine::GameObject*> Dungeon_Type_Icons;
    engine::GameObject* GO_BTN = nullptr;
    engine::GameObject* Already_Clear_BTN = nullptr;
    engine::GameObject* REWARD_GOURP = nullptr;
    ui::Sprite* Reward_Building = nullptr;
    int Target_Builing_ID = 0;

    // The drop port's gain, worked out when its ask popup opens and kept for both of its buttons.
    engine::BigInteger Gas_by_Stage, Gas_by_Unit, Gas_by_Artifact, Total_Get_Gas;
    ui::Label* label_Gas_by_Stage = nullptr;
    ui::Label* label_Gas_by_Unit = nullptr;
    ui::Label* label_Gas_by_Artifact = nullptr;
    ui::Label* label_Total_Get_Gas = nullptr;
    int Price_Double = PRICE_DOUBLE;
    ui::Label* Price_Double_Label = nullptr;

    // Opens the map on the popup stack, rebuilt from the progress (the hub's dungeon tab).
    void Setting();
    // Fills and shows the intro of dungeon row ID (a map icon's tap).
    void DUNGEON_Intro_Popup_Setting(int ID);
    // Fills and shows the intro of the P-stone dungeon, which is always open.
    void DUNGEON_Intro_P_Stone();
    // Bound to the intro popup's play button: closes the intro and starts the chosen dungeon.
    void PLAY_TO_DUNGEON();
    // Bound to the already-cleared button.
    void Already_Gone();
    // Scrolls the map to its buildings once this frame is drawn (a building is or became ready).
    void SNAP_to_Building();
    engine::Routine Snap();
    void MinimapSnap();

    // Bound to the missile popup's drop-port button: explains the drop port before the first one,
    // then opens the ask popup.
    void DropPort_Check();
    // Opens the ask popup with the gain; refused until the stage level is past the missile
    // popup's drop-port level, where its button shows.
    void OPEN_DropPort_ASK_Popup();
    // Bound to the ask popup's confirm button: pays the gain, resets the run and restarts it.
    void USE_Drop_Port();
    // Bound to the paid button: the gain for uranium and a restart, keeping every level.
    void USE_Drop_Port_URANUM();
    // The levels past the curve offset, weighted; reads the current level, not its argument.
    int D_value(int STAGE) const;

private:
    void close_ask();
    void restart_after_drop_port();
    void reset_run_progress();
    void store_milestone();
};
