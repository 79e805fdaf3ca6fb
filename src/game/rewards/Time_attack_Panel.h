#pragma once
// The time-attack panel: the Diablo lap-time mode's goal for the player's level, the last lap time,
// the five reward tiers (A, the fastest, to E) with their goal times, and covers on the tiers out of
// the last lap's reach and on those the goal's record has already won. Keeps nothing between
// openings. One per game scene, held by the hub as `time_attack_Panel`.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "game/data/Constants.h"

namespace ui {
class Label;
class Slider;
}
class Reward_Icon;

class Time_attack_Panel : public engine::Behaviour {
public:
    static constexpr int TIERS = 5;
    // The goal number: (LV + GOAL_BASE) / GOAL_STEP + GOAL_OFFSET, kept inside the reward table.
    // It is the Diablo level the boss's reward is given for: one per ten stage levels.
    static constexpr int GOAL_BASE = 0, GOAL_STEP = LV_BASE, GOAL_OFFSET = 0;
    // The record of a goal never run; any finished run beats it and wins the last tier.
    static constexpr float RECORD_DEFAULT = 999.0f;
    // The lap time that fills the bar.
    static constexpr float SLIDER_MAX = 300.0f;

    static constexpr const char* GOAL_FORMAT = "{0} {1} {2}";
    static constexpr const char* GOAL_WORD_HEAD = "Time_Attack_Goal_Head";
    static constexpr const char* GOAL_WORD_TAIL = "Time_Attack_Goal_Tail";
    static constexpr const char* TIME_FORMAT = "{0} {1}";
    static constexpr const char* TIME_WORD = "Time_Attack_Lap";
    // Each tier's goal time; tier E asks only for a finished run.
    static constexpr std::array<const char*, TIERS> GOAL_TIME_FORMATS = {"{0} 60{1}", "{0} 90{1}", "{0} 120{1}",
                                                                         "{0} 180{1}", "{0}!"};
    static constexpr const char* GOAL_TIME_WORD_HEAD = "Time_Attack_Under";
    static constexpr const char* GOAL_TIME_WORD_TAIL = "Time_Attack_Sec";
    // Replacing a tier's goal-time text: out of the last lap's reach, or already won by the record.
    static constexpr const char* LOCK_KEY_PREFIX = "Time_Attack_Lock_";
    static constexpr const char* CLEAR_KEY_PREFIX = "Time_Attack_Clear_";
    static constexpr const char* RETRY_KEY = "Time_Attack_Retry";

    ui::Label* Goal_Label = nullptr;
    ui::Label* Time_Label = nullptr;
    ui::Slider* Time_Slider = nullptr;
    std::array<Reward_Icon*, TIERS> reward_Icons{};
    std::array<engine::GameObject*, TIERS> Lock_img{};
    std::array<ui::Label*, TIERS> goaltime_labels{};
    int NOW_GOAL_DIABLO = 0;
    float NOW_DIABLOR_RECORD = RECORD_DEFAULT;

    // Fills the panel from the save state; the hub's time-attack opener calls it.
    void Setting();
    // Bound to the retry button: back to the battle.
    void Retry();

    // The goal number (and reward-table row) of a player level; the Diablo reward uses the same.
    static int Goal_For_LV(int LV);
    // Whether a lap time beats tier k's goal time (the last tier: any finished run).
    static bool Reaches(float lap, int tier);
    // The lap record of a goal (RECORD_DEFAULT when never run), as the Diablo reward stores it.
    static float Stored_Record(int goal);
    static void Store_Record(int goal, float lap);

private:
    void fill_rewards();
    void mark(int tier, const char* key_prefix);
};
