#include "game/shell/Tutorial_Manager.h"

#include "engine/Registry.h"
#include "engine/World.h"
#include "game/shell/SoundManager.h"

Tutorial_Manager* Tutorial_Manager::me = nullptr;

void Tutorial_Manager::awake() { engine::register_me(me, this); }

void Tutorial_Manager::on_destroy() { engine::unregister_me(me, this); }

void Tutorial_Manager::start() {
    if (Tutorial_Step >= FINISHED_STEP) game_object().set_active(false);
}

void Tutorial_Manager::on_disable() {
    for (auto* lock : {Missile_LOCK, Marine_LOCK, Dungeon_LOCK, Artifact_LOCK}) engine::set_shown(lock, false);
}

void Tutorial_Manager::show_img(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(Tutorial_IMGs.size()) && Tutorial_IMGs[index])
        Tutorial_IMGs[index]->set_active(on);
}

void Tutorial_Manager::Set_Dungeon_Tuto() {
    if (SoundManager::me) SoundManager::me->Click();
    world().set_time_scale(TUTORIAL_TIME_SCALE);
    show_img(DUNGEON_IMG, true);
    engine::set_shown(Dungeon_LOCK, false);
    CHECK = false;
}

void Tutorial_Manager::Set_TIME_ATK_Tuto() {
    game_object().set_active(true);
    if (SoundManager::me) SoundManager::me->Click();
    world().set_time_scale(TUTORIAL_TIME_SCALE);
    show_img(TIME_ATK_IMG, true);
    engine::set_shown(TIME_ATK_LOCK, false);
    CHECK = false;
}
