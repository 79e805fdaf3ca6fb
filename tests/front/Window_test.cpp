// The game in a real window under an X server: what a player sees of the battle, what presses and
// the back key do, and that closing the window keeps the player's progress.
#include "WindowFixture.h"

#include <gtest/gtest.h>

using front_test::shot;
using front_test::WindowTest;

TEST_F(WindowTest, TheFrameShowsTheCannonAnEnemyAndTheGoldWhereTheWorldPlacesThem) {
    open();
    start_battle();
    const Enemy* enemy = nullptr;
    // Runs one frame at a time and stops at the first one with a match, at most 600. If no wave
    // comes, enemy stays null and the assert below ends the test before it is dereferenced.
    for (int i = 0; i < 600 && !enemy; ++i) {
        frames(1);
        // A std::function rather than a plain lambda, because the search calls itself for the
        // children. Returning on an inactive object skips its whole subtree, and the last match of
        // a walk wins.
        std::function<void(engine::GameObject&)> find = [&](engine::GameObject& o) {
            if (!o.active_self()) return;
            const engine::Vec3 at = window->layout().to_window(o.transform().position());
            // Portals are left out, and the enemy's x must lie strictly inside the window, or
            // there would be no pixel to compare.
            if (const Enemy* e = o.get<Enemy>(); e && !o.get<Portal>() && at.x > 0 && at.x < window->width()) enemy = e;
            for (auto* c : o.children()) find(*c);
        };
        w().for_each_root(find);
    }
    ASSERT_NE(enemy, nullptr) << "a wave comes on the field";
    const std::vector<std::uint8_t> frame = window->read_frame();
    ASSERT_FALSE(frame.empty());
    ASSERT_TRUE(window->save_png(shot("battle")));

    // The cannon's body part, a little below its middle, where no bar crosses it.
    engine::Vec3 cannon = window->layout().to_window(scene().cannon->transform().position());
    // Window y grows downwards, so adding moves the sample below the middle: 7.2 pixels in a
    // window 600 high.
    cannon.y += window->height() * 0.012f;
    EXPECT_TRUE(close_to(frame, window->width(), cannon, front::Shape_Table::look("player_suite_a_0").color));
    const engine::Vec3 foe = window->layout().to_window(enemy->transform().position());
    EXPECT_TRUE(close_to(frame, window->width(), foe, front::Shape_Table::look(enemy->game_object().name).color))
        << enemy->game_object().name << " at " << foe.x << "," << foe.y;

    // The gold: its amount as the label holds it, with the coin before it, along the top.
    const ui::Label* gold = scene().hub->GOLD_label;
    // The pointer outlives the loop, so it relies on items() handing out the layout's own list and
    // on no frame running before its last use.
    const front::Draw_Item* shown_gold = nullptr;
    for (const front::Draw_Item& it : window->layout().items())
        if (it.object == &gold->game_object()) shown_gold = &it;
    ASSERT_NE(shown_gold, nullptr) << "the gold label shows";
    EXPECT_EQ(shown_gold->text, gold->text);
    EXPECT_LT(shown_gold->y, window->height() / 4.0f);
    // Item positions are centres, so half the width goes back to the left edge and 0.45 of the
    // height goes in to the coin: x 100, w 80, h 20 gives 69.
    const engine::Vec3 coin{shown_gold->x - shown_gold->w / 2 + shown_gold->h * 0.45f, shown_gold->y, 0};
    EXPECT_TRUE(close_to(frame, window->width(), coin, front::Shape_Table::look("gold").color));
}

TEST_F(WindowTest, APressOnTheBattleFieldFiresAMissile) {
    open();
    start_battle();
    auto missiles = [&] { return shown([](const engine::GameObject& o) { return o.get<Misile>() != nullptr; }); };
    const int before = missiles();
    const engine::BigInteger taps = scene().save_state->ALL_TAP;
    // A point 2.5 world units right of the cannon, at world height 0. The null button check
    // matters, since a button there could take the press.
    const engine::Vec3 field = window->layout().to_window({scene().cannon->transform().position().x + 2.5f, 0, 0});
    ASSERT_EQ(window->layout().button_at(field.x, field.y), nullptr) << "the field is free to press";
    window->press(field.x, field.y);
    frames(2);
    EXPECT_EQ(scene().save_state->ALL_TAP, taps + engine::BigInteger(1));
    EXPECT_GT(missiles(), before);
    ASSERT_TRUE(window->save_png(shot("missile")));
}

TEST_F(WindowTest, TheUnitsTabOpensTheUnitsScreenAndEscapeClosesIt) {
    open();
    start_battle();
    // A player past the tutorial's units step.
    scene().tutorial->Marine_LOCK->set_active(false);
    const engine::GameObject& units = scene().hub->unit_Explain_panel->game_object();
    // Reads the layout anew on each call, so it serves both before and after the escape key. Other
    // kinds of item drawn for the same object do not count.
    const auto card_shows = [&] {
        for (const front::Draw_Item& it : window->layout().items())
            if (it.kind == front::Draw_Item::Kind::Card && it.object == &units) return true;
        return false;
    };
    ASSERT_TRUE(press("Tab_BTN_" + std::to_string(UI_Master::UNIT_TAB)));
    frames(30);
    ASSERT_TRUE(units.active_in_hierarchy());
    EXPECT_TRUE(card_shows()) << "the units screen shows as a card";
    ASSERT_TRUE(window->save_png(shot("units")));

    window->key_escape();
    frames(30);
    EXPECT_FALSE(units.active_in_hierarchy());
    EXPECT_FALSE(card_shows());
}

TEST_F(WindowTest, ClosingTheWindowSavesTheLevelAndTheGold) {
    open();
    start_battle();
    scene().save_state->GoldChange(engine::BigInteger(12345));
    frames(120);
    const int level = scene().save_state->LV;
    // Read after the 120 frames, so gold earned in them is included. Both sessions compare GOLD
    // less PASWORD_KI_A, so the check holds even if that second value differs between them.
    const engine::BigInteger gold = scene().save_state->GOLD - scene().save_state->PASWORD_KI_A;
    window->close();
    EXPECT_FALSE(frames(5)) << "the window stops once closed";
    EXPECT_TRUE(w().quit_requested());
    close_all();

    world = std::make_unique<engine::World>();
    open();
    frames(40, WAIT_FRAME);
    ASSERT_NE(Now_Data::me, nullptr);
    EXPECT_EQ(Now_Data::me->LV, level);
    EXPECT_EQ(Now_Data::me->GOLD - Now_Data::me->PASWORD_KI_A, gold);
}
