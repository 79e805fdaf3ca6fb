// The unit rows in the game scene: joining units in table order and raising their levels for gold
// in three sizes.
#include "game/upgrades/Unit_Upgrade_BTN.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/GameState.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/ScreenChange_by_ratio.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "support/EnableCounter.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;
using Row = Unit_Upgrade_BTN;

namespace {
class UnitRows : public test_support::SceneFixture {
protected:
    UnitRows() : SceneFixture(three_units()) {
        data = scene->save_state;
        screen = scene->hub->unit_Explain_panel;
        data->Price_Free_Unit = 0;
    }
    Row& row(int id) { return *screen->unit_upgrade_BTNs[static_cast<std::size_t>(id)]; }
    int& level(int id) { return data->Now_Unit_LV[static_cast<std::size_t>(id)]; }
    int stored_level(int id) { return Security::GetInt(SaveKeys::indexed(SaveKeys::Now_Unit_LV, std::size_t(id)), -1); }
    BigInteger gold() const { return data->GOLD - data->PASWORD_KI_A; }
    void set_gold(const BigInteger& amount) { data->GoldChange(amount - gold()); }
    // The price of raising the unit from `from` by `count` levels, one level at a time.
    BigInteger sum_of_one_level_prices(int id, int from, int count) {
        BigInteger sum(0);
        for (int L = from; L < from + count; ++L) sum += Unit_DB::me->Price_by_LV(id, L);
        return sum;
    }
    bool shown(engine::GameObject* o) const { return o->active_in_hierarchy(); }
    bool warned(const char* key) const {
        return scene->hub->Warining_OBJ->active_self() && scene->hub->Warining_MSG->text == ui::Localization::get(key);
    }
    int point(std::size_t i) const { return Unit_DB::me->LV_Point[i]; }

    Now_Data* data = nullptr;
    Unit_Explain_panel* screen = nullptr;
};

enum class Size { One, Ten, Hundred };
int levels_of(Size s) { return s == Size::One ? 1 : s == Size::Ten ? Row::TEN_SIZE : Row::TENTEN_SIZE; }
void press(Row& r, Size s) {
    if (s == Size::One) r.Upgrade_One();
    if (s == Size::Ten) r.Upgrade_TEN();
    if (s == Size::Hundred) r.Upgrade_TENTEN();
}
}  // namespace

TEST_F(UnitRows, EachSizeCostsTheOneLevelPricesOfTheLevelsItCrossesAndRaisesTheLevelByItsCount) {
    const int base = point(Row::SUPER_BASE_ENTRY);
    struct Case {
        int level;
        bool ten, hundred;  // whether the jump fits below the limit
    };
    const Case cases[] = {
        {1, true, true},
        {24, true, true},           // the ten size crosses a level point, whose price jumps
        {base - Row::TENTEN_SIZE - 20, true, true},
        {base - 5, false, false},   // neither bigger jump may pass the cap
        {base - Row::TEN_SIZE - 1, true, false},
        {base - Row::TEN_SIZE, false, false},  // a jump that would land on the cap is not offered
        {base - Row::TENTEN_SIZE, true, false},
        {base, false, false},       // the next level is the super form's first
        {base + 500, true, true},   // super mode
        {2 * base - 50, true, false},
        {2 * base - Row::TEN_SIZE, false, false},  // nor on the maximum in super mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        level(0) = c.level;
        Row& r = row(0);
        r.Price_Update(true);
        EXPECT_EQ(r.Price_Upgrade, Unit_DB::me->Price_by_LV(0, c.level == base ? base + 1 : c.level));
        EXPECT_EQ(r.Upgrade_BTN_TEN->active_self(), c.ten);
        EXPECT_EQ(r.Upgrade_BTN_TENTEN->active_self(), c.hundred);
        if (c.ten) {
            EXPECT_EQ(r.Price_Upgrade_TEN, sum_of_one_level_prices(0, c.level, Row::TEN_SIZE));
        }
        if (c.hundred) {
            EXPECT_EQ(r.Price_Upgrade_TENTEN, sum_of_one_level_prices(0, c.level, Row::TENTEN_SIZE));
        }

        for (Size s : {Size::One, Size::Ten, Size::Hundred}) {
            if ((s == Size::Ten && !c.ten) || (s == Size::Hundred && !c.hundred)) continue;
            level(0) = c.level;
            const BigInteger price = s == Size::One ? Unit_DB::me->Price_by_LV(0, c.level == base ? base + 1 : c.level)
                                                    : sum_of_one_level_prices(0, c.level, levels_of(s));
            set_gold(price);
            press(r, s);
            EXPECT_EQ(gold(), BigInteger(0)) << "exactly the price is paid";
            EXPECT_EQ(level(0), c.level + levels_of(s));
            EXPECT_EQ(stored_level(0), c.level + levels_of(s));
        }
    }
}

TEST_F(UnitRows, RefusedLevelUpsWarnAndChangeNothing) {
    const int cap = point(Row::CAP_ENTRY);
    constexpr int PLENTY = -1, NONE = -2;
    struct Case {
        const char* what;
        int unit, own_level, before_level;
        Size size;
        int gold_short_by;  // below the price; PLENTY or NONE
        const char* warning;
    };
    const Case cases[] = {
        {"the unit before has not joined", 1, 0, 0, Size::One, PLENTY, Row::NEED_BEFORE_KEY},
        {"at the highest level", 0, 2 * cap, 0, Size::One, PLENTY, Row::LIMIT_KEY},
        {"one gold short of a level", 0, 5, 0, Size::One, 1, Row::NOT_ENOUGH_KEY},
        {"one gold short of ten levels", 0, 5, 0, Size::Ten, 1, Row::NOT_ENOUGH_KEY},
        {"one gold short of a hundred levels", 0, 5, 0, Size::Hundred, 1, Row::NOT_ENOUGH_KEY},
        // The row is pressed before the screen ever priced it: no free join.
        {"no gold, row never set up", 0, 0, 0, Size::One, NONE, Row::NOT_ENOUGH_KEY},
        {"ten levels would pass the cap", 0, cap - 5, 0, Size::Ten, PLENTY, Row::LIMIT_KEY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(data->Now_Unit_LV.begin(), data->Now_Unit_LV.end(), 0);
        level(c.unit) = c.own_level;
        if (c.unit > 0) level(c.unit - 1) = c.before_level;
        Row& r = row(c.unit);
        const BigInteger price = c.size == Size::One
                                     ? Unit_DB::me->Price_by_LV(c.unit, c.own_level)
                                     : sum_of_one_level_prices(c.unit, c.own_level, levels_of(c.size));
        set_gold(c.gold_short_by == PLENTY ? price * BigInteger(10)
                 : c.gold_short_by == NONE ? BigInteger(0)
                                           : price - BigInteger(c.gold_short_by));
        const BigInteger before = gold();
        scene->hub->Warining_OBJ->set_active(false);

        press(r, c.size);
        EXPECT_TRUE(warned(c.warning));
        EXPECT_EQ(level(c.unit), c.own_level);
        EXPECT_EQ(stored_level(c.unit), -1) << "nothing stored";
        EXPECT_EQ(gold(), before);
    }
}

TEST_F(UnitRows, AJoinBringsTheUnitInAndEveryLevelIsStoredForTheNextLoad) {
    Character& unit = *scene->units[0];
    ASSERT_FALSE(unit.game_object().active_self());
    set_gold(Unit_DB::me->Price_by_LV(0, 0));
    row(0).Upgrade_One();
    EXPECT_EQ(level(0), 1);
    EXPECT_TRUE(unit.game_object().active_self()) << "born into the battle";
    EXPECT_EQ(unit.Basic_Data.ATK, Unit_DB::me->DMG_by_LV(0, 1));

    // A free level-up of an affordable level: gold stays, the level rises, the good news shows;
    // the fighting unit takes its new level's damage at once.
    data->Price_Free_Unit = static_cast<float>(Row::FREE_ROLL_MAX);
    const BigInteger price = Unit_DB::me->Price_by_LV(0, 1);
    set_gold(price);
    row(0).Upgrade_One();
    EXPECT_EQ(gold(), price);
    EXPECT_EQ(level(0), 2);
    EXPECT_TRUE(scene->hub->Good_MSG_OBJ->active_self());
    EXPECT_EQ(scene->hub->Good_MSG_Label->text, ui::Localization::get(Row::FREE_KEY));
    EXPECT_EQ(unit.Basic_Data.ATK, Unit_DB::me->DMG_by_LV(0, 2));

    // Ten more, paid: the load of the next game reads the last level back.
    data->Price_Free_Unit = 0;
    set_gold(sum_of_one_level_prices(0, 2, Row::TEN_SIZE));
    row(0).Upgrade_TEN();
    scene->reload();
    EXPECT_EQ(scene->save_state->Now_Unit_LV[0], 2 + Row::TEN_SIZE);
}

TEST_F(UnitRows, TheBiggerSizesShowForTheWaitAfterEachLevelUpWhileTheyFit) {
    level(0) = 5;
    screen->Setting();
    Row& r = row(0);
    EXPECT_FALSE(shown(r.Upgrade_BTN_TEN)) << "hidden when the screen opens";
    EXPECT_FALSE(shown(r.Upgrade_BTN_TENTEN));

    set_gold(BigInteger::pow10(60));
    r.Upgrade_One();
    EXPECT_TRUE(shown(r.Upgrade_BTN_TEN));
    EXPECT_TRUE(shown(r.Upgrade_BTN_TENTEN));
    run(Row::WAIT_UPGRADE_TIME - 1.0);
    r.Upgrade_One();  // starts the wait over
    run(1.5);
    EXPECT_TRUE(shown(r.Upgrade_BTN_TEN));
    run(Row::WAIT_UPGRADE_TIME - 1.0);
    EXPECT_FALSE(shown(r.Upgrade_BTN_TEN));
    EXPECT_FALSE(shown(r.Upgrade_BTN_TENTEN));

    // Near the cap only the jump that fits is offered.
    level(0) = point(Row::CAP_ENTRY) - 60;
    r.Upgrade_One();
    EXPECT_TRUE(shown(r.Upgrade_BTN_TEN));
    EXPECT_FALSE(shown(r.Upgrade_BTN_TENTEN));
}

TEST_F(UnitRows, LevelPointsReachedOneStepAtATimeLightTheirBuffsAndRefreshTheBattle) {
    const int base = point(Row::SUPER_BASE_ENTRY);
    auto& highlight = screen->Unlock_Highlight->add<test_support::EnableCounter>();
    screen->Setting();
    struct Case {
        int from;
        Size size;
        int points_reached;
        int buffs_lit;  // icons showing a reached buff afterwards
    };
    const Case cases[] = {
        {point(0) - 1, Size::One, 1, 1},
        {point(0), Size::One, 0, 1},
        {point(0) - 1, Size::Hundred, 4, 4},  // 10, 25, 50 and 100 on the way to 109
        {base - 1, Size::One, 1, 9},          // the last point, still the unit's own form
        {base, Size::One, 0, 0},              // the super form's buffs start unreached
        {base + point(0) - 1, Size::One, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        level(0) = c.from;
        set_gold(BigInteger::pow10(60));
        const int sounds = played(scene->sound->Unit_Upgrade_Unlock_Ability_sound);
        const int highlights = highlight.enables;
        // The battle-wide refresh rebuilds every bonus from its sources, the unit's buffs among them.
        constexpr float NOT_REBUILT = -1000.0f;
        data->Unit_DMG_PER[0] = NOT_REBUILT;

        press(row(0), c.size);
        EXPECT_EQ(played(scene->sound->Unit_Upgrade_Unlock_Ability_sound) - sounds, c.points_reached);
        EXPECT_EQ(highlight.enables - highlights, c.points_reached);
        EXPECT_EQ(data->Unit_DMG_PER[0] != NOT_REBUILT, c.points_reached > 0);
        int lit = 0;
        for (ui::Sprite* icon : row(0).Unlock_Buff_Icons) lit += icon->sprite_name == Row::BUFF_REACHED;
        EXPECT_EQ(lit, c.buffs_lit);
    }
}

TEST_F(UnitRows, AUnitIsOfferedOnlyOnceTheOneBeforeItHasJoined) {
    screen->Setting();
    EXPECT_TRUE(shown(row(0).Upgrade_BTN));
    EXPECT_EQ(row(0).Upgrade_or_Join_Label->text, ui::Localization::get(Row::JOIN_KEY));
    EXPECT_FALSE(shown(&row(1).game_object())) << "waits for unit 0";
    EXPECT_FALSE(row(1).Upgrade_BTN->active_self());

    set_gold(Unit_DB::me->Price_by_LV(0, 0));
    row(0).Upgrade_One();
    EXPECT_TRUE(shown(&row(1).game_object()));
    EXPECT_FALSE(shown(&row(2).game_object()));
    screen->Setting();
    EXPECT_TRUE(shown(row(1).Upgrade_BTN));
    EXPECT_EQ(row(1).Upgrade_label->text, Now_Data::INT_to_ABC(Unit_DB::me->Price_by_LV(1, 0)));
    EXPECT_EQ(row(1).Unit_Name_label->text, Row::LOCKED_NAME);

    // The third unit's join widens the battle view.
    level(1) = 1;
    screen->Setting();
    set_gold(Unit_DB::me->Price_by_LV(2, 0));
    row(2).Upgrade_One();
    EXPECT_EQ(level(2), 1);
    EXPECT_EQ(scene->layout->Main_size, ScreenChange_by_ratio::PRESETS[1].size);
}

// A join makes way for the unit to be seen landing: the units screen on the stack closes, also
// when a popup was opened over it, which stays up.
TEST_F(UnitRows, AJoinClosesTheUnitsScreenAndNothingAboveIt) {
    engine::GameObject* above = scene->hub->Quest_Change_Popup;
    scene->director->GS = GS_RUNNING;  // the stack takes popups while the battle runs
    for (const bool popup_above : {false, true}) {
        SCOPED_TRACE(popup_above ? "under a popup" : "the top of the stack");
        const int unit = popup_above ? 1 : 0;  // each case joins the next unit
        scene->hub->Popup_Close_All();
        screen->Setting();
        ASSERT_TRUE(screen->game_object().active_self());
        if (popup_above) scene->hub->Popup(above);
        set_gold(Unit_DB::me->Price_by_LV(unit, 0));
        row(unit).Upgrade_One();
        ASSERT_EQ(level(unit), 1);
        EXPECT_FALSE(screen->game_object().active_self()) << "the screen made way";
        EXPECT_EQ(above->active_self(), popup_above);
        EXPECT_EQ(scene->hub->top_popup(), popup_above ? above : nullptr);
        engine::set_shown(above, false);
    }
}
