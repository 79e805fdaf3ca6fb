#pragma once
// The artifact panel: a tab each for the normal and the Diablo artifacts with a list of the owned
// ones, the draw of a new normal artifact for crystal with its animation, and the result popup
// that shows what was drawn (or, for the Diablo artifacts, found). The screen hub opens it from
// the artifact tab and holds it as `artifact_Panel`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"

namespace ui {
class Label;
class Sprite;
}
class Artifact_Upgrde_BTN;
class Artifact_Upgrde_BTN_Diablo;

class Artifact_Panel : public engine::Behaviour {
public:
    static constexpr int NORMAL_TAB = 0, DIABLO_TAB = 1;
    // Random picks a draw tries before it takes the first unowned artifact in order.
    static constexpr int DRAW_ATTEMPTS = 10;
    // Parts of every Diablo artifact together: ten to the top level of each of the eight.
    static constexpr int DIABLO_TOTAL_PARTS = 80;
    // The draw animation: each crystal icon comes a step sooner than the one before.
    static constexpr float ICON_START_DELAY = 0.3f, ICON_STEP = 0.04f, ICON_SHORTEST = 0.02f;
    static constexpr float AFTER_ICONS_WAIT = 0.3f;
    static constexpr float SHAKE_TIME = 0.6f, SHAKE_STRENGTH = 0.15f, SHAKE_RANDOMNESS = 90.0f;
    static constexpr int SHAKE_VIBRATO = 20;
    static constexpr float AFTER_SHAKE_WAIT = 0.2f, OPEN_WAIT = 1.0f;
    static constexpr engine::Vec3 STATION_POSITION{0, 0, 0};
    static constexpr const char* AFFORDABLE_SPRITE = "btn_artifact_get_on";
    static constexpr const char* UNAFFORDABLE_SPRITE = "btn_artifact_get_off";
    // Refusals: a draw already running; too little crystal is the rows' refusal.
    static constexpr const char* DRAWING_KEY = "Warning_Artifact_Drawing";
    // The Diablo parts label: three texts around the parts found and the parts still to find.
    static constexpr const char* DIABLO_HEAD_KEY = "Diablo_Parts_Head";
    static constexpr const char* DIABLO_MIDDLE_KEY = "Diablo_Parts_Middle";
    static constexpr const char* DIABLO_TAIL_KEY = "Diablo_Parts_Tail";
    static constexpr const char* COUNT_FORMAT = "{0}";

    int Selected_Category = NORMAL_TAB;
    bool GET_ING = false;
    // What the result popup shows: a normal artifact after a draw, a Diablo one when found.
    int Artifact_ID = 0;
    engine::BigInteger Get_Artifact_Price;
    std::vector<Artifact_Upgrde_BTN*> artifact_Upgrde_BTNs;
    // The Diablo list's rows, placed in Diablo_Artifact_Scroll.
    std::vector<Artifact_Upgrde_BTN_Diablo*> artifact_Upgrde_BTNs_Diablo;
    std::vector<int> SHOW_things_diablo;
    std::vector<int> HIDE_things;
    std::vector<int> HIDE_things_diablo;

    engine::GameObject* Normal_Artifact_Scroll = nullptr;
    engine::GameObject* Diablo_Artifact_Scroll = nullptr;
    engine::GameObject* NO_Artifact = nullptr;
    engine::GameObject* NO_Diablo_Artifact = nullptr;
    engine::GameObject* Get_Artifact_BTN = nullptr;
    ui::Sprite* Artifact_Get_BTN_sprite = nullptr;
    ui::Label* Get_Artifact_Price_label = nullptr;
    ui::Label* Diablo_remain_Label = nullptr;
    engine::GameObject* Highlight_EF = nullptr;
    engine::GameObject* Get_Artifact_popup = nullptr;
    ui::Sprite* Get_Artifact_sprite = nullptr;
    ui::Label* Get_Artifact_Name_label = nullptr;
    ui::Label* Get_Artifact_Word_label = nullptr;
    std::vector<engine::GameObject*> Gas_Icon;
    engine::GameObject* Gas_station_Icon = nullptr;
    engine::GameObject* Gas_station_Open_Icon = nullptr;
    engine::SpriteRenderer* Final_sprite = nullptr;
    engine::GameObject* ING_BG = nullptr;

    // Rebuilds the owned lists and redraws the panel: run when it opens, by the tabs and when the
    // result popup closes.
    void Setting();
    // Works out the draw price and refreshes the draw button and the hub's artifact badge.
    void Price_Count();
    // Hands the owned artifacts to the rows of both lists, in index order, and hides the rest;
    // OPEN redraws the rows' texts too.
    void Set_BTNs(bool OPEN);
    // Bound to the draw button.
    void Get_Artifact();
    engine::Routine Getting_Action();
    // Bound to the result popup's close button.
    void Close_Popup();
    void Tap_Artifact();
    void Tap_Diablor_Artifact();
    // Shows Diablo artifact ID in the result popup (at level 1 while not owned yet): the dark box
    // has just given it a part.
    void Show_Diablo_Artifact(int ID);

    // A draw ends with the panel hidden.
    void on_disable() override;

private:
    void station_at_rest();
    int draw_index() const;
};
