/*
 * Builds the two scenes that lead into the game scene: a looping loading screen driven by
 * Time_Reset, and the Scene_Change overlay with its hidden fade object.
 */
#include "game/scene/Loading_Scenes.h"

#include "engine/Animator.h"
#include "engine/World.h"
#include "game/shell/Time_Reset.h"
#include "ui/Label.h"

Loading_Scenes::Loading_Scenes(engine::World& world)
    : m_first(world, FIRST_SCENE, build_first), m_change(world, CHANGE_SCENE, build_change) {}

void Loading_Scenes::build_first(engine::World& w) {
    auto& screen = w.create(LOADING_SCREEN);
    auto& animator = screen.add<engine::Animator>();
    for (const char* ani : ANIMATIONS) animator.add_clip(ani, {ANIMATION_LENGTH, true, {}});
    auto& loading = screen.add<Time_Reset>();
    loading.FIRST_LOADING = true;
    loading.Loading_animator = &animator;
    // The same names were added as clips above, so whichever entry is picked has a clip on this
    // animator.
    loading.anis.assign(ANIMATIONS.begin(), ANIMATIONS.end());
    loading.Loading_Tip = &w.create("Loading Tip", &screen).add<ui::Label>();
    // Apart from the screen, which switches itself off as the game scene is asked for.
    loading.Loading = &w.create(LOADING_MARKER);
    // Starts hidden, as does the overlay's fade object below.
    loading.Loading->set_active(false);
}

void Loading_Scenes::build_change(engine::World& w) {
    auto& overlay = w.create(OVERLAY);
    auto& change = overlay.add<Scene_Change>();
    change.Origin = &w.create("Origin", &overlay);
    change.Fade = &w.create("Fade", &overlay);
    change.Fade->set_active(false);
}
