#pragma once
// The hidden uranium gift: a screen that hides a one-time gift offers it here with its own gift id;
// the first time, the popup shows that spot's text, and closing it pays the gift for good. One per
// game scene, held by the screen hub as `uranium_Gift_Popup`.
#include <cstddef>

#include "engine/Behaviour.h"
#include "game/data/Now_Data.h"

namespace ui {
class Label;
}

class Uranium_Gift_Popup : public engine::Behaviour {
public:
    // The gift id of every spot that hides one.
    // The pause menu's entries use the hub's ids (UI_Master::PAUSE_GIFT ...), the same values.
    static constexpr int GIFT_PAUSE_MENU = 0;
    static constexpr int GIFT_MUSEUM = 1;
    static constexpr int GIFT_ACHIEVEMENTS = 2;
    static constexpr int GIFT_INFORMATION = 3;
    static constexpr int GIFT_LANGUAGE = 4;
    static constexpr int GIFT_SOUND_TOGGLE = 5;
    static constexpr int GIFT_MUSIC_TOGGLE = 6;
    static constexpr int GIFT_SHOP_TAB_B = 7;
    static constexpr int GIFT_SHOP_TAB_D = 8;
    static constexpr int GIFT_BAZUKA_CHANGE = 9;
    static constexpr int GIFT_COUNT = 10;
    static_assert(static_cast<std::size_t>(GIFT_COUNT) <= Now_Data::HIDDEN_LENGTH, "a flag per gift");

    // HIDDEN[id]: a new game writes NOT_FOUND; closing the popup writes FOUND.
    static constexpr int NOT_FOUND = 0;
    static constexpr int FOUND = 1;
    static constexpr int GIFT_AMOUNT = 50;
    static constexpr const char* WORD_KEY_PREFIX = "Uranium_Gift_Word_";
    static constexpr const char* REWARD_WORD_KEY = "Uranium_Gift_Reward";
    static constexpr const char* REWARD_FORMAT = "{0} +{1}";
    static constexpr int NO_ID = -1;

    int URANIUM_ID = NO_ID;
    ui::Label* Word_Label = nullptr;
    ui::Label* Reward_Label = nullptr;

    // Called by a spot each time it opens: shows the popup while that spot's gift is not found.
    void Setting(int ID);
    // Closing the popup pays the gift it shows.
    void on_disable() override;

    // Whether the gift of that id waits to be found (false for an id without a gift).
    static bool Waiting(int ID);
};
