#pragma once
// A flying fairy box: the battle director launches it on its timers with a reward kind; it crosses
// the field a few times and escapes unless the player taps it, which opens the fairy popup. Four
// live in the game scene (two variants, each with a double); hidden while not flying.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

class BoxFairy : public engine::Behaviour {
public:
    // Kinds below the split are boy kinds (launched at Fairy_Point_A), the rest man kinds.
    static constexpr int KIND_COUNT = 8;
    static constexpr int KIND_SPLIT = 4;
    static constexpr float START_SPEED = 1.5f;
    static constexpr engine::Vec3 START_SCALE{1, 1, 1};
    // The launch swoops down to the flight height.
    static constexpr float FLIGHT_Y = 2.8f;
    static constexpr float SWOOP_TIME = 1.0f;
    // Flight: along +x by Speed (negative Speed flies back), scaled to the fixed step.
    static constexpr engine::Vec3 DIRECTION{1, 0, 0};
    static constexpr float MOVE_FACTOR = 0.02f;
    // A saved shop offer comes up on a tap while the lifetime drop ports are not above this.
    static constexpr int SAVED_OFFER_DROPPORTS = 2;
    // Event candy given when a tapped fairy vanishes.
    static constexpr int EXIT_CANDY = 1;

    // One turn stage: while ROLL_COUNT holds `roll`, passing `bound` (from below when
    // `moving_right`, else from above) turns the fairy. The last stage's bound is the exit.
    struct Turn {
        int roll;
        float bound;
        bool moving_right;
        bool multiply;  // Speed *= speed, else Speed := speed
        float speed;
        engine::Vec3 scale;
    };
    static constexpr int START_ROLL_COUNT = 4;
    static constexpr int ESCAPED_ROLL_COUNT = 0;
    static constexpr std::array<Turn, 4> TURNS{{
        {4, 4.0f, true, true, -1.0f, {-1, 1, 1}},
        {3, -3.5f, false, true, -1.2f, {1, 1, 1}},
        {2, 4.0f, true, true, -1.5f, {-1, 1, 1}},
        {1, -6.5f, false, false, 0.0f, {1, 1, 1}},
    }};

    int Fairy_ID = 0;
    engine::Transform* ThisTransform = nullptr;
    float Speed = START_SPEED;
    int ROLL_COUNT = START_ROLL_COUNT;
    engine::GameObject* FairyBOX_BOY = nullptr;
    engine::GameObject* FairyBOX_MAN = nullptr;

    static bool Is_Boy_Kind(int id) { return id < KIND_SPLIT; }

    void awake() override;
    void fixed_update() override;

    // Launches the fairy with reward kind ID from its variant's start point.
    void Setting(int ID);
    // The player tapped the fairy: opens its popup, or a saved shop offer, unless another popup
    // is open.
    void Touch();
    // The fairy vanishes with its effects (the popup's close calls it).
    void EXIT();

private:
    engine::Transform& body() const;
};
