#pragma once
// One skill button of the battle screen (the screen hub holds them in `skill_Use_BTNs`, one per
// skill): it shows whether its skill is locked, cooling down or ready, and keeps the remaining
// cool-down in the store so that it survives leaving the game. So far it loads and refreshes its
// state; the press and the countdown come with the skills' own work.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Skill_Use_BTN : public engine::Behaviour {
public:
    // At or below this level the skill is locked.
    static constexpr int LOCKED_LEVEL = 0;
    // A remaining cool-down at or below this is ready.
    static constexpr float READY_THRESHOLD = 0.0f;
    static constexpr float DEFAULT_COOLTIME = 0.0f;
    // Fill of the cool-down cover when ready and when locked.
    static constexpr float READY_FILL = 0.0f;
    static constexpr float LOCKED_FILL = 1.0f;

    ui::Label* Sec_label = nullptr;
    ui::Sprite* Cool_sprite = nullptr;
    engine::GameObject* Flash = nullptr;
    bool Possible = false;
    // The skill's effect runs; set when it fires, cleared by the effect's end.
    bool USE_ING = false;
    int Skill_ID = 0;
    float Skill_Cooltime_now = 0;
    engine::GameObject* ING_EF = nullptr;
    float SAve_Check = 0;

    // The cannon's set-up: the saved cool-down and the locked or ready look; the button is shown.
    void LOAD();
    // Skill levels changed: an unlocked skill becomes ready at once, and the flash plays.
    void Setting();
    bool Locked() const;

private:
    void load_cooltime();
    void show_locked();
};
