#pragma once
// One skill button of the battle screen (the screen hub holds them in `skill_Use_BTNs`, one per
// skill): it shows whether its skill is locked, cooling down or ready, fires the skill on the
// cannon when pressed ready, and counts the cool-down down while the skill's effect is over. The
// remaining cool-down is kept in the store so that it survives leaving the game.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "game/data/Quest_Goal_Type.h"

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
    // Seconds of cool-down taken per fixed step at game speed 1.
    static constexpr float STEP = 0.02f;
    // The remaining cool-down is saved this often while it counts, so a quit loses at most this.
    static constexpr float SAVE_PERIOD = 5.0f;
    static constexpr float SAVE_RESET = 0.0f;
    // The cool-down bonuses are percent off the full cool-down; none goes below the floor.
    static constexpr float COOLTIME_BASE = 100.0f, COOLTIME_DIVISOR = 100.0f, COOLTIME_FLOOR = 1.0f;
    // The cool-down buff halves the cool-down of a skill used while it runs.
    static constexpr float BUFF_FACTOR = 0.5f;
    // The after-use chances are percent; a chance at or below its threshold is not rolled.
    static constexpr int ROLL_BOUND = 100;
    static constexpr float ACTION_MAN_THRESHOLD = 0.0f, COOL_RESET_THRESHOLD = 0.0f;
    static constexpr float CLEARED_COOLTIME = 0.0f;
    // The six cannon skills have the ids from the first on, in the order Skill_A to Skill_F; the
    // small drop-in allies come after them.
    static constexpr int FIRST_SKILL_ID = 0;
    static constexpr int CANNON_SKILLS = 6;
    static constexpr int MINI_ALLY_SKILL_ID = FIRST_SKILL_ID + CANNON_SKILLS;
    // The sixth skill's button also covers that skill in the missile popup while it is locked.
    static constexpr int SKILL_6_BG_ID = FIRST_SKILL_ID + CANNON_SKILLS - 1;
    static constexpr int ACTION_MAN_ENTRY = 1;
    static constexpr int MINI_ALLY_ENTRY = 0;
    static constexpr Quest_Goal_Type USE_GOAL = Quest_Goal_Type::ALL_SKILL_USE;
    static constexpr Quest_Goal_Type USE_SUB_QUEST_GOAL = Quest_Goal_Type::NOW_SKILL_USE;
    static constexpr const char* LOCKED_KEY = "Skill_Locked";
    static constexpr const char* NOT_READY_KEY = "Skill_NoTime";
    static constexpr const char* UNKNOWN_KEY = "Skill_Not";
    static constexpr const char* SECONDS_FORMAT = "{0}s";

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
    // The countdown, only for an unlocked skill that is neither ready nor running.
    void fixed_update() override;
    // The press: a warning when locked or cooling, otherwise the skill fires and cools down.
    void OnClick();
    bool Locked() const;

private:
    void load_cooltime();
    void save_cooltime() const;
    void show_locked();
    void show_ready();
    void cover_in_missile_popup() const;
    // A step of the countdown. Out of line: the locked buttons, which are most in a battle, then
    // leave the step with no call frame to set up.
    [[gnu::noinline]] void cool_down();
    // The full cool-down from the skill table; 0 when the table has no row for this skill.
    float cool() const;
    float use_cooltime() const;
    bool fires_something() const;
    void count_use();
    void roll_after_use();
    void fire();
};
