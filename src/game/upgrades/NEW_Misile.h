#pragma once
// The card that presents one missile. The scene holds two: the new-missile card (the hub's
// `new_misile`), which shows one at a time the missiles a box or a building has just handed out,
// from a queue the handing-out screens fill; and the tier-up preview (the hub's
// `Upgrade_Missile_Popup`), which shows the collection's selected missile with each option's
// current and next-tier value and the price, and whose confirm button runs the tier-up.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
class Sprite;
}
enum class Option_Card;

class NEW_Misile : public engine::Behaviour {
public:
    int Misile_ID = 0;
    // Missiles still to present, oldest first. Callers clear it and append; Setting takes the head.
    std::vector<int> GET_Misile_IDs;

    ui::Sprite* Misile_sprite = nullptr;  // its parent object is the picture holder
    ui::Label* label_Name = nullptr;
    ui::Label* Rare_Label = nullptr;
    ui::Label* MISSILE_WORD = nullptr;
    ui::Label* Buff_A_label = nullptr;
    ui::Label* Buff_A_value_label = nullptr;
    ui::Label* Buff_B_label = nullptr;
    ui::Label* Buff_B_value_label = nullptr;
    ui::Label* Buff_C_label = nullptr;
    ui::Label* Buff_C_value_label = nullptr;
    ui::Label* P_Buff_A_label = nullptr;
    ui::Label* P_Buff_A_value_label = nullptr;
    ui::Label* P_Buff_B_label = nullptr;
    ui::Label* P_Buff_B_value_label = nullptr;
    ui::Label* P_Buff_C_label = nullptr;
    ui::Label* P_Buff_C_value_label = nullptr;
    ui::Label* Price_Label = nullptr;  // the preview only
    engine::GameObject* NEW_obj = nullptr;

    // Presents the next queued missile and opens the card; NEW shows the new mark. Nothing happens
    // while the queue is empty.
    void Setting(bool NEW);
    // Fills the preview for missile M_ID with the price the collection's detail card shows, and
    // opens it. Closing it without confirming changes nothing.
    void Setting_for_Upgrade(int M_ID);
    // Bound to the card's close button; also how a confirmed tier-up closes the preview. A card
    // shown while the battle was not running never got on the popup stack, so it closes itself
    // rather than whatever is on top.
    void Close();

private:
    // Name, rarity and the six option slots as that card writes them.
    void fill(Option_Card card);
};
