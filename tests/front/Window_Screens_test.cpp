// What a player sees on each screen: every button readable (the game's text, never an object's
// name) and pressable where it shows, none on top of another, every screen titled. Each screen is
// saved as a picture for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "front/Caption.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "ui/Localization.h"

using front_test::shot;
using front_test::WindowTest;

namespace {
class WindowScreensTest : public WindowTest {
protected:
    // The screen as it stands: saved, then looked over as a player would.
    void look_at(const std::string& screen) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(window->save_png(shot("screen_" + screen)));
        const auto& items = window->layout().items();
        std::vector<const front::Draw_Item*> buttons;
        for (const front::Draw_Item& it : items) {
            // A screen's title comes first on its card, the one item there that is nobody's.
            const front::Draw_Item* next = &it + 1;
            if (it.kind == front::Draw_Item::Kind::Card && next < items.data() + items.size() && !next->object) {
                EXPECT_TRUE(front::Caption::from_table(it.object->name)) << it.object->name << ": titled with its name";
            }
            if (it.kind != front::Draw_Item::Kind::Button) continue;
            const std::string& name = it.button->game_object().name;
            // Its labels' texts, or the table's caption.
            EXPECT_TRUE(it.text != front::Caption::of(name) || front::Caption::from_table(name)) << name << " reads as its name";
            EXPECT_FALSE(it.text.empty()) << name;
            if (window->layout().on_card(it.x, it.y)) continue;  // bars only; cards scroll and stack
            EXPECT_EQ(window->layout().button_at(it.x, it.y), it.button) << name << " takes its presses";
            for (const front::Draw_Item* other : buttons) {
                const bool apart = std::abs(it.x - other->x) >= (it.w + other->w) / 2 - 1 ||
                                   std::abs(it.y - other->y) >= (it.h + other->h) / 2 - 1;
                EXPECT_TRUE(apart) << name << " on top of " << other->button->game_object().name;
            }
            buttons.push_back(&it);
        }
    }
    void unlock_everything() {
        for (engine::GameObject* lock : {scene().tutorial->Missile_LOCK, scene().tutorial->Marine_LOCK,
                                         scene().tutorial->Dungeon_LOCK, scene().tutorial->Artifact_LOCK,
                                         scene().tutorial->TIME_ATK_LOCK})
            if (lock) lock->set_active(false);
    }
};
}  // namespace

TEST_F(WindowScreensTest, EveryScreenAPlayerOpensReadsAsTheGamesOwnTexts) {
    open();
    frames(40, WAIT_FRAME);
    look_at("start");
    start_battle();
    frames(60);
    look_at("battle");

    unlock_everything();
    const std::pair<int, const char*> tabs[] = {{UI_Master::MISSILE_TAB, "missiles"}, {UI_Master::PARTS_TAB, "parts"},
                                                {UI_Master::UNIT_TAB, "units"},       {UI_Master::DUNGEON_TAB, "dungeon_map"},
                                                {UI_Master::ARTIFACT_TAB, "artifacts"}, {UI_Master::SHOP_TAB, "shop"}};
    for (const auto& [tab, screen] : tabs) {
        ASSERT_TRUE(press("Tab_BTN_" + std::to_string(tab))) << screen;
        frames(30);
        look_at(screen);
        window->key_escape();
        frames(30);
    }

    ASSERT_TRUE(press("Pause_Menu_BTN"));
    frames(30);
    // The menu's first opening hides a gift, which comes up over it.
    if (scene().hub->uranium_Gift_Popup->game_object().active_self()) {
        window->key_escape();
        frames(30);
    }
    look_at("pause_menu");
    window->key_escape();
    frames(30);

    scene().hub->Dungeon_Clear_Popup->Setting(false);
    frames(60);
    look_at("result");
    press("Fail_Close_BTN");
    frames(30);

    ASSERT_GT(scene().tutorial->Tutorial_IMGs.size(), 1u);
    scene().tutorial->Tutorial_IMGs[1]->set_active(true);
    frames(10);
    look_at("tutorial");

    press("Tutorial_BTN_1");
    frames(10);

    // The same screens in the languages of other scripts.
    for (const char* language : {"Korean", "ChineseSimplified"}) {
        ASSERT_TRUE(ui::Localization::set_language(language));
        frames(10);
        look_at(std::string("battle_") + language);
    }
    ui::Localization::set_language(ui::Localization::BASE_LANGUAGE);
}

// A screen's first opening brings its hidden gift in the same frame: the gift must come up over
// the screen, where the player sees it and closes it, which pays it and leaves the screen open.
TEST_F(WindowScreensTest, AScreensHiddenGiftComesUpOverItAndClosesAlone) {
    open();
    start_battle();
    frames(60);
    ASSERT_TRUE(press("Pause_Menu_BTN"));
    frames(30);
    engine::GameObject& gift = scene().hub->uranium_Gift_Popup->game_object();
    if (gift.active_self()) {  // the menu's own gift
        ASSERT_TRUE(press("Uranium_Gift_Popup_Close_BTN"));
        frames(30);
    }
    ASSERT_TRUE(press("Museum_BTN"));
    frames(30);
    engine::GameObject& museum = scene().hub->museum_Popup->game_object();
    ASSERT_TRUE(museum.active_self());
    ASSERT_TRUE(gift.active_self());
    look_at("museum_gift");
    const front::Draw_Item* top_card = nullptr;
    for (const front::Draw_Item& it : window->layout().items())
        if (it.kind == front::Draw_Item::Kind::Card) top_card = &it;
    ASSERT_NE(top_card, nullptr);
    EXPECT_EQ(top_card->object, &gift) << "the gift is drawn on top";

    const Now_Data& data = *scene().save_state;
    const engine::BigInteger before = data.MEDAL - data.PASWORD_KI_C;
    ASSERT_TRUE(press("Uranium_Gift_Popup_Close_BTN"));
    frames(30);
    EXPECT_FALSE(gift.active_self());
    EXPECT_TRUE(museum.active_self()) << "the museum stays open beneath";
    EXPECT_GT(data.MEDAL - data.PASWORD_KI_C, before) << "closing the gift pays it";
}
