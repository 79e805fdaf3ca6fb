#pragma once
// The box-opening panel: takes one held box, rolls and books what its row gives (P-stones and
// missile parts, or a Diablo artifact's part for the dark box), then plays the opening and reveals
// the reward cells one by one. It also grants the Diablo lap-time boxes after a Diablo run. One per
// game scene, held by the hub as `box_Open_Panel`.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/rewards/Time_attack_Panel.h"

namespace engine {
class Transform;
}
namespace ui {
class Sprite;
}
class Reward_Icon;

class Box_Open_Panel : public engine::Behaviour {
public:
    // A kind holding more than this has boxes; an opening takes BOX_STEP of them.
    static constexpr int HAS_BOXES_THRESHOLD = 0;
    static constexpr int BOX_STEP = 1;
    // The kind whose box gives a Diablo artifact's part instead of the rolls.
    static constexpr int DARK_BOX_KIND = 7;
    // The P-stone line's cell, then lines A to D in the cells after it.
    static constexpr int STONE_CELL = 0, FIRST_LINE_CELL = 1, LINES = 4;
    static constexpr int CELLS = FIRST_LINE_CELL + LINES;
    // A reward range is drawn band by band: bands of BAND_SIZE ids from `from`, the last one ending at
    // `to`, the lower bands likelier (cumulative chances out of BAND_ROLL, one table per band count).
    static constexpr int BAND_SIZE = 5, BAND_ROLL = 100, MIN_BANDS = 2, MAX_BANDS = 5;
    static constexpr std::array<std::array<int, MAX_BANDS>, MAX_BANDS - MIN_BANDS + 1> BAND_CHANCES{{
        {70, 100, 100, 100, 100},
        {55, 85, 100, 100, 100},
        {45, 75, 93, 100, 100},
        {40, 68, 86, 96, 100},
    }};
    // Dark box: a part of one incomplete Diablo artifact, which the first part makes owned. The
    // draw gives up after DARK_ATTEMPTS tries at complete artifacts.
    static constexpr int DARK_PARTS = 1, DIABLO_OWNED_LV = 1, DIABLO_FIRST_LV = 1, DARK_ATTEMPTS = 100;
    static constexpr const char* DARK_BOX_FULL_LOG = "Box_Open_Panel: every Diablo artifact is complete";
    // The opening: the panel moves in from MOVE_FROM_Y to MOVE_TO_Y, then shakes.
    static constexpr float MOVE_FROM_Y = -1200.0f, MOVE_TO_Y = 0.0f, MOVE_TIME = 0.4f;
    static constexpr float SHAKE_TIME = 0.6f, SHAKE_STRENGTH = 20.0f, SHAKE_RANDOMNESS = 90.0f;
    static constexpr int SHAKE_VIBRATO = 20;
    // The reveal (real seconds): a wait, then each cell after REVEAL_STEP × (cells left) / cells.
    static constexpr float REVEAL_START_WAIT = 0.2f, REVEAL_STEP = 0.3f, REVEAL_END_WAIT = 0.3f;
    // The Diablo reward: the Diablo boss's portrait (after the monster table's rows) and the message.
    static constexpr int DIABLO_PORTRAIT = 26;
    static constexpr const char* DIABLO_REWARD_MSG = "Time attack boxes!";
    static constexpr int TIERS = Time_attack_Panel::TIERS;
    // The card is handed the next missile while more than this many wait, marked as new.
    static constexpr std::size_t CARDS_WAITING = 0;
    static constexpr bool CARD_NEW = true;

    ui::Sprite* box_Sprite = nullptr;
    engine::Transform* ThisTransform = nullptr;
    engine::GameObject* First_Boxshot = nullptr;
    engine::GameObject* Reward_Panel = nullptr;
    std::array<Reward_Icon*, CELLS> reward_Icon{};
    engine::GameObject* Quit_BTN = nullptr;
    int Target_Box_ID = 0;
    int Target_Diablo_ID = 0;
    bool DARKBOX = false;
    bool FIN = false;
    int Get_ID = 0, Get_Value = 0;
    std::vector<int> Get_IDs;
    float BEFORE_DIABLOR_RECORD = 0;
    float NOW_DIABLOR_RECORD = 0;
    std::array<bool, TIERS> Possible_REWARD{};
    bool SKIP = true;

    // Opens one box: of kind ID when Direct (the caller has added it), else of the last kind held.
    void Setting(int ID, bool Direct);
    // After a Diablo run: the boxes of every tier this lap reached that the goal's record had not,
    // added to the held boxes; the lap becomes the record when it is the best.
    void Setting_DIABLO_REWARD(int Diablo_LV);
    // The rolls of the box kind Target_Box_ID (the arguments are not used).
    void REWARD_GETTING(int ID, bool Direct);
    // A missile id from [from, to), the lower bands of the range likelier.
    static int Selceted_ID(int from, int to);
    void Move_End();
    void Shake_End();
    engine::Routine Set_Flow();
    // Bound to the close button: off the popup stack, or hidden when it never got on it.
    void Close();

    // After the reveal, the new-missile card shows each missile this box made owned, one card
    // after the other.
    void update() override;
    void on_disable() override;

private:
    void open_dark_box();
    // The new-missile card's queue, when the scene has the card.
    static std::vector<int>* card_queue();
    void move_in();
};
