#pragma once
// The fairy-box popup: opened by a tap on a flying fairy, it shows the fairy's reward and its
// takes. Whenever it hides, with or without a take, the fairy gives its closing coins and vanishes.
// One per game scene, held by the screen hub as `fairybox_POPUP`.
#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Vec.h"

namespace ui {
class Label;
}
class BoxFairy;

class Fairybox_POPUP : public engine::Behaviour {
public:
    // Reward kinds (0..3 boy kinds, 4..7 man kinds; kind 1 is the instant booster).
    static constexpr int KIND_GOLD_BOY = 0;
    static constexpr int KIND_INSTANT_BOOSTER = 1;
    static constexpr int KIND_ACTION_MAN = 2;
    static constexpr int KIND_BOX = 3;
    static constexpr int KIND_GOLD_MAN = 4;
    static constexpr int KIND_URANIUM = 5;
    static constexpr int KIND_MINERAL_GOLREM = 6;
    static constexpr int KIND_AUTOSHOT_BOOSTER = 7;
    static constexpr int KIND_COUNT = 8;
    // Attacks of the drop-in ally sent by the plain and by the doubled take.
    static constexpr int ACTION_MAN_COUNT = 5;
    static constexpr int ACTION_MAN_COUNT_DOUBLE = 10;
    // A gold reward is worth this many monsters of the first kind at the player's level; the
    // doubled take multiplies it by the variant's factor.
    static constexpr int GOLD_MONSTER = 0;
    static constexpr int BOY_GOLD_VALUE = 20, BOY_GOLD_FACTOR = 2;
    static constexpr int MAN_GOLD_VALUE = 30, MAN_GOLD_FACTOR = 3;
    // The uranium reward is drawn in [URANIUM_MIN, URANIUM_MAX); the doubled take doubles it.
    static constexpr int URANIUM_MIN = 5, URANIUM_MAX = 11, URANIUM_DOUBLE = 2;
    // Seconds of the mineral golem, and auto-shot booster charges, of the plain and doubled takes.
    static constexpr int GOLREM_TIME = 30, GOLREM_TIME_DOUBLE = 60;
    static constexpr int AUTOSHOT_STEP = 1, AUTOSHOT_STEP_DOUBLE = 2;
    // Box kinds of the plain and doubled box takes.
    static constexpr int BOX_KIND = 0, BOX_KIND_DOUBLE = 1;
    static constexpr int BOX_STEP = 1;
    // The prices of the uranium take and the P-stone take, by kind (0 = the kind sets none).
    struct Prices {
        int medal, stone;
    };
    static constexpr Prices PRICES[KIND_COUNT] = {{0, 0}, {0, 0}, {10, 5}, {0, 0}, {20, 10}, {0, 0}, {15, 5}, {15, 5}};
    // The auto-shot kind's charges, shown in its text.
    static constexpr int AUTOSHOT_SHOWN = AUTOSHOT_STEP;
    // Buttons of each variant: free take, its advertisement, the second advertisement, the uranium
    // take, close.
    struct Buttons {
        bool normal, ads, ads_2, medal, quit;
    };
    static constexpr Buttons BOY_BUTTONS{true, true, false, true, true};
    static constexpr Buttons MAN_BUTTONS{false, false, true, true, true};
    // The bonus box of each variant: a roll in [0, BONUS_ROLL_MAX) below the variant's chance.
    static constexpr float BONUS_BOX_FLOOR = 0.0f, BONUS_ROLL_MAX = 100.0f;
    static constexpr int WOOD_BOX_KIND = 0, SUPPLY_BOX_KIND = 1;
    // The instant booster: a skill number in [BOOSTER_SKILL_MIN, BOOSTER_SKILL_MAX), its booster's
    // time cut to a share (cloud and double shot) or set (fast units, steam pack).
    static constexpr int BOOSTER_SKILL_MIN = 2, BOOSTER_SKILL_MAX = 6;
    static constexpr float CLOUD_SHOT_SHARE = 0.5f, DOUBLE_SHOT_SHARE = 0.5f;
    static constexpr float FAST_UNITS_TIME = 10.0f, STEAM_PACK_TIME = 5.0f;
    // The uranium kind may pay at once, without its popup: a roll in [0, AT_ONCE_ROLL_MAX) below
    // At_Once_Per.
    static constexpr int AT_ONCE_ROLL_MAX = 100, AT_ONCE_PER = 20;
    static constexpr int FAIRY_BOOM_FLOOR = 0;
    static constexpr const char* BIG_NUMBER_FORMAT = "{0} {1} {2}";
    static constexpr const char* AMOUNT_FORMAT = "{0} {1}";
    // The closing gold: the gold of CLOSING_GOLD_FACTOR monsters of the first kind at the player's
    // level, raised by the box gold bonus (percent points over BONUS_BASE).
    static constexpr int CLOSING_GOLD_MONSTER = 0;
    static constexpr bool CLOSING_GOLD_BOSS = false;
    static constexpr int CLOSING_GOLD_FACTOR = 10;
    static constexpr int BONUS_BASE = 100;
    static constexpr int FAIRY_URANUM_FLOOR = 0;
    static constexpr int FAIRY_STEP = 1;
    // Coins thrown where the fairy vanishes.
    static constexpr int CLOSING_COINS = 5;
    static constexpr int COIN_ITEM_NUMBER = 0;
    static constexpr engine::Vec3 COIN_SCALE{1, 1, 1};

    int Fairy_ID = 0;
    bool FairyMAN = false;
    BoxFairy* target = nullptr;
    engine::BigInteger GET_value;
    int GET_value_INT = 0;
    engine::BigInteger Get_gold;
    int Medal_Price = 0;
    int Stone_Price = 0;
    engine::GameObject* FairyBOX_BOY = nullptr;
    engine::GameObject* FairyBOX_MAN = nullptr;
    ui::Label* Reward_label = nullptr;
    engine::GameObject* Normal_BTN = nullptr;
    engine::GameObject* ADs_BTN = nullptr;
    engine::GameObject* ADs_BTN_2 = nullptr;
    engine::GameObject* QUIT_BTN = nullptr;
    engine::GameObject* Medal_BTN = nullptr;
    ui::Label* Normal_BTN_label = nullptr;
    ui::Label* ADs_BTN_label = nullptr;
    ui::Label* ADs_BTN_2_label = nullptr;
    ui::Label* Medal_BTN_label = nullptr;
    ui::Label* Medal_price_label = nullptr;
    ui::Label* Stone_price_label = nullptr;
    // The chance in percent that the uranium kind pays at once.
    int At_Once_Per = AT_ONCE_PER;

    void on_disable() override;

    // Sets the popup up for reward kind ID and opens it through the popup stack; the instant
    // booster, and now and then the uranium, pay at once and send the fairy off without it.
    void Setting(int ID);
    void Get_Normal();
    // The plain take for P-stones, or the P-stone shop hint when they do not suffice.
    void Get_by_Stone();
    // The doubled take for uranium, or the uranium shop hint when it does not suffice.
    void Get_by_Medal();
    // The advertisement takes do nothing; the popup stays open.
    void Get_by_ADS() {}
    void Get_by_ADS_2() {}
    // Closes the popup (which runs END) and grants the kind's plain or doubled reward.
    void REWARD_GET(bool Double);
    // The closing bonus (gold and coins, a man fairy's uranium), the fairy's exit and the fairy
    // count; runs once each time the opened popup hides.
    void END();
    // One coin pickup from the pool at the fairy.
    void Make_GOLDCoin();

private:
    void set_up_variant();
    void bonus_box(float chance, int kind);
    // False when the kind paid at once and the popup is not to open.
    bool set_up_kind();
    void show_prices();
    void instant_booster();
    engine::BigInteger doubled_gold() const;
    void grant(bool Double);
    bool m_open = false;
};
