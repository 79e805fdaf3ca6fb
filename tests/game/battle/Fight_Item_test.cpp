/*
 * Hands pickups out of a three-coin pool and follows them through toss, landing, fade, reuse and
 * removal. The fixture builds the pool, one glow object parented to it and the hidden coins; each
 * case throws through drop, then moves world time on and reads the coin's public fields. The
 * throws share the cursor OBJ_Pool::Coin_Number, so their order decides which slot comes next. The
 * reuse cases need that cursor at zero when they start.
 */
#include "game/battle/Fight_Item.h"

#include <gtest/gtest.h>

#include <set>

#include "game/battle/OBJ_Pool.h"
#include "support/GameFixture.h"

namespace {
class PickupTest : public test_support::GameFixture {
protected:
    // Each coin is hidden and has its sprite and body set before wake_all runs, so no wake-up code
    // meets a half-built pickup.
    PickupTest() {
        pool = &w().create("pool").add<OBJ_Pool>();
        rare_ef = &w().create("Get_Rare_EF", &pool->game_object());
        rare_ef->set_active(false);
        pool->Get_Rare_EF = rare_ef;
        for (int i = 0; i < 3; ++i) {
            auto& o = w().create("coin" + std::to_string(i));
            o.set_active(false);
            Fight_Item& item = o.add<Fight_Item>();
            item.sprite_img = &o.add<engine::SpriteRenderer>();
            item.rigidbody2D = &o.add<engine::Rigidbody2D>();
            pool->Coin.push_back(&item);
        }
        w().wake_all();
    }
    // Successive calls walk the slots in order, so with three coins the fourth call returns the
    // same object as the first.
    Fight_Item& drop(Fight_Item::Drop d = {}) {
        return *Fight_Item::Throw(pool->Coin, OBJ_Pool::Coin_Number, d, {2, 0, 0});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w().frame(1.0 / 60.0);
    }
    OBJ_Pool* pool = nullptr;
    engine::GameObject* rare_ef = nullptr;
};
}  // namespace

TEST_F(PickupTest, ATossRisesArmsLandsBelowItsStartFadesAndHides) {
    Fight_Item& coin = drop();
    EXPECT_TRUE(coin.game_object().active_self());
    EXPECT_FALSE(coin.Randing_Possible);
    EXPECT_LT(coin.Randing_Position, coin.y_position);
    bool armed = false, landed = false;
    // Randing_Possible is false both before the coin arms and after it lands, so a landing counts
    // only once the flag has been seen true. The 600 frames cap the wait at ten seconds.
    for (int i = 0; i < 600 && !landed; ++i) {
        frames(1);
        armed = armed || coin.Randing_Possible;
        landed = armed && !coin.Randing_Possible;
    }
    ASSERT_TRUE(landed) << "it rises past the arming height, then comes down to its landing height";
    EXPECT_LE(coin.transform().position().y, coin.Randing_Position + 0.1f);
    EXPECT_EQ(coin.rigidbody2D->gravity_scale, Fight_Item::RESTING_GRAVITY);
    const float rest_y = coin.transform().position().y;
    frames(30);
    EXPECT_FLOAT_EQ(coin.transform().position().y, rest_y) << "a landed pickup lies still";
    // The longest possible extra is waited out, so the fade has begun whatever lying time was
    // drawn.
    w().run_for(Fight_Item::LIE_TIME + Fight_Item::LIE_EXTRA_MAX + 0.2);
    EXPECT_LT(coin.sprite_img->color.a, Fight_Item::STANDARD_COLOR.a) << "fading";
    w().run_for(Fight_Item::PLAIN_FADE.count * Fight_Item::PLAIN_FADE.interval + 0.2);
    EXPECT_FALSE(coin.game_object().active_self()) << "faded out, back in the pool";
}

TEST_F(PickupTest, FrontDropsTakeTheStraightPushAndOthersVary) {
    std::set<float> plain_pushes, landings;
    // Nine rounds make eighteen throws over three slots, so the values are noted at once, before a
    // slot is thrown again. A few equal draws do no harm; only nine equal ones fail.
    for (int i = 0; i < 9; ++i) {
        Fight_Item& coin = drop();
        plain_pushes.insert(coin.X_power);
        landings.insert(coin.Randing_Position - coin.y_position);
        Fight_Item::Drop front;
        front.front = true;
        EXPECT_EQ(drop(front).X_power, Fight_Item::STRAIGHT_X_POWER);
    }
    EXPECT_GT(plain_pushes.size(), 1u);
    EXPECT_GT(landings.size(), 1u) << "coins of one drop land at different heights";
}

TEST_F(PickupTest, AHandOutTakesTheNextSlotSettlesItAndRestartsItsTossOpaque) {
    Fight_Item& first = drop();
    drop();
    drop();
    EXPECT_EQ(OBJ_Pool::Coin_Number, 0) << "the cursor wraps";
    first.sprite_img->color.a = 0.3f;  // as if half faded
    EXPECT_FALSE(first.GET_Possible) << "a hand-out collects a slot the scene left collectable";
    first.GET_Possible = true;
    Fight_Item::Drop stone;
    const std::string sprite = "p_stone";
    // The drop holds the address of the name, so the string has to outlive the throw.
    stone.sprite = &sprite;
    stone.scale = 1.5f;
    Fight_Item& again = drop(stone);
    EXPECT_EQ(&again, &first);
    EXPECT_FALSE(again.GET_Possible) << "the slot lying on the field was collected before its reuse";
    EXPECT_TRUE(again.game_object().active_self());
    EXPECT_EQ(again.sprite_img->color, Fight_Item::STANDARD_COLOR);
    EXPECT_EQ(again.sprite_img->sprite, "p_stone");
    EXPECT_FLOAT_EQ(again.transform().local_scale().x, 1.5f);
    EXPECT_GT(again.rigidbody2D->velocity.y, 0) << "tossed up again";
}

TEST_F(PickupTest, ARareDropGlowsWhileItFadesAndLeavesTheGlowBehind) {
    Fight_Item::Drop part;
    part.front = true;
    part.item_number = Fight_Item::PART_ITEM;
    Fight_Item& item = drop(part);
    w().run_for(3.0);  // lands and starts its fade
    ASSERT_TRUE(item.game_object().active_self());
    // The one glow object is moved under the item. It shows in the hierarchy only while both it
    // and the item are active.
    EXPECT_EQ(rare_ef->parent(), &item.game_object());
    EXPECT_TRUE(rare_ef->active_in_hierarchy());
    // Handed out again as a plain coin in mid-fade: the glow does not ride along.
    OBJ_Pool::Coin_Number = 0;
    // With the cursor back at zero this throw takes the very slot that carries the glow.
    drop();
    EXPECT_EQ(rare_ef->parent(), &pool->game_object());
    EXPECT_FALSE(rare_ef->active_self());
}

TEST_F(PickupTest, DeleteOnlyTakesAShownPickupOutOfPlay) {
    Fight_Item& coin = drop();
    coin.ItemSetting(5);
    EXPECT_EQ(coin.Item_Number, Fight_Item::PLAIN_ITEM);
    coin.Delete();
    EXPECT_FALSE(coin.game_object().active_self());
    EXPECT_EQ(coin.game_object().layer, Fight_Item::DELETE_LAYER);
    // Layer 3 is a marker: a second Delete that still did its work would write DELETE_LAYER over
    // it.
    coin.game_object().layer = 3;
    coin.Delete();
    EXPECT_EQ(coin.game_object().layer, 3) << "a hidden pickup is left alone";
}
