#pragma once
// One item row of the currency shop: plain rows cost a uranium price and are granted by REAL_BUY,
// package rows cost needCoin, paid out of the same uranium, and are granted by REAL_GET. The shop
// panel sets its rows up each time it opens; the box buy window and the speed offer buy through
// them too.
#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace ui {
class Label;
}

class Shop_Item_BTN : public engine::Behaviour {
public:
    static constexpr int NO_SKILL = -1;
    // The cool-down a package's skill is set to: ready at once.
    static constexpr float PACKAGE_SKILL_COOLTIME = 0.0f;
    static constexpr int DEFAULT_NEED_COIN = 100;
    static constexpr int ITEMS = 24;

    // The rows by id. Box rows first (the fairy's saved offers are rows 0 to 2), then the gold
    // rows, the boosters, the packages and the one-time uranium packs.
    static constexpr int FIRST_BOX_ROW = 0, BOX_ROWS = 5, LOCKON_ROW_L = 5, LOCKON_ROW_S = 6, MINE_ROW_S = 7,
                         MINE_ROW_L = 8, GOLD_ROW = 9, BIG_GOLD_ROW = 10, FIRST_URANIUM_PACKAGE = 11,
                         BOOSTER_PACKAGE = 17, BAZUKA_PACKAGE_A = 18, BAZUKA_PACKAGE_B = 19, BAZUKA_SKILL_PACKAGE = 20,
                         ONCE_PACK_A = 21, ONCE_PACK_B = 22, BAZUKA_QUEST_PACKAGE = 23;
    // The two speed packages are not on the shop's pages: the speed offer's buttons sell them.
    static constexpr int SPEED_PACKAGE_ONE = 21, SPEED_PACKAGE_TWO = 24;
    // A package's entry is its id minus this.
    static constexpr int PACKAGE_OFFSET = 11;
    static constexpr int URANIUM_ENTRY_LAST = 5, BOOSTER_ENTRY = 6, BAZUKA_ENTRY_A = 7, BAZUKA_ENTRY_B = 8,
                         BAZUKA_SKILL_ENTRY = 9, SPEED_ENTRY_ONE = 10, BAZUKA_QUEST_ENTRY = 12, SPEED_ENTRY_TWO = 13;

    // Price and amount of each plain row (and the uranium packages' amounts), by id.
    struct Item {
        int price;
        int value;
    };
    static constexpr std::array<Item, ITEMS - 1> ITEM_TABLE{{
        {100, 1}, {300, 1}, {1000, 1}, {3000, 1}, {10000, 1},  // box rows: one box each
        {350, 20}, {100, 5}, {100, 5}, {350, 20},               // booster charges
        {50, 200}, {200, 1000},                                 // gold rows: monsters' worth of gold
        {0, 120}, {0, 260}, {0, 550}, {0, 1150}, {0, 3000}, {0, 6500},  // uranium packages
        {0, 0}, {0, 0}, {0, 0}, {0, 0},                         // booster and bazooka packages
        {0, 50}, {100, 300},                                    // one-time uranium packs
    }};
    // The box kind of each box row.
    static constexpr std::array<int, BOX_ROWS> BOX_ROW_KINDS{2, 3, 4, 5, 6};
    // The coin price the scene gives each package row, by id (0: not a package).
    static constexpr std::array<int, ITEMS> NEED_COINS{0,   0,   0,    0, 0, 0,    0,   0,    0,    0,    0,   100,
                                                       200, 400, 800, 2000, 4000, 300, 500, 800, 1200, 0, 0, 2000};
    // The gold rows' monster.
    static constexpr int GOLD_MONSTER = 0;
    static constexpr bool GOLD_BOSS = false;
    // A bazooka's count above this is owned.
    static constexpr int BAZUKA_OWNED_ABOVE = 0;
    // What each package gives: a box kind, a bazooka, the skill made ready, the booster charges.
    struct Package {
        int box_kind;
        int bazuka;
    };
    static constexpr Package BAZUKA_A{3, 1}, BAZUKA_B{4, 2}, BAZUKA_SKILL{5, 3}, BAZUKA_QUEST{6, 4};
    static constexpr int PACKAGE_SKILL = 5;
    static constexpr int BOOSTER_PACKAGE_CHARGES = 10;
    static constexpr int QUEST_SLOTS_WITH_PACKAGE = 2;
    // The speed packages: the tier bought, its speed, a uranium bonus and a supply box.
    struct Speed_Package {
        int tier;
        float speed;
        int coins;
    };
    static constexpr Speed_Package SPEED_ONE{1, 1.0f, 300}, SPEED_TWO{2, 2.0f, 600};
    static constexpr int SPEED_PACKAGE_URANIUM = 50, SPEED_PACKAGE_BOX = 1;
    // The one-time uranium packs' flags; a marked flag holds BOUGHT.
    static constexpr int NOT_BOUGHT = 0, BOUGHT = 1;
    // Game seconds the buy button stays hidden before a one-time pack is bought.
    static constexpr float WAIT_DELAY = 0.5f;
    static constexpr int NO_GROUP = 0;

    int Item_ID = 0;
    bool IAP = false;
    int needCoin = DEFAULT_NEED_COIN;
    engine::BigInteger Price;
    engine::BigInteger Get_Value;
    ui::Label* name_Label = nullptr;
    ui::Label* word_Label = nullptr;
    ui::Label* Price_Label = nullptr;
    engine::GameObject* Btn_BUY = nullptr;
    // The skill whose button a package of this row readies, or NO_SKILL.
    int Package_Skill_ID = NO_SKILL;

    // Fills the price, the amount and the texts from the id; an owned bazooka or a bought one-time
    // pack hides its buy button.
    void Setting();
    // The buy button: the box buy window, a short wait, or the purchase at once, by the row's group.
    void Buy_Try();
    engine::Routine Wait_Seconds();
    // Pays and grants. Refused, with nothing paid, when the uranium does not cover the price or a
    // one-time pack is bought already.
    void REAL_BUY();
    // Grants the row's package without further payment (the caller has paid).
    void REAL_GET();

    // The buy group of an id, 1 to 6, or NO_GROUP.
    static int Group(int id);
    static bool Is_Box_Row(int id) { return id >= FIRST_BOX_ROW && id < FIRST_BOX_ROW + BOX_ROWS; }
    static bool Is_Bazuka_Row(int id) { return id >= BAZUKA_PACKAGE_A && id <= BAZUKA_SKILL_PACKAGE; }
    static std::string_view Once_Key(int id);

private:
    void grant_plain();
    void grant_package(const Package& p);
    void grant_speed(const Speed_Package& s);
    void ready_package_skill();
    void boosters(int lockon, int mine);
    bool once_bought() const;
};
