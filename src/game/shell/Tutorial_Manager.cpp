#include "game/shell/Tutorial_Manager.h"

#include <algorithm>

#include "engine/Registry.h"
#include "engine/World.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/SoundManager.h"

Tutorial_Manager* Tutorial_Manager::me = nullptr;

void Tutorial_Manager::awake() {
    engine::register_me(me, this);
    Tutorial_Step = Security::GetInt(SaveKeys::Tutorial_Step, FIRST_STEP);
}

void Tutorial_Manager::on_destroy() { engine::unregister_me(me, this); }

void Tutorial_Manager::start() {
    // A finished tutorial switches itself off, which hides the four locks.
    if (Tutorial_Step >= FINISHED_STEP) game_object().set_active(false);
    if (Tutorial_Step > MARINE_OPEN_STEP) engine::set_shown(Marine_LOCK, false);
    const Now_Data* data = Now_Data::me;
    if (!data) return;
    const bool parts_held = std::any_of(data->Misile_Parts.begin(), data->Misile_Parts.end(),
                                        [](int parts) { return parts > MISSILE_OPEN_PARTS; });
    if (data->ALL_DROPPORT > MISSILE_OPEN_DROPPORTS || parts_held) engine::set_shown(Missile_LOCK, false);
    // A player past a few drop ports has seen every feature.
    if (data->ALL_DROPPORT > ALL_OPEN_DROPPORTS)
        for (auto* lock : {Missile_LOCK, Marine_LOCK, Dungeon_LOCK, Artifact_LOCK}) engine::set_shown(lock, false);
    if (data->BEST_LV < DUNGEON_OPEN_LEVEL) engine::set_shown(Dungeon_LOCK, true);
    engine::set_shown(TIME_ATK_LOCK, data->BEST_LV < TIME_ATK_OPEN_LEVEL);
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
