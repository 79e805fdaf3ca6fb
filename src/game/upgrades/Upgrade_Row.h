#pragma once
// What the level-up rows of the upgrade screens (units, skills, normal artifacts) have alike: a
// level-up in three sizes, each a button with its picture, price label and price; the bigger two
// hidden until a level-up offers them for a while. Each row keeps what it pays in, how it prices a
// level and where it stops; the screens place the rows in the scene.
#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "game/data/Constants.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Upgrade_Row : public engine::Behaviour {
public:
    // The three level-up sizes.
    static constexpr int ONE_SIZE = 1;
    static constexpr int TEN_SIZE = LV_BASE;
    static constexpr int TENTEN_SIZE = HUNDRED_SIZE;
    // How long the bigger sizes stay offered after a level-up (seconds of game time).
    static constexpr float WAIT_UPGRADE_TIME = 3.0f;

    engine::BigInteger Price_Upgrade, Price_Upgrade_TEN, Price_Upgrade_TENTEN;

    engine::GameObject* Upgrade_BTN = nullptr;
    engine::GameObject* Upgrade_BTN_TEN = nullptr;
    engine::GameObject* Upgrade_BTN_TENTEN = nullptr;
    ui::Sprite* Upgrade_sprite = nullptr;
    ui::Sprite* Upgrade_sprite_TEN = nullptr;
    ui::Sprite* Upgrade_sprite_TENTEN = nullptr;
    ui::Label* Upgrade_label = nullptr;
    ui::Label* Upgrade_label_TEN = nullptr;
    ui::Label* Upgrade_label_TENTEN = nullptr;

    // Called by the row's screen for every row: in full with OPEN (the bigger sizes hidden, the
    // texts redrawn), else the one-level price only.
    virtual void Setting(bool OPEN);
    // Hides the bigger sizes.
    void Clean();
    virtual void Text_Update() = 0;
    // Refreshes the one-level price; what TEN adds is the row's own.
    virtual void Price_Update(bool TEN) = 0;
    // Bound to the three buttons.
    virtual void Upgrade_One();
    void Upgrade_TEN();
    void Upgrade_TENTEN();
    engine::Routine Wait_Upgrade();

protected:
    // Raises the row's item by count levels and pays for them, working the price out afresh into
    // price, or warns and changes nothing.
    virtual void Upgrade_Size(int count, engine::BigInteger& price) = 0;

    // What a bigger size costs: the one-level prices of the count levels it crosses from level
    // `from`, each priced_at(L) in turn.
    template <class Priced_At>
    static engine::BigInteger levels_price(int from, int count, Priced_At priced_at) {
        engine::BigInteger sum(0);
        for (int L = from; L < from + count; ++L) sum += priced_at(L);
        return sum;
    }
};
