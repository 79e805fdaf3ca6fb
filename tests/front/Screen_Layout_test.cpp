// Where the window puts what the world shows, worked out without a display: battle objects
// through the camera, the screens' widgets as bars and cards, and which button a press meets.
#include "front/Screen_Layout.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "support/GameFixture.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"

namespace {
// Builds small object trees by hand, lays them out for a 500 by 1000 window and checks the
// resulting list of draw items, with no display opened. A test makes its objects, calls build,
// then reads places through item and presses through button_at. Showing, hiding, moving or
// scrolling is read back from the list after another build, so the tests build again before they
// check. The order of the list is the drawing order, which the stacking checks rely on.
class LayoutTest : public test_support::GameFixture {
protected:
    // The camera sees twice its size in height, so 1000 pixels cover 10 world units and 500 pixels
    // cover 5. The camera's own position falls on the window's centre, pixel 250, 500; window y
    // grows downward while world y grows upward. The device gets the same size that build passes
    // to the layout.
    LayoutTest() {
        auto& cam = w().create("Main Camera");
        cam.transform().set_position({0, 0, -10});
        cam.add<engine::Camera>().orthographic_size = 5;
        w().device().screen_width = WIDTH;
        w().device().screen_height = HEIGHT;
    }
    // A hidden object is switched off before the first wake_all, so a screen made this way has not
    // been open until its test opens it.
    engine::GameObject& make(const char* name, engine::GameObject* parent, bool shown = true) {
        auto& o = w().create(name, parent);
        if (!shown) o.set_active(false);
        return o;
    }
    ui::Button& button(const char* name, engine::GameObject* parent) { return make(name, parent).add<ui::Button>(); }
    // Waking comes first, so that components added since the last build are awake when the layout
    // reads the world.
    void build() {
        w().wake_all();
        layout.build(w(), WIDTH, HEIGHT);
    }
    // Compares object addresses, not names, so the sixty objects called Row stay distinct. The
    // pointer leads into the layout's own list: after another build, look it up again or use
    // values copied before. Null means the object has no item of its own.
    const front::Draw_Item* item(const engine::GameObject& o) const {
        for (const auto& it : layout.items())
            if (it.object == &o) return &it;
        return nullptr;
    }
    static constexpr int WIDTH = 500, HEIGHT = 1000;  // 100 pixels a world unit at size 5
    front::Screen_Layout layout;
};
}  // namespace

TEST_F(LayoutTest, AScreenBuiltHiddenShowsAsACardOverTheBarsAndTakesThePresses) {
    auto& hub = make("Hub", nullptr);
    auto& bar = make("Top_Bar", &hub);
    auto& gold = make("GOLD_label", &bar);
    gold.add<ui::Label>().text = "12";
    ui::Button& open = button("Open_BTN", &bar);
    // Both screens are hidden at the first build, while the bar is shown; that is the state from
    // which they later come up as cards.
    auto& first = make("First_Popup", &hub, false);
    ui::Button& first_close = button("First_Close_BTN", &first);
    auto& second = make("Second_Popup", &hub, false);
    ui::Button& second_close = button("Second_Close_BTN", &second);
    build();

    ASSERT_NE(item(gold), nullptr);
    EXPECT_EQ(item(gold)->text, "12");
    EXPECT_TRUE(item(gold)->icon) << "the gold shows its coin";
    EXPECT_LT(item(gold)->y, HEIGHT / 4.0f) << "a bar with labels sits along the top";
    EXPECT_EQ(item(first), nullptr) << "a hidden screen shows nothing";
    const front::Draw_Item* open_item = item(open.game_object());
    ASSERT_NE(open_item, nullptr);
    EXPECT_EQ(layout.button_at(open_item->x, open_item->y), &open);
    EXPECT_EQ(open_item->text, "Open");

    // A build between the two openings lets the layout see the first screen open alone before the
    // second joins it.
    first.set_active(true);
    build();
    second.set_active(true);
    build();
    const front::Draw_Item* first_card = item(first);
    const front::Draw_Item* second_card = item(second);
    ASSERT_NE(first_card, nullptr);
    ASSERT_NE(second_card, nullptr);
    EXPECT_EQ(first_card->kind, front::Draw_Item::Kind::Card);
    // Both pointers lead into one contiguous list, so the greater address is the later item, drawn
    // over the earlier one.
    EXPECT_GT(second_card, first_card) << "the screen shown last is drawn on top";
    const front::Draw_Item* close = item(second_close.game_object());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(layout.button_at(close->x, close->y), &second_close);
    EXPECT_TRUE(layout.on_card(close->x, close->y));
    // Where the top card covers the one below, the covered button takes no press.
    const front::Draw_Item* covered = item(first_close.game_object());
    ASSERT_NE(covered, nullptr);
    // Card sizes follow their content, so the press is tested only if the covered button's centre
    // lies within half the top card's height of that card's centre.
    if (std::abs(covered->y - second_card->y) < second_card->h / 2) {
        EXPECT_NE(layout.button_at(covered->x, covered->y), &first_close);
    }

    // The place is copied out because close points into the list that the next build replaces.
    const float x = close->x, y = close->y;
    second.set_active(false);
    build();
    EXPECT_EQ(item(second), nullptr);
    EXPECT_EQ(layout.button_at(x, y), &first_close) << "the screen below it takes the presses again";
}

// The gift is made before the museum but opened after it, so neither the order of making nor that
// of the scene can give the expected stack.
TEST_F(LayoutTest, ScreensStackAsTheyWereOpenedWhateverTheScenesOrder) {
    auto& hub = make("Hub", nullptr);
    auto& gift = make("Gift_Popup", &hub, false);
    button("Gift_Close_BTN", &gift);
    auto& museum = make("Museum_Popup", &hub, false);
    button("Museum_Close_BTN", &museum);
    auto& inner = make("Museum_Detail", &museum, false);
    button("Detail_Close_BTN", &inner);
    build();

    // One press opens the museum, and its first opening brings the gift made before it.
    museum.set_active(true);
    // No build comes between the two openings, so the layout has to learn their order from the
    // activations themselves, not from comparing one build with the next.
    gift.set_active(true);
    build();
    ASSERT_NE(item(gift), nullptr);
    ASSERT_NE(item(museum), nullptr);
    EXPECT_GT(item(gift), item(museum)) << "the gift, opened last, is drawn over the museum";

    gift.set_active(false);
    inner.set_active(true);
    build();
    // Hiding the museum leaves the inner screen's own active flag set. When the museum returns,
    // its opening is the newer of the two, so stacking by time alone would put it over its child;
    // nesting has to win.
    museum.set_active(false);
    build();
    // Opened again, the museum comes back with its inner screen still shown inside it.
    museum.set_active(true);
    build();
    ASSERT_NE(item(inner), nullptr);
    EXPECT_GT(item(inner), item(museum)) << "a screen inside another is drawn over it";
}

TEST_F(LayoutTest, AScreenWithAMovingPictureLeavesItsHubsBarsApart) {
    // The hub holds a top menu, an icon bar, and a screen whose draw animation is a world picture.
    auto& hub = make("Hub", nullptr);
    auto& top = make("Top_Menu_Set", &hub);
    make("GOLD_label", &top).add<ui::Label>().text = "12";
    // Holds the top menu's three buttons at 0 to 2 and the icon bar's four at 3 to 6; the checks
    // below pick bars by these indexes, 4 being Shop_BTN.
    std::vector<ui::Button*> buttons;
    for (const char* name : {"Pause_BTN", "Speed_BTN", "Menu_BTN"}) buttons.push_back(&button(name, &top));
    auto& icons = make("Icon_Set", &hub);
    for (const char* name : {"Units_BTN", "Shop_BTN", "Map_BTN", "Quests_BTN"}) buttons.push_back(&button(name, &icons));
    auto& screen = make("Draw_Panel", &hub, false);
    // The sprite is what battle objects carry too, so its presence under the hub must not turn the
    // hub or this screen into a battle field.
    make("Station_sprite", &screen).add<engine::SpriteRenderer>();
    button("Draw_BTN", &screen);
    build();

    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const front::Draw_Item* a = item(buttons[i]->game_object());
        ASSERT_NE(a, nullptr) << buttons[i]->game_object().name;
        EXPECT_EQ(layout.button_at(a->x, a->y), buttons[i]) << "pressable where it shows";
        // Each pair is compared once. Two boxes are apart when their centres differ by at least
        // half their summed widths or heights: two 100 wide with centres 100 apart only touch, and
        // pass.
        for (std::size_t j = 0; j < i; ++j) {
            const front::Draw_Item* b = item(buttons[j]->game_object());
            const bool apart = std::abs(a->x - b->x) >= (a->w + b->w) / 2 || std::abs(a->y - b->y) >= (a->h + b->h) / 2;
            EXPECT_TRUE(apart) << buttons[i]->game_object().name << " over " << buttons[j]->game_object().name;
        }
    }
    EXPECT_LT(item(buttons[0]->game_object())->y, HEIGHT / 4.0f) << "the menu with the gold along the top";
    EXPECT_GT(item(buttons[3]->game_object())->y, HEIGHT * 0.75f) << "the icon bar along the bottom";

    screen.set_active(true);
    build();
    ASSERT_NE(item(screen), nullptr);
    EXPECT_EQ(item(screen)->kind, front::Draw_Item::Kind::Card) << "the screen is a screen, not a battle";

    // The icon bar slid off the screen (a boss fight) shows nothing and takes no press; back, it does.
    const front::Draw_Item shop = *item(buttons[4]->game_object());
    icons.transform().set_local_position({0, -400, 0});
    build();
    EXPECT_EQ(item(buttons[4]->game_object()), nullptr);
    EXPECT_NE(layout.button_at(shop.x, shop.y), buttons[4]);
    EXPECT_NE(item(buttons[0]->game_object()), nullptr) << "the other bars stay";
    // A small offset must not count as gone: 400 down hides the bar, 20 down keeps it.
    icons.transform().set_local_position({0, -20, 0});
    build();
    EXPECT_NE(item(buttons[4]->game_object()), nullptr);
}

TEST_F(LayoutTest, BattleObjectsStandWhereTheWorldPutsThemAndItsButtonsJoinABar) {
    auto& battle = make("Battle", nullptr);
    auto& enemy = make("Enemy_3_0", &battle);
    // One unit right of the centre gives 250 + 100 = 350, and two units up gives 500 - 200 = 300.
    // The radius of 0.5 makes a collider one unit across, hence 100 pixels.
    enemy.transform().set_position({1, 2, 0});
    enemy.add<engine::SpriteRenderer>();
    enemy.add<engine::Collider2D>().radius = 0.5f;
    auto& number = make("DMG_label", &battle);
    number.transform().set_position({-1, 1, 0});
    number.add<ui::Label>().text = "123";
    ui::Button& boss = button("BOSS_BTN", &battle);
    build();

    const front::Draw_Item* foe = item(enemy);
    ASSERT_NE(foe, nullptr);
    EXPECT_FLOAT_EQ(foe->x, 350);
    EXPECT_FLOAT_EQ(foe->y, 300);
    EXPECT_FLOAT_EQ(foe->w, 100) << "as wide as its collider";
    // The look is compared with that of Enemy_3_1, so the last number must not change shape or
    // colour, while the number before it must change the colour.
    EXPECT_EQ(foe->look.shape, front::Shape_Table::look("Enemy_3_1").shape);
    EXPECT_EQ(foe->look.color, front::Shape_Table::look("Enemy_3_1").color) << "one kind, one colour";
    EXPECT_NE(foe->look.color, front::Shape_Table::look("Enemy_4_0").color) << "another kind, another colour";

    const front::Draw_Item* dmg = item(number);
    ASSERT_NE(dmg, nullptr);
    EXPECT_FLOAT_EQ(dmg->x, 150);
    EXPECT_FLOAT_EQ(dmg->y, 400);
    EXPECT_EQ(dmg->text, "123");

    const front::Draw_Item* b = item(boss.game_object());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->kind, front::Draw_Item::Kind::Button);
    EXPECT_GT(b->y, HEIGHT * 0.75f) << "a bar of buttons sits along the bottom, off the field";

    // The camera moves (a shake): the enemy moves on the window with it.
    w().find("Main Camera")->transform().set_position({0.5f, 0, -10});
    build();
    EXPECT_FLOAT_EQ(item(enemy)->x, 300);
    enemy.set_active(false);
    build();
    EXPECT_EQ(item(enemy), nullptr);
}

TEST_F(LayoutTest, AScreenTallerThanTheWindowShowsAPartAndScrolls) {
    auto& hub = make("Hub", nullptr);
    auto& list = make("Long_Popup", &hub, false);
    std::vector<ui::Button*> rows;
    // Sixty lines would fit into 1000 pixels only at under 17 pixels each, so the list has to run
    // past the card.
    for (int i = 0; i < 60; ++i) {
        auto& row = make("Row", &list);
        row.add<ui::Grid>();  // each row on a line of its own
        rows.push_back(&make("Row_BTN", &row).add<ui::Button>());
    }
    build();
    list.set_active(true);
    build();
    const front::Draw_Item* card = item(list);
    ASSERT_NE(card, nullptr);
    EXPECT_LE(card->y + card->h / 2, HEIGHT) << "the card stays on the window";
    EXPECT_NE(item(rows.front()->game_object()), nullptr);
    EXPECT_EQ(item(rows.back()->game_object()), nullptr) << "the last rows are below the card's end";

    // The distance is far beyond any list of sixty rows, so the last row shows afterwards only if
    // the layout stops at the end.
    layout.scroll(card->x, card->y, 100000);
    build();
    EXPECT_EQ(item(rows.front()->game_object()), nullptr);
    const front::Draw_Item* last = item(rows.back()->game_object());
    ASSERT_NE(last, nullptr) << "scrolled to its end, and no further";
    EXPECT_EQ(layout.button_at(last->x, last->y), rows.back());

    // Applied to the card, this would bring it back to the top and drop the last row, so that row
    // still showing proves the scroll was ignored.
    layout.scroll(1, 1, -100000);  // off the card, in the window's margin: nothing moves
    build();
    EXPECT_NE(item(rows.back()->game_object()), nullptr);
}
