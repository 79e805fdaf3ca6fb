#pragma once
// A pickup thrown onto the battlefield (a coin, a stone, a part, a box, a candy); every one lives
// in the pool's Coin or Items array. The dropper sets its kind and picture, places it and shows it
// again; from then on it runs by itself: tossed up by its body, it falls back, lands at a height
// drawn for it, lies there a moment, fades out and hides itself. It books nothing: the droppers
// credit what a drop is worth.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec.h"

enum class Item_Type { Coin, Crystal, Item, Weapon };

class Fight_Item : public engine::Behaviour {
public:
    // The toss: a straight push for front drops, otherwise one drawn from [X_POWER_MIN, X_POWER_MAX);
    // the upward push from [Y_POWER_MIN, Y_POWER_MAX).
    static constexpr float STRAIGHT_X_POWER = 1.0f;
    static constexpr int X_POWER_MIN = -2, X_POWER_MAX = 3;
    static constexpr int Y_POWER_MIN = 4, Y_POWER_MAX = 7;
    static constexpr float TOSS_GRAVITY = 1.0f;
    static constexpr float RESTING_GRAVITY = 0.0f;
    static constexpr float FADE_GRAVITY = 0.0f;  // a rare drop stays where it lies while it glows
    static constexpr engine::Vec3 LANDING_VELOCITY{0, 0, 0};
    // Heights are measured from where the pickup was shown: it arms once it has risen past the
    // arming rise, and lands at a height drawn below its starting point.
    static constexpr float ARMING_RISE = 0.3f;
    static constexpr float LANDING_MIN = -0.8f, LANDING_MAX = -0.3f;
    static constexpr engine::Color STANDARD_COLOR{1, 1, 1, 1};
    // Lying on the ground before it fades, plus a random extra so a heap does not vanish at once.
    static constexpr float LIE_TIME = 1.0f;
    static constexpr float LIE_EXTRA_MAX = 0.5f;
    static constexpr float FOLLOW_TIME = 0.5f;
    // A plain fade and the slower one of rare drops: start alpha, step, count, interval.
    struct Fade {
        float start, step;
        int count;
        float interval;
    };
    static constexpr Fade PLAIN_FADE{1.0f, 0.1f, 10, 0.05f};
    static constexpr Fade RARE_FADE{1.0f, 0.05f, 20, 0.1f};
    // The item numbers of the rare drops; zero is a plain coin.
    static constexpr int PLAIN_ITEM = 0;
    static constexpr int BOX_ITEM = 1;
    static constexpr int PART_ITEM = 2;
    static constexpr engine::Vec3 RARE_EF_OFFSET{0, 0.3f, 0};
    static constexpr const char* BOX_MESSAGE_KEY = "Get_Box";
    static constexpr const char* PART_MESSAGE_KEY = "Get_Portal_Parts";
    // Where Delete leaves a pickup: still, weightless and on the pool's layer.
    static constexpr float DELETE_GRAVITY = 0.0f;
    static constexpr engine::Vec3 DELETE_VELOCITY{0, 0, 0};
    static constexpr int DELETE_LAYER = 0;

    engine::Transform* ThisTransform = nullptr;  // its own transform when left empty
    engine::Rigidbody2D* rigidbody2D = nullptr;
    Item_Type item_type = Item_Type::Coin;
    engine::SpriteRenderer* sprite_img = nullptr;
    float y_position = 0;
    engine::Transform* Target = nullptr;
    int Item_Number = PLAIN_ITEM;
    bool follow = false;
    float speed = 0;
    int bounce_count = 0;
    bool Hold = false;
    bool GET_ing = false;
    // Still lying on the field: a dropper settles it through Get before reusing its slot.
    bool GET_Possible = true;
    float X_power = 0;
    float Y_power = 0;
    float Randing_Position = 0;
    bool Randing_Possible = false;
    bool GGOK_Front = false;

    void on_enable() override;
    void on_disable() override;
    void update() override;

    static constexpr float STANDARD_SCALE = 1.0f;

    // What a dropper hands out: the picture (none keeps the slot's last one), the item number, a
    // front toss, the scale, and whether a slot still lying on the field is collected first.
    struct Drop {
        const std::string* sprite = nullptr;
        int item_number = PLAIN_ITEM;
        bool front = false;
        float scale = STANDARD_SCALE;
        bool settle = true;
    };
    // Takes the pickup at the cursor (which moves on and wraps), sets it up as `drop`, places it
    // at `at` and shows it again so that its toss starts over. Null when the array is empty.
    static Fight_Item* Throw(std::vector<Fight_Item*>& pool, int& cursor, const Drop& drop, engine::Vec3 at);

    void ItemSetting(int /*Number*/) {}
    // Collects the pickup at once.
    void Get();
    // Takes the pickup out of play.
    void Delete();
    engine::Routine FadeOut();
    engine::Routine Follow_Player();

private:
    engine::Transform& own() { return ThisTransform ? *ThisTransform : transform(); }
    bool rare() const { return GGOK_Front && (Item_Number == BOX_ITEM || Item_Number == PART_ITEM); }
    void attach_rare_effect();
    void detach_rare_effect();
    void land();
    engine::GameObject* m_rare_home = nullptr;
};
