#pragma once
// The dungeon screen: the chapter map whose intro popup starts a dungeon, and the drop-port reset
// (the game's prestige), whose button restarts the battle. One per game scene, held by the hub.
#include "engine/Behaviour.h"

class Dungeon_Popup : public engine::Behaviour {
public:
    // Game_Speed while the drop-port animation plays; the restart sets it again when it ends.
    static constexpr float DROPPORT_GAME_SPEED = 0.0f;

    // Bound to the intro popup's play button: closes the intro and starts the chosen dungeon.
    void PLAY_TO_DUNGEON();
    // Bound to the drop-port confirm button: plays the drop port and restarts the battle.
    void USE_Drop_Port();
};
