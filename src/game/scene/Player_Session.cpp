/*
 * Loads the first loading scene on construction and, through finish(), saves and destroys the game
 * scene once.
 */
#include "game/scene/Player_Session.h"

#include "engine/World.h"
#include "game/data/Now_Data.h"

Player_Session::Player_Session(engine::World& world) : m_world(world), m_scene(world), m_loading(world) {
    m_loading.first().load();
}

Player_Session::~Player_Session() { finish(); }

void Player_Session::finish() {
    if (m_finished) return;
    m_finished = true;
    // Saving comes first because destroy() takes the scene down.
    if (m_scene.save_state) m_scene.save_state->Save_On_Quit();
    m_scene.destroy();
}
