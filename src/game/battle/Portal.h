#pragma once
// The portal on a portal monster. A plain portal shows empty part frames; when the director has a
// rare portal pending, the next set-up turns it into a coloured portal that shows the one part it
// will drop and lives on a timer. The scene puts one on every slot of the portal monster's group.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SpriteRenderer.h"

namespace ui {
class Slider;
}
class Enemy;

class Portal : public engine::Behaviour {
public:
    static constexpr int PLAIN_COLOR = 0;  // a plain portal: no rare colour, no part
    // Colours are drawn from 1 up to this bound (red, green, blue, black).
    static constexpr int COLOR_BOUND = 5;
    // One slot for each part a colour's record in the save state counts.
    static constexpr int PART_SLOTS = 5;
    // A colour's sprite set holds its part pictures first, then the two halves of the frame.
    static constexpr int FRAME_INDEX_A = PART_SLOTS;
    static constexpr int FRAME_INDEX_B = PART_SLOTS + 1;
    static constexpr float RARE_LIFE_TIME = 20.0f;  // seconds at game speed 1
    static constexpr float DEFAULT_LIFE = 0.0f;
    static constexpr float FULL_TIMER = 1.0f;
    static constexpr float END_THRESHOLD = 0.0f;
    static constexpr float PORTAL_LIFT = 0.0f;
    static constexpr const char* RARE_MSG_KEY = "Rare_Portal";        // announcement
    static constexpr const char* RARE_CHAT_KEY = "Rare_Portal_Chat";  // what the monster says
    static constexpr const char* END_MSG_KEY = "Portal_End";          // the rare life ran out

    int Portal_Color = PLAIN_COLOR;
    int Drop_Parts = 0;
    engine::SpriteRenderer* Main_Sprite_A = nullptr;
    engine::SpriteRenderer* Main_Sprite_B = nullptr;
    std::vector<engine::SpriteRenderer*> Portal_Parts;
    ui::Slider* Timer = nullptr;
    Enemy* enemy = nullptr;  // the enemy on this portal's own object when left empty
    float life_time = DEFAULT_LIFE;

    void fixed_update() override;

    // The sprite set of a rare colour (part pictures, then the frame halves); none outside the four.
    static const std::vector<std::string>* Color_Sprites(int colour);

    // Run by the portal monster's birth. ToDefault: a plain portal whatever the director has pending.
    void Setting(bool ToDefault);
    void Default_Portal_Setting();
    // The rare life ran out: the monster stands restored at the spawn point behind a plain portal.
    void ReSetting();

private:
    Enemy* carrier();
    engine::SpriteRenderer* part_slot(int slot) const;
    void show_frame(const std::vector<std::string>& set);
};
