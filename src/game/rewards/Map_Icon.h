#pragma once
// One dungeon on the chapter map: the picture of the building it rewards and of its mode's
// monster, tinted by the progress, with a flag once cleared. Its tap opens the dungeon's intro.
// The dungeon screen owns the icons (`Dungeon_Popup.Map_Icons`, index = dungeon row).
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace ui {
class Sprite;
}

class Map_Icon : public engine::Behaviour {
public:
    static constexpr engine::Color OPEN_TINT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color LOCKED_TINT{0.35f, 0.35f, 0.35f, 1.0f};

    int Dungeon_ID = 0;
    bool Go_Possible = false;
    ui::Sprite* Map_Icon_sprite = nullptr;
    ui::Sprite* Monster_sprite = nullptr;
    // Optional: an icon without a flag works in every state.
    engine::GameObject* Flag = nullptr;
    // The P-stone dungeon's icon: always opens its intro, whatever the progress.
    bool Hell_P_Golrem = false;

    // Refreshes the pictures, tints and flag from the icon's row and the dungeon progress.
    void Setting();
    // Bound to the icon's button.
    void Touch();
};
