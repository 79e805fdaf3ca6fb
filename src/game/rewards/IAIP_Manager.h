#pragma once
// The package screen's widgets, kept together for the scene to lay out; the screen's behaviour
// lives in the shop panel, so this holder acts on nothing.
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}
namespace ui {
class Label;
}

class IAIP_Manager : public engine::Behaviour {
public:
    int Just_Get_Item = 0;
    int Tap_Number = 0;
    engine::GameObject* Tap_img = nullptr;
    engine::GameObject* Tap_img_B = nullptr;
    std::vector<engine::GameObject*> Tap_BTN;
    std::vector<engine::GameObject*> Tap_window;
    ui::Label* Introduce_text = nullptr;
    engine::GameObject* S_Item_Popup = nullptr;
    engine::GameObject* Again_Popup = nullptr;
    std::vector<engine::GameObject*> Package_panel;
    engine::GameObject* Starter_Pack = nullptr;
    bool Alrady_Show_Promotion = false;
    engine::GameObject* Pack_arrange = nullptr;
    engine::GameObject* Pack_arrange_B = nullptr;

    void Real_Change();
};
