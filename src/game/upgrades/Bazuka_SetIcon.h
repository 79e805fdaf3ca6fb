#pragma once
// One launcher of the missile popup's change popup: shown dimmed until owned; its button equips it.
#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace ui {
class Sprite;
}

class Bazuka_SetIcon : public engine::Behaviour {
public:
    static constexpr const char* NOT_OWNED_KEY = "Warning_Bazuka_Not_Owned";
    static constexpr engine::Color NOT_OWNED_BG{0.3f, 0.3f, 0.3f, 1};

    // The launcher; set in the scene.
    int ID = 0;
    ui::Sprite* Bazuka_IMG = nullptr;
    ui::Sprite* Main_BG = nullptr;

    void Setting();
    void Equip();

private:
    bool owned() const;
};
