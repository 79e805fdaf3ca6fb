// The missile cards in the game scene as built: the new-missile card presents its queue one
// missile per call, the tier-up preview shows the collection's price text as it stands.
#include "game/upgrades/NEW_Misile.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/Sprite_DB.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Option_Text.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
// Both cards are one type, NEW_Misile, held by the hub as two separate objects. The director is
// set running because the popup stack takes popups while the battle runs; the last test stops the
// battle to see the card close without the stack.
class MissileCards : public test_support::SceneFixture {
protected:
    MissileCards() : SceneFixture(small_with_tables()) {
        scene->director->GS = GS_RUNNING;
        card = scene->hub->new_misile;
        preview = scene->hub->Upgrade_Missile_Popup;
    }
    bool open(const NEW_Misile* c) const { return c->game_object().active_self(); }
    NEW_Misile* card = nullptr;
    NEW_Misile* preview = nullptr;
};
}  // namespace

TEST_F(MissileCards, TheNewMissileCardPresentsItsQueueInOrderOnePerCall) {
    ASSERT_TRUE(card && preview && card != preview);
    card->Setting(true);
    EXPECT_FALSE(open(card)) << "an empty queue opens nothing";

    // Setting takes the front entry and removes it: {12, 3} shows 12 and leaves {3}, and the
    // second call shows 3 and leaves the queue empty.
    card->GET_Misile_IDs = {12, 3};
    card->Setting(true);
    EXPECT_TRUE(open(card));
    EXPECT_EQ(card->Misile_ID, 12);
    EXPECT_EQ(card->label_Name->text, Misile_Look::Name(12));
    EXPECT_EQ(card->MISSILE_WORD->text, Misile_Look::Word(12));
    EXPECT_EQ(card->Misile_sprite->sprite_name, Sprite_DB::me->Misile_Sprite[12]);
    EXPECT_EQ(card->Buff_A_value_label->text,
              Misile_Option_Text::Slot(12, Option_Slot::EQUIP_A, Option_Card::New_Misile).Value);
    EXPECT_TRUE(card->NEW_obj->active_self());
    EXPECT_EQ(card->GET_Misile_IDs, std::vector<int>{3});
    EXPECT_EQ(played(SoundManager::me->nEW_MISSILE_sound), 1);

    // The card has to be shut here, or the open check after the second call would pass on the
    // first call's state alone.
    scene->hub->Close_Popup();
    card->Setting(false);
    EXPECT_TRUE(open(card));
    EXPECT_EQ(card->Misile_ID, 3);
    EXPECT_FALSE(card->NEW_obj->active_self()) << "a building's missile is not marked new";
    EXPECT_TRUE(card->GET_Misile_IDs.empty());
}

TEST_F(MissileCards, ThePreviewShowsTheCollectionsPriceTextAndBothTierValues) {
    auto& data = *scene->save_state;
    data.Misile_TIER[20] = 4;
    // This text is put in by hand, not worked out from tier 4, so finding it on the preview shows
    // that the label is copied from the collection.
    scene->hub->misile_Parts_Manager->Need_P_Stone_Label->text = "1.25K";
    preview->Setting_for_Upgrade(20);
    EXPECT_TRUE(open(preview));
    EXPECT_EQ(preview->Price_Label->text, "1.25K");
    EXPECT_EQ(preview->label_Name->text, Misile_Look::Name(20));
    // The expected text is built for the Tier_Preview kind of card, whose value holds two figures
    // with NEXT_SEPARATOR between them.
    const Option_Texts a = Misile_Option_Text::Slot(20, Option_Slot::EQUIP_A, Option_Card::Tier_Preview);
    EXPECT_EQ(preview->Buff_A_value_label->text, a.Value);
    EXPECT_NE(a.Value.find(Misile_Option_Text::NEXT_SEPARATOR), std::string::npos);
    EXPECT_EQ(played(SoundManager::me->nEW_MISSILE_sound), 0) << "the preview plays no sound";
}

TEST_F(MissileCards, ACardShownWhileTheBattleStandsClosesItselfAndNotThePanelBelow) {
    engine::GameObject& below = scene->hub->misile_Parts_Manager->game_object();
    scene->hub->Popup(&below);
    // With the battle stopped the card opens beside the stack, so its button must hide the card
    // itself. Popping the stack instead would take away the panel below.
    scene->director->GS = GS_STOPPED;  // a stage between its end and the next start
    card->GET_Misile_IDs = {5};
    card->Setting(true);
    ASSERT_TRUE(open(card));
    ASSERT_TRUE(w().find("NEW_Misile_Close_BTN")->get<ui::Button>()->click());
    EXPECT_FALSE(open(card));
    EXPECT_TRUE(below.active_self());
    EXPECT_EQ(scene->hub->popups.front(), &below);

    // The panel is still on the stack, so this round puts the card there too; Close must then
    // remove the card's entry and leave the panel showing.
    scene->director->GS = GS_RUNNING;
    card->GET_Misile_IDs = {6};
    card->Setting(true);
    card->Close();
    EXPECT_FALSE(open(card));
    EXPECT_TRUE(below.active_self()) << "on the stack, it leaves through the stack";
}
