// The skills section of the missile popup: skills learnt in table order and raised for gold, the
// battle's skill buttons coming in with their first level.
#include "game/upgrades/Skill_Upgrade_BTN.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Skill_Popup.h"
#include "support/SceneFixture.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {
// Tests start with all skill levels at 0 and the tutorial object switched off. They write levels
// straight into the save state, which skips the payment and the storing that a row's upgrade does.
class SkillRows : public test_support::SceneFixture {
protected:
    SkillRows() : SceneFixture(small_with_tables()) {
        scene->tutorial->game_object().set_active(false);
        data = scene->save_state;
        skills = scene->hub->skill_Popup;
        std::fill(data->Active_Skill_LV.begin(), data->Active_Skill_LV.end(), 0);
        w().frame(1.0 / 60);
    }
    Skill_Upgrade_BTN& row(int id) { return *skills->Skill_Upgrade_BTNs[static_cast<std::size_t>(id)]; }
    Skill_Use_BTN& button(int id) { return *scene->hub->skill_Use_BTNs[static_cast<std::size_t>(id)]; }
    int& level(int id) { return data->Active_Skill_LV[static_cast<std::size_t>(id)]; }
    // Entry lv holds the cost of the step from lv to lv + 1, so learning a skill reads entry 0.
    // Prices are text in the table, and text that does not parse counts as 0.
    BigInteger price(int id, int lv) {
        return BigInteger::parse_or(Misile_DB::me->skill_DB[static_cast<std::size_t>(id)].Skill_LV[static_cast<std::size_t>(lv)].Price,
                                    BigInteger(0));
    }
    int value(int id) { return Misile_DB::me->skill_DB[static_cast<std::size_t>(id)].Skill_LV[static_cast<std::size_t>(level(id))].Value; }
    // GOLD is kept with PASWORD_KI_A added to it, so the amount held is the difference; GOLD
    // compared directly with a price would be off by that much.
    BigInteger gold() const { return data->GOLD - data->PASWORD_KI_A; }
    // GoldChange takes a change, not a total: with 100 held and 30 wanted it gets -70.
    void set_gold(const BigInteger& amount) { data->GoldChange(amount - gold()); }
    // The message has to be the expected one as well as visible, so a refusal for another reason
    // does not pass.
    bool warned(const char* key) const {
        return scene->hub->Warining_OBJ->active_self() && scene->hub->Warining_MSG->text == ui::Localization::get(key);
    }
    std::vector<bool> rows_shown() {
        std::vector<bool> out;
        for (auto* r : skills->Skill_Upgrade_BTNs) out.push_back(r->game_object().active_self());
        return out;
    }

    Now_Data* data = nullptr;
    Skill_Popup* skills = nullptr;
};
}  // namespace

TEST_F(SkillRows, RowsShowOneSkillPastTheLastOneLearnt) {
    skills->Setting(true);
    EXPECT_EQ(rows_shown(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(row(0).LOCK_BG->active_self());
    EXPECT_EQ(row(0).Skill_Name_label->text, Skill_Upgrade_BTN::LOCKED_TEXT);
    // Levels 1 and 3 make skills 0 and 1 learnt, so rows 0 to 2 show; how high a learnt level is
    // makes no difference.
    level(0) = 1;
    level(1) = 3;
    skills->Setting(true);
    EXPECT_EQ(rows_shown(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(row(1).LOCK_BG->active_self());
    EXPECT_EQ(row(1).Skill_Name_label->text, ui::Localization::get("Skill_Name_1"));
    EXPECT_FALSE(row(1).Upgrade_BTN_TEN->active_self()) << "a skill row offers one level only";
}

TEST_F(SkillRows, TheFirstLevelLearnsTheSkillAndBringsItsBattleButtonIn) {
    button(2).LOAD();
    // Skill 2 can be learnt only once skill 1 has a level.
    level(1) = 1;
    ASSERT_TRUE(button(2).Locked());
    set_gold(price(2, 0));
    row(2).Skill_ID = 2;
    row(2).Upgrade_One();
    EXPECT_EQ(gold(), BigInteger(0)) << "a price equal to the gold held is affordable";
    EXPECT_EQ(level(2), 1);
    // The default of -1 cannot be taken for a level, so a value that was not stored fails the
    // check.
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Active_Skill_LV, 2), -1), 1);
    EXPECT_FALSE(button(2).Locked());
    EXPECT_TRUE(button(2).Possible) << "the button is ready at once";

    // Further levels raise what the skill does; the button stays as it is.
    const int first = value(2);
    // Cleared by hand so that a second level-up that made the button ready again would be noticed.
    button(2).Possible = false;
    set_gold(price(2, 1));
    row(2).Upgrade_One();
    EXPECT_EQ(level(2), 2);
    EXPECT_GT(value(2), first);
    EXPECT_FALSE(button(2).Possible);
}

TEST_F(SkillRows, RefusedLevelUpsWarnAndChangeNothing) {
    const int top = static_cast<int>(Misile_DB::me->skill_DB[0].Skill_LV.size()) - 1;
    struct Case {
        const char* what;
        int id, own_level, before_level, short_by;
        const char* warning;
    };
    // short_by is taken off the price: 1 leaves the player one gold under it, -100000 leaves
    // 100000 over it. The surplus in the first and third cases rules out gold as the reason for
    // the refusal.
    const Case cases[] = {
        {"the skill before is not learnt", 3, 0, 0, -100000, Skill_Upgrade_BTN::NEED_BEFORE_KEY},
        {"one gold short", 0, 4, 0, 1, Skill_Upgrade_BTN::NOT_ENOUGH_KEY},
        {"at the table's last level", 0, top, 0, -100000, Skill_Upgrade_BTN::MAX_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level(c.id) = c.own_level;
        if (c.id > 0) level(c.id - 1) = c.before_level;
        row(c.id).Skill_ID = c.id;
        set_gold(price(c.id, std::min(c.own_level, top)) - BigInteger(c.short_by));
        const BigInteger before = gold();
        row(c.id).Upgrade_One();
        EXPECT_TRUE(warned(c.warning));
        EXPECT_EQ(level(c.id), c.own_level);
        EXPECT_EQ(gold(), before);
    }
    level(0) = top;
    row(0).Price_Update(false);
    EXPECT_FALSE(row(0).Upgrade_BTN->active_self()) << "no button at the last level";
}

TEST_F(SkillRows, ABiggerSizePaysEveryLevelItCrossesAndNeverPassesTheLastLevel) {
    const int top = static_cast<int>(Misile_DB::me->skill_DB[0].Skill_LV.size()) - 1;
    // Start levels below are counted back from top, so this keeps top - TEN_SIZE at 1 or more, a
    // skill already learnt.
    ASSERT_GT(top, Skill_Upgrade_BTN::TEN_SIZE);
    struct Case {
        const char* what;
        int count, from;
        bool fits;
    };
    // A jump may land on the last level but not one past it. The hundred-level case relies on a
    // table whose last level is below 1 + TENTEN_SIZE.
    const Case cases[] = {
        {"ten levels ending on the last", Skill_Upgrade_BTN::TEN_SIZE, top - Skill_Upgrade_BTN::TEN_SIZE, true},
        {"ten levels, one past the last", Skill_Upgrade_BTN::TEN_SIZE, top - Skill_Upgrade_BTN::TEN_SIZE + 1, false},
        {"a hundred levels", Skill_Upgrade_BTN::TENTEN_SIZE, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level(0) = c.from;
        BigInteger cost(0);
        // Stopping at top keeps the sum to steps that exist. In the second case it adds TEN_SIZE -
        // 1 prices, all that is left to buy, and the refused jump must leave that gold whole.
        for (int lv = c.from; lv < std::min(c.from + c.count, top); ++lv) cost += price(0, lv);
        set_gold(cost);
        if (c.count == Skill_Upgrade_BTN::TEN_SIZE)
            row(0).Upgrade_TEN();
        else
            row(0).Upgrade_TENTEN();
        if (c.fits) {
            EXPECT_EQ(level(0), c.from + c.count);
            EXPECT_EQ(gold(), BigInteger(0));
            EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Active_Skill_LV, 0), -1), c.from + c.count);
        } else {
            EXPECT_TRUE(warned(Skill_Upgrade_BTN::MAX_KEY));
            EXPECT_EQ(level(0), c.from);
            EXPECT_EQ(gold(), cost);
        }
    }
}
