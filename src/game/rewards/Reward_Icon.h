#pragma once
// One cell of a reward row: a picture with a count under it, showing nothing, one missile's parts,
// P-stones or boxes of one kind. It only displays; whoever fills it grants the reward.
#include <string>

#include "engine/Behaviour.h"

namespace ui {
class Label;
class Sprite;
}

class Reward_Icon : public engine::Behaviour {
public:
    static constexpr float P_STONE_SIZE = 80.0f;
    static constexpr float BOX_SIZE = 100.0f;
    // A box count is written only above this; a single box shows its picture alone.
    static constexpr int BOX_COUNT_THRESHOLD = 1;

    ui::Sprite* Target_sprite = nullptr;
    ui::Label* Count_Label = nullptr;
    bool Empty = false;

    void Set_Empty();
    void Setting_Misile(int ID, int value);
    void Setting_P_stone(int value);
    void Setting_Box(int ID, int value);

private:
    void show(const char* sprite, const std::string& count);
};
