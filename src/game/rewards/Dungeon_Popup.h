#pragma once
// The dungeon screen: the chapter map whose intro popup starts a dungeon, and the drop-port reset
// (the game's prestige), whose button restarts the battle. One per game scene, held by the hub.
#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"

class Dungeon_Popup : public engine::Behaviour {
public:
    // Game_Speed while the drop-port animation plays; the restart sets it again when it ends.
    static constexpr float DROPPORT_GAME_SPEED = 0.0f;
    // The uranium price of the paid drop port, and DIABLO_LAPTIME after a drop port.
    static constexpr int PRICE_DOUBLE = 300;
    static constexpr float DIABLO_LAPTIME_RESET = 0.0f;

    // The crystal a drop port gives, worked out when its ask popup opens.
    engine::BigInteger Total_Get_Gas;
    int Price_Double = PRICE_DOUBLE;
    // The intro popup's play button and the drop port's ask popup.
    engine::GameObject* GO_BTN = nullptr;
    engine::GameObject* DropPort_ASK_Popup = nullptr;

    // Opens the dungeon map on the popup stack.
    void Setting();
    // Bound to the intro popup's play button: closes the intro and starts the chosen dungeon.
    void PLAY_TO_DUNGEON();
    // Bound to the drop-port confirm button: plays the drop port and restarts the battle.
    void USE_Drop_Port();
    // Bound to the paid button: the gain for uranium and a restart, keeping every level.
    void USE_Drop_Port_URANUM();

private:
    void restart_after_drop_port();
};
