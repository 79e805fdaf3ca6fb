// The missile popup in the game scene: level-ups of one and ten for gold, the class gauge and its
// class-up cards, the launcher parts and the launcher change.
#include "game/upgrades/Misile_Popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/battle/Character.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/BazukaParts_Component_Icon.h"
#include "game/upgrades/Bazuka_SetIcon.h"
#include "game/upgrades/Misile_Classup_panel.h"
#include "game/upgrades/Skill_Upgrade_BTN.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

using engine::BigInteger;

namespace {
// Sets up the popup in a running battle. The free-purchase chance starts at 0 so that price tests
// can expect to pay, and a test that wants a free buy raises it.
class MissilePopup : public test_support::SceneFixture {
protected:
    MissilePopup() : SceneFixture(small_with_tables()) {
        data = scene->save_state;
        popup = scene->hub->Misile_Upgrade_Popup;
        data->Price_Free_Misile = 0;
        data->Bazuka_compo_double_Per = 0;
        // A player past the tutorial, whose pictures would hold the game; the battle has started:
        // bonuses counted, the game at its speed.
        scene->tutorial->game_object().set_active(false);
        scene->director->All_setting();
        scene->director->GS = GS_RUNNING;
        // One frame of a sixtieth of a second lets the per-frame code run before a test begins.
        w().frame(1.0 / 60);
    }
    // The raw gold carries its own mask, separate from the one on P-stones, and set_gold works out
    // its change from this unmasked amount.
    BigInteger gold() const { return data->GOLD - data->PASWORD_KI_A; }
    void set_gold(const BigInteger& amount) { data->GoldChange(amount - gold()); }
    // Needs both the visible warning object and the matching text, so text left over in a hidden
    // warning does not count.
    bool warned(const char* key) const {
        return scene->hub->Warining_OBJ->active_self() && scene->hub->Warining_MSG->text == ui::Localization::get(key);
    }
    // The default of -1 cannot be mistaken for a saved level.
    int stored_level() { return Security::GetInt(SaveKeys::LV_Misile, -1); }
    engine::GameObject& classup() { return *popup->misile_Classup_panel_Manager; }
    // Opens the popup as the missile tab does.
    void open() { scene->hub->Open_Misile_Popup(); }

    Now_Data* data = nullptr;
    Misile_Popup* popup = nullptr;
};
}  // namespace

// Buys the same ten levels twice, first one by one and then as a ten, and expects the same total
// cost and the same end level.
TEST_F(MissilePopup, ALevelBuyOfOneOrTenPaysTheOneLevelPricesItCrossesAndSavesTheLevel) {
    open();
    for (int from : {1, 3, 95}) {
        SCOPED_TRACE(from);
        // What ten single purchases cost, one after the other.
        data->LV_Misile = from;
        BigInteger singles(0);
        for (int i = 0; i < Misile_Popup::TEN_SIZE; ++i) {
            // Read again on each pass because the price depends on the level just reached.
            const BigInteger price = Misile_DB::me->Price_by_LV(Misile_Popup::MISSILE_ID, data->LV_Misile);
            singles += price;
            // Holding exactly the price shows that an equal amount is enough, and that the balance
            // then ends at 0.
            set_gold(price);
            popup->Misile_Upgrade();
            EXPECT_EQ(gold(), BigInteger(0)) << "a price equal to the gold held is paid in full";
            // A buy that reaches a class boundary opens the cards. They are closed so that the
            // next buy starts from the popup alone.
            if (classup().active_self()) scene->hub->Close_Popup();
        }
        EXPECT_EQ(data->LV_Misile, from + Misile_Popup::TEN_SIZE);
        EXPECT_EQ(stored_level(), from + Misile_Popup::TEN_SIZE);

        // Winds the level back so that the ten-buy covers the same levels as the singles: from 95,
        // both end at 105.
        data->LV_Misile = from;
        // The helper must add up the rising prices level by level, not multiply the first one by
        // ten.
        EXPECT_EQ(Misile_Popup::levels_price(from, Misile_Popup::TEN_SIZE), singles);
        set_gold(singles);
        popup->Misile_Upgrade_TEN();
        EXPECT_EQ(gold(), BigInteger(0));
        EXPECT_EQ(data->LV_Misile, from + Misile_Popup::TEN_SIZE);
        EXPECT_EQ(stored_level(), from + Misile_Popup::TEN_SIZE);
        if (classup().active_self()) scene->hub->Close_Popup();
    }
}

// A refusal must show the right warning and leave gold and level as they were, for both sizes of
// buy.
TEST_F(MissilePopup, AShortPurseOrTheTopLevelRefusesAndChangesNothing) {
    open();
    struct Case {
        const char* what;
        int level;
        bool ten;
        int short_by;  // gold below the price
        const char* warning;
    };
    // Taken from the code under test, so the rows follow the table if its length changes.
    const int top = Misile_Popup::top_level();
    // A negative shortfall is a surplus: -1000000 leaves a million gold over the price, so the
    // level alone can refuse. Ten levels from top - 5 would end at top + 5, and the whole buy is
    // refused instead of being cut to five.
    const Case cases[] = {
        {"one gold short of a level", 5, false, 1, Misile_Popup::NOT_ENOUGH_KEY},
        {"one gold short of ten levels", 5, true, 1, Misile_Popup::NOT_ENOUGH_KEY},
        {"at the top", top, false, -1000000, Misile_Popup::MAX_KEY},
        {"ten would pass the top", top - 5, true, -1000000, Misile_Popup::MAX_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->LV_Misile = c.level;
        const BigInteger price = Misile_Popup::levels_price(c.level, c.ten ? Misile_Popup::TEN_SIZE : 1);
        // For a price of 300 and a shortfall of 1 the purse holds 299.
        set_gold(price - BigInteger(c.short_by));
        const BigInteger before = gold();
        c.ten ? popup->Misile_Upgrade_TEN() : popup->Misile_Upgrade();
        EXPECT_TRUE(warned(c.warning));
        EXPECT_EQ(gold(), before);
        EXPECT_EQ(data->LV_Misile, c.level);
    }
    // The offers themselves stop short of the top.
    data->LV_Misile = top - Misile_Popup::TEN_SIZE;
    // Ten levels from here would land exactly on the top, yet the ten button is already hidden
    // while the single one stays.
    popup->Misile_UI_Update(true);
    EXPECT_TRUE(popup->Upgrade_BTN->active_self());
    EXPECT_FALSE(popup->Upgrade_BTN_TEN->active_self());
    data->LV_Misile = top;
    popup->Misile_UI_Update(true);
    EXPECT_FALSE(popup->Upgrade_BTN->active_self());
    // Compares the last two levels, so a damage table that ends one level early would be noticed.
    EXPECT_GT(Misile_DB::me->DMG_by_LV(Misile_Popup::MISSILE_ID, top),
              Misile_DB::me->DMG_by_LV(Misile_Popup::MISSILE_ID, top - 1))
        << "the top level still adds damage";
}

TEST_F(MissilePopup, ABuyRaisesTheCannonsAttackAndAFreeRollSkipsThePayment) {
    open();
    Character& cannon = *scene->cannon->player;
    // A copy taken before the buy, since the cannon's own value changes with the level.
    const BigInteger attack = cannon.Basic_Data.ATK;
    // One above the highest roll, so the free chance wins whatever is drawn.
    data->Price_Free_Misile = Misile_Popup::FREE_ROLL_MAX + 1;
    set_gold(BigInteger(1000));
    popup->Misile_Upgrade();
    EXPECT_EQ(gold(), BigInteger(1000));
    EXPECT_EQ(data->LV_Misile, Now_Data::START_LV_MISILE + 1);
    EXPECT_EQ(stored_level(), Now_Data::START_LV_MISILE + 1);
    EXPECT_GT(cannon.Basic_Data.ATK, attack);
    EXPECT_TRUE(popup->Upgrade_BTN_TEN->active_self()) << "the ten size is offered for a while";
    // Runs the scene just past the waiting time, after which the ten button must hide itself.
    run(Misile_Popup::WAIT_UPGRADE_TIME + 0.1);
    EXPECT_FALSE(popup->Upgrade_BTN_TEN->active_self());
}

// Follows a class-up from the buy that triggers it, through the cards on offer, to the part gained
// and its icon.
TEST_F(MissilePopup, TheClassGoesUpAtTheGaugesEndWithThreeDifferentPartsOnOffer) {
    open();
    // Ten levels from five below the boundary end five above it. That opens the cards and also
    // explains why exactly five gauge marks are filled further down.
    data->LV_Misile = Misile_Popup::CLASS_INTERVAL - 5;
    set_gold(Misile_Popup::levels_price(data->LV_Misile, Misile_Popup::TEN_SIZE));
    popup->Misile_Upgrade_TEN();
    ASSERT_TRUE(classup().active_self()) << "crossing the multiple opened the class-up cards";
    // The cards must be on the popup stack once; a second entry would need a second close.
    EXPECT_EQ(std::count(scene->hub->popups.begin(), scene->hub->popups.end(), &classup()), 1);
    // A set drops repeated ids, so its size matches the number of cards only when the parts all
    // differ.
    std::set<int> offered;
    for (Misile_Classup_panel* card : popup->misile_Classup_panels) {
        EXPECT_TRUE(card->game_object().active_self());
        offered.insert(card->Misile_ID);
        EXPECT_EQ(card->label_Name->text, ui::Localization::get("Bazuka_Parts_Name_" + std::to_string(card->Misile_ID)));
    }
    EXPECT_EQ(offered.size(), std::size_t(Misile_Popup::CLASSUP_CARDS));
    // The gauge shows how far into the next class the purchase went.
    for (std::size_t i = 0; i < popup->Gages.size(); ++i)
        EXPECT_EQ(popup->Gages[i]->sprite_name, i < 5 ? Misile_Popup::GAGE_FILLED : Misile_Popup::GAGE_EMPTY) << i;

    Misile_Classup_panel& card = *popup->misile_Classup_panels[1];
    // The id is copied before the click, because the checks after it must refer to the part that
    // was chosen.
    const int part = card.Misile_ID;
    ASSERT_TRUE(card.game_object().get<ui::Button>()->click());
    EXPECT_FALSE(classup().active_self());
    EXPECT_EQ(data->Bazuka_Parts[static_cast<std::size_t>(part)], 1);
    // The store is checked as well as the array, with -1 as the default so that a missing entry
    // fails.
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Bazuka_Parts, std::size_t(part)), -1), 1);
    EXPECT_EQ(data->Bazuka_Compo_count, 1) << "the bonuses were recounted";
    BazukaParts_Component_Icon& icon = *popup->bazuka_Parts_Icons[static_cast<std::size_t>(part)];
    // The count sits inside a holder object, and it is the holder that is switched on once the
    // part is owned.
    EXPECT_TRUE(icon.Parts_count_Label->game_object().parent()->active_self());
    EXPECT_EQ(icon.Parts_count_Label->text, "x1");
    EXPECT_EQ(icon.Parts_IMG->color, Misile_Popup::NORMAL_COLOR);
    // The neighbouring part, wrapping at the end: with eight icons, part 7 is compared with part
    // 0. It is still unowned, so its icon stays dimmed and its option text empty.
    const auto* other = popup->bazuka_Parts_Icons[static_cast<std::size_t>((part + 1) % popup->bazuka_Parts_Icons.size())];
    EXPECT_EQ(other->Parts_IMG->color, Misile_Popup::DIMMED_COLOR);
    EXPECT_TRUE(other->Option_Label->text.empty());
}

// Opened while the battle stood still, neither the missile popup nor its cards are on the stack:
// a chosen card takes the cards away and leaves the popup beneath as it was.
TEST_F(MissilePopup, ACardChosenWhileTheBattleStandsClosesTheCardsOnly) {
    // Set before opening, because the battle's state at that moment decides whether the popup goes
    // on the stack.
    scene->director->GS = GS_STOPPED;
    open();
    ASSERT_TRUE(popup->game_object().active_self());
    // One level below the boundary, so a single buy is enough to bring up the cards.
    data->LV_Misile = Misile_Popup::CLASS_INTERVAL - 1;
    set_gold(Misile_Popup::levels_price(data->LV_Misile, 1));
    popup->Misile_Upgrade();
    ASSERT_TRUE(classup().active_self());
    ASSERT_TRUE(popup->misile_Classup_panels[0]->game_object().get<ui::Button>()->click());
    EXPECT_FALSE(classup().active_self());
    EXPECT_TRUE(popup->game_object().active_self());
}

// Tests both ends of the double chance: 0 must give one part and the full roll range must give
// two, whatever is drawn.
TEST_F(MissilePopup, APartComesTwiceOnlyWhenTheDoubleChanceBeatsTheRoll) {
    for (auto [chance, gained] : {std::pair{0.0f, 1}, {float(Misile_Popup::PART_ROLL_RANGE), 2}}) {
        data->Bazuka_Parts[2] = 0;
        // The draw is random, so it is repeated twenty times to keep one lucky roll from hiding a
        // wrong comparison.
        for (int i = 0; i < 20; ++i) {
            // A derived bonus: each part's recount puts it back, so it is set for every draw.
            data->Bazuka_compo_double_Per = chance;
            // Counts are compared as a difference, because the parts pile up over the draws.
            const int before = data->Bazuka_Parts[2];
            popup->Get_Parts(2);
            EXPECT_EQ(data->Bazuka_Parts[2] - before, gained) << "chance " << chance;
        }
    }
}

TEST_F(MissilePopup, OnlyAnOwnedLauncherCanBeEquipped) {
    open();
    // Clears ownership while keeping the array's length, then gives back launcher 0, so launcher 1
    // is known to be unowned.
    data->Bazuka_Possible.assign(data->Bazuka_Possible.size(), 0);
    data->Bazuka_Possible[0] = 1;
    data->Bazuka_ID = 0;
    popup->Open_Change_Bazuka();
    EXPECT_TRUE(popup->Bajuka_Change_Popup->active_self());
    EXPECT_EQ(popup->Bazuka_SetIcons[1]->Bazuka_IMG->color, Misile_Popup::DIMMED_COLOR);

    // The icon is dimmed but can still be asked to equip, so the refusal has to come from the call
    // itself.
    popup->Bazuka_SetIcons[1]->Equip();
    EXPECT_TRUE(warned(Bazuka_SetIcon::NOT_OWNED_KEY));
    EXPECT_EQ(data->Bazuka_ID, 0);

    // Ownership is granted with the chooser still open, so Equip must read the flag when it is
    // called.
    data->Bazuka_Possible[1] = 1;
    popup->Bazuka_SetIcons[1]->Equip();
    EXPECT_EQ(data->Bazuka_ID, 1);
    EXPECT_EQ(Security::GetInt(SaveKeys::Bazuka_ID, -1), 1);
    EXPECT_EQ(scene->cannon->Bazuka_ID, 1) << "the cannon wears it";
    // The marker is a single object that moves to the chosen icon.
    EXPECT_EQ(popup->EQUIP_ICON->transform().position(), popup->Bazuka_SetIcons[1]->transform().position());
}

// Reaches the cover by two ways, LOAD with the skill locked and Setting with it unlocked, since
// each must bring it up to date.
TEST_F(MissilePopup, TheSixthSkillsCoverFollowsItsLock) {
    Skill_Use_BTN& sixth = *scene->hub->skill_Use_BTNs[Skill_Use_BTN::SKILL_6_BG_ID];
    data->Active_Skill_LV[Skill_Use_BTN::SKILL_6_BG_ID] = 0;
    sixth.LOAD();
    EXPECT_TRUE(popup->Skill_6_BG->active_self());
    data->Active_Skill_LV[Skill_Use_BTN::SKILL_6_BG_ID] = 1;
    sixth.Setting();
    EXPECT_FALSE(popup->Skill_6_BG->active_self());
    // Another skill's button leaves the cover alone.
    scene->hub->skill_Use_BTNs[0]->LOAD();
    EXPECT_FALSE(popup->Skill_6_BG->active_self());
}

TEST_F(MissilePopup, TheDropPortButtonShowsPastItsLevel) {
    open();
    // The limit is strict: at DROP_PORT_LV itself the button is still replaced by its placeholder,
    // and one level more reveals it.
    for (auto [lv, shown] : {std::pair{Misile_Popup::DROP_PORT_LV, false}, {Misile_Popup::DROP_PORT_LV + 1, true}}) {
        data->LV = lv;
        popup->Setting();
        EXPECT_EQ(popup->Drop_Port_BTN->active_self(), shown) << lv;
        EXPECT_EQ(popup->Drop_Port_YET->active_self(), !shown) << lv;
    }
    // The button leads to the drop port: before the first one, its explanation.
    data->ALL_DROPPORT = Dungeon_Popup::TUTORIAL_DROPPORTS;
    // The loop ended one level past the limit, so the button is active and can be clicked.
    ASSERT_TRUE(popup->Drop_Port_BTN->get<ui::Button>()->click());
    EXPECT_TRUE(scene->tutorial->Drop_port_Tuto->active_self());
}

// Looks up the texts the screens ask for by key, without building a scene. A key missing from the
// English table is reported by name or by id.
TEST(UpgradeScreenTexts, EveryTextOfTheMissileSkillAndUnitScreensIsInTheShippedEnglishTable) {
    using ui::Localization;
    // An ASSERT, because the lookups below mean nothing if the language did not load.
    ASSERT_TRUE(Localization::set_language("English"));
    for (const char* key : {Misile_Popup::DMG_CAPTION_KEY, Misile_Popup::NOT_ENOUGH_KEY, Misile_Popup::MAX_KEY,
                            Misile_Popup::FREE_KEY, Misile_Popup::EVOLUTION_KEY, Misile_Popup::DOUBLE_KEY,
                            Bazuka_SetIcon::NOT_OWNED_KEY, Skill_Upgrade_BTN::NEED_BEFORE_KEY, Skill_Upgrade_BTN::MAX_KEY,
                            Unit_Explain_panel::TIER_BUFF_KEY, Unit_Explain_panel::TOP_TIER_KEY,
                            Unit_Explain_panel::TIER_NEED_LV_KEY, Unit_Explain_panel::NOT_ENOUGH_KEY})
        EXPECT_TRUE(Localization::has(key)) << key;
    // These keys are a prefix plus an index, so the loop covers as many names as there are
    // launcher skins.
    for (std::size_t id = 0; id < Now_Data::LAUNCHER_SKINS; ++id)
        EXPECT_TRUE(Localization::has(Misile_Popup::BAZUKA_NAME_KEY + std::to_string(id))) << id;
    for (int id = 0; id < static_cast<int>(Now_Data::SKILLS); ++id) {
        const std::string n = std::to_string(id);
        EXPECT_TRUE(Localization::has(Skill_Upgrade_BTN::NAME_KEY + n)) << id;
        EXPECT_TRUE(Localization::has(Skill_Upgrade_BTN::UNIT_KEY + n)) << id;
        // One skill has its own layout and takes its wording from a different prefix; the rest
        // share the common one.
        EXPECT_TRUE(Localization::has((id == Skill_Upgrade_BTN::SHARE_LAYOUT_SKILL ? Skill_Upgrade_BTN::SHARE_WORD_KEY
                                                                                  : Skill_Upgrade_BTN::WORD_KEY) +
                                      n))
            << id;
    }
    // The time unit is checked for the single skill whose layout shows a time.
    EXPECT_TRUE(Localization::has(Skill_Upgrade_BTN::TIME_UNIT_KEY + std::to_string(Skill_Upgrade_BTN::TIME_LAYOUT_SKILL)));
}
