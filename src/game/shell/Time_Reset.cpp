#include "game/shell/Time_Reset.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "ui/Label.h"
#include "ui/Localization.h"

void Time_Reset::awake() {
    ON = false;
    if (!FIRST_LOADING) wait_time = OTHER_WAIT_START;
    pick_animation_and_tip();
}

void Time_Reset::pick_animation_and_tip() {
    if (Loading_animator && !anis.empty()) {
        // The drawn animation becomes the animator's own, so showing it again keeps it.
        const std::string& ani = anis[engine::Random::range(0, static_cast<int>(anis.size()))];
        Loading_animator->set_default_clip(ani);
        Loading_animator->play(ani);
    }
    if (Loading_Tip)
        Loading_Tip->text = ui::Localization::get(
            ui::Localization::format(TIP_PATTERN, {std::to_string(engine::Random::range(TIP_FIRST, TIP_END))}));
}

bool Time_Reset::waited() {
    wait_time += static_cast<float>(world().delta_time());
    return wait_time > wait_time_limit;
}

void Time_Reset::update() {
    if (FIRST_LOADING) {
        if (!waited()) return;
        engine::Scene::load_by_name(NEXT_SCENE, engine::Scene::LoadMode::Single);
        // Off, so the load is asked for once; the marker shows until the game scene replaces it.
        game_object().set_active(false);
        if (Loading) Loading->set_active(true);
        return;
    }
    if (!Change_Scene || ON || !waited()) return;
    wait_time = OTHER_WAIT_START;
    OPEN_SCENE();
}

void Time_Reset::OPEN_SCENE() {
    ON = true;
    pick_animation_and_tip();
    engine::Scene::load_by_name(NEXT_SCENE, engine::Scene::LoadMode::Single);
}
