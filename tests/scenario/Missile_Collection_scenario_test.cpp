// The missile collection in the game scene as built: a player whose save holds a second missile,
// its parts and P-stones opens the collection from its tab, tiers the missile up through the
// preview, equips it, and the cannon fires it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/battle/Fight_Master.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Mislie_BTN.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"

using engine::BigInteger;

namespace {
constexpr int MISSILE = 10;
constexpr int STONES = 5000;

class MissileCollectionScenario : public test_support::SceneFixture {
protected:
    // The save entries are written before reload, which brings them into the game data. The tables
    // must already be loaded by the base constructor, because the parts needed are looked up in
    // them.
    MissileCollectionScenario() : SceneFixture(small_with_tables()) {
        const auto rare = static_cast<std::size_t>(Misile_DB::me->misile_DB[MISSILE].Rare);
        // Index 1 matches the tier stored below. Four parts more than the step needs are held, so
        // if it needs 10, the save has 14 and the upgrade must leave exactly 4.
        parts = Misile_DB::me->RARE_misile_DB[rare].Need_Parts[1] + 4;
        Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, MISSILE), 1);
        Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_Parts, MISSILE), parts);
        Security::SetString(SaveKeys::P_STONE, std::to_string(STONES));
        // With a zero offset the stored number is the real balance, so stones() gives the full
        // 5000 after loading.
        Security::SetInt(SaveKeys::PASWORD_KI_D, 0);
        // A returning player: the start button leads straight into the battle.
        Security::SetString(SaveKeys::ALL_DROPPORT, "1");
        scene->reload();
    }
    // Gives false when no object has that name; otherwise the answer is the button's own.
    bool press(const std::string& name) {
        engine::GameObject* o = w().find(name);
        return o && o->get<ui::Button>()->click();
    }
    BigInteger stones() const { return scene->save_state->P_STONE - scene->save_state->PASWORD_KI_D; }
    // One frame runs after each queued tap, so 120 calls cover two seconds of game time.
    void tap() {
        w().queue_tap(scene->tap_area->transform().position());
        w().frame(1.0 / 60.0);
    }
    int parts = 0;
};
}  // namespace

TEST_F(MissileCollectionScenario, AMissileTieredUpAndEquippedInTheCollectionIsFiredByTheCannon) {
    Now_Data& data = *scene->save_state;
    ASSERT_EQ(data.Misile_TIER[MISSILE], 1);
    ASSERT_EQ(stones(), BigInteger(STONES));
    w().frame(1.0 / 60);
    ASSERT_TRUE(press("Start_BTN"));
    ASSERT_EQ(scene->director->GS, GS_RUNNING);
    run(UI_Master::BARS_SLIDE_TIME);
    Misile_Parts_Manager& collection = *scene->hub->misile_Parts_Manager;

    ASSERT_TRUE(press("Tab_BTN_" + std::to_string(UI_Master::PARTS_TAB)));
    ASSERT_TRUE(collection.game_object().active_self()) << "the parts held lifted the tutorial's lock";
    // The 1 is the button's place in the collection, not a missile id; pressing it selects missile
    // 10.
    ASSERT_TRUE(press("Mislie_BTN_1"));
    EXPECT_EQ(collection.Selected_Misile_ID, MISSILE);
    // Read before confirming, since the balance check below needs the price of this step and not
    // of a later one.
    const BigInteger price = collection.Need_P_Stone;

    ASSERT_TRUE(press("Misile_Upgrade_BTN"));
    ASSERT_TRUE(press("Upgrade_Missile_Popup_Confirm_BTN"));
    EXPECT_EQ(data.Misile_TIER[MISSILE], 2);
    EXPECT_EQ(data.Misile_Parts[MISSILE], 4);
    EXPECT_EQ(stones(), BigInteger(STONES) - price);
    EXPECT_EQ(collection.misile_BTN[1]->LV_label->text, "T2");

    ASSERT_TRUE(press("Misile_Equip_BTN"));
    EXPECT_EQ(data.EQUIP_MISILEs[1], MISSILE);
    ASSERT_TRUE(press("Misile_Parts_Manager_Close_BTN"));
    EXPECT_FALSE(collection.game_object().active_self());

    // The cannon takes the equipped missiles in turn.
    OBJ_Pool::Make_Enemy(0, Game_Scene::NORMAL_ENEMY_SPAWN, false, 1);
    // Ids and pictures are gathered over many frames, since the new missile need not be the first
    // one fired. The loop ends once its id is seen, or after 120 frames.
    std::set<int> fired;
    std::set<std::string> pictures;
    for (int frame = 0; frame < 120 && !fired.count(MISSILE); ++frame) {
        tap();
        for (Misile* m : scene->pool->Fireball_misile)
            if (m->game_object().active_self() && m->owner == scene->body) {
                // The owner test above keeps out missiles the cannon did not fire. The id and the
                // picture are recorded in the same pass, so the frame that ends the loop has also
                // noted the new missile's picture.
                fired.insert(m->Missile_ID);
                if (m->Main_Sprite) pictures.insert(m->Main_Sprite->sprite);
            }
    }
    EXPECT_TRUE(fired.count(MISSILE)) << "the new missile flies";
    EXPECT_TRUE(pictures.count(Sprite_DB::me->Misile_Sprite[MISSILE]));
}
