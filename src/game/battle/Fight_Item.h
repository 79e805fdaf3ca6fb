#pragma once
// A pickup thrown onto the battlefield (a coin, a stone, a box...); every one lives in the pool's
// Coin or Items array. So far it carries what the droppers set before they show it; its toss,
// landing, fade and collection come with the pickups' own work.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

class Fight_Item : public engine::Behaviour {
public:
    engine::Transform* ThisTransform = nullptr;
    engine::SpriteRenderer* sprite_img = nullptr;
    int Item_Number = 0;
    // Still lying on the field: a dropper settles it through Get before reusing its slot.
    bool GET_Possible = true;
    bool GGOK_Front = false;

    void Get() { GET_Possible = false; }
};
