/*
 * Each move raises Count, pushing the next trigger one piece length further left, and hands the
 * turn to the other piece.
 */
#include "game/shell/Map_Looping.h"

void Map_Looping::on_enable() {
    Count = START_COUNT;
    change_Target = START_TARGET;
    for (int i = 0; i < static_cast<int>(Maps.size()); ++i)
        if (Maps[i]) Maps[i]->transform().set_local_position({PIECE_LENGTH * i, PIECE_Y, PIECE_Z});
}

void Map_Looping::update() {
    if (!ThisTransform || ThisTransform->local_position().x > -PIECE_LENGTH * Count) return;
    // With Count 1, the strip reaching -20.48 sends piece 0 to 40.96, just past piece 1 at 20.48.
    if (engine::GameObject* piece = Maps[change_Target])
        piece->transform().set_local_position({PIECE_LENGTH * (Count + AHEAD_OFFSET), PIECE_Y, PIECE_Z});
    ++Count;
    change_Target = 1 - change_Target;
}
