#pragma once
// The game's pictures by name, set in the scene and read by the battle and the screens. The
// engine draws nothing itself: a sprite here is the name of a picture asset. Unlike the table
// holders, a later Sprite_DB takes `me` over.
#include <string>
#include <vector>

#include "engine/Behaviour.h"

class Sprite_DB : public engine::Behaviour {
public:
    using Sprite = std::string;
    static Sprite_DB* me;

    Sprite Empty_Missile_Sprite;
    std::vector<Sprite> Misile_Sprite;  // index = missile ID
    std::vector<Sprite> Bazuka_Sprite;
    std::vector<Sprite> Bazukaparts_Sprite;
    std::vector<Sprite> Unit_Face_Sprite;
    std::vector<Sprite> Parts_Sprite;
    std::vector<Sprite> Artifact_Sprite;
    std::vector<Sprite> Diablo_Artifact_Sprite;
    Sprite Mineral;
    Sprite Gold_Mineral;
    Sprite Gas;
    Sprite P_stone;
    Sprite Uranum;
    Sprite Event_Candy;
    Sprite P_stone_BOX;
    std::vector<Sprite> Portal_Parts_Empty;
    std::vector<Sprite> Portal_Parts_Red;
    std::vector<Sprite> Portal_Parts_Green;
    std::vector<Sprite> Portal_Parts_Blue;
    std::vector<Sprite> Portal_Parts_Black;
    std::vector<Sprite> Map_Icon;
    std::vector<Sprite> Monster_Icon;
    std::vector<Sprite> Monster_Face;
    std::vector<Sprite> BOX_Icon;
    std::vector<Sprite> Player_Suite_A;
    std::vector<Sprite> Player_Suite_A_RUN;

    ~Sprite_DB() override;
    void awake() override;
    void on_destroy() override;
};
