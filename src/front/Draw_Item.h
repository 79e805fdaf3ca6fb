#pragma once
// One thing the window draws in a frame, in window pixels (origin at the top left, y down). The
// layout makes the list from the world; the painter only draws it.
#include <string>

#include "engine/Vec.h"
#include "front/Shape_Table.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
}

namespace front {

struct Draw_Item {
    enum class Kind : unsigned char { Picture, Bar, Text, Button, Card };
    Kind kind = Kind::Picture;
    float x = 0, y = 0;  // centre
    float w = 0, h = 0;
    float rotation = 0;  // degrees, counter-clockwise as the engine turns
    Look look;           // the shape of a picture, the icon of a button
    bool icon = false;   // a button or label shows its look beside its text
    bool flip_x = false;
    engine::Color color{};  // tint of a picture, colour of a text
    float alpha = 1;
    float fill = 1;  // a bar's value, a picture's fill amount
    std::string text;
    float text_px = 16;
    bool shadow = false;  // a text over the battle gets a dark edge
    const engine::GameObject* object = nullptr;  // whose it is (none for a card's title)
    ui::Button* button = nullptr;  // what a press on it clicks
    bool pressable = true;         // a button that is not interactable is drawn dimmed
};

}  // namespace front
