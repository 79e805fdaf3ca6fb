// The popup stack, the bottom tabs and the openers of the main screen, on the small game scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/Shop_Panel.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/shell/Language_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Arch_Popup.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Info_Popup.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "quenza/HttpDataManager.h"
#include "quenza/PlayerDataModel.h"
#include "support/SceneFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace {
using Opener = void (UI_Master::*)();

class PopupStackTest : public test_support::SceneFixture {
protected:
    PopupStackTest() {
        ui::Localization::set_language("English");
        scene->director->GS = GS_RUNNING;
        // Every hidden gift found already, so no gift popup joins the stack.
        scene->save_state->HIDDEN.assign(scene->save_state->HIDDEN.size(), Uranium_Gift_Popup::FOUND);
        // Every area open: no tutorial lock showing and a best level past both thresholds.
        Tutorial_Manager& t = *scene->tutorial;
        for (auto* lock : {t.Missile_LOCK, t.Marine_LOCK, t.Dungeon_LOCK, t.Artifact_LOCK, t.TIME_ATK_LOCK})
            lock->set_active(false);
        scene->save_state->BEST_LV = UI_Master::TIME_ATK_OPEN_LEVEL;
    }
    ~PopupStackTest() override { ui::Localization::clear(); }

    UI_Master& hub() { return *scene->hub; }
    std::vector<engine::GameObject*> filled() {
        std::vector<engine::GameObject*> out;
        for (auto* slot : hub().popups)
            if (slot) out.push_back(slot);
        return out;
    }
    // The tab shown as selected, or -1 when every tab has the normal colour.
    int selected_tab() {
        int selected = -1, normal = 0;
        for (std::size_t i = 0; i < hub().Main_taps.size(); ++i)
            if (hub().Main_taps[i]->color == UI_Master::TAB_NORMAL_COLOR) {
                selected = static_cast<int>(i);
                ++normal;
            }
        if (normal == static_cast<int>(hub().Main_taps.size())) return -1;
        EXPECT_EQ(normal, 1) << "one tab stands out";
        return selected;
    }
    struct Area {
        Opener open;
        engine::GameObject* panel;
        int tab;
    };
    // The areas the bottom tabs open, each with its opener.
    std::vector<Area> tab_areas() {
        UI_Master& h = hub();
        return {
            {&UI_Master::Open_Misile_Popup, &h.Misile_Upgrade_Popup->game_object(), UI_Master::MISSILE_TAB},
            {&UI_Master::Open_Misile_Parts, &h.misile_Parts_Manager->game_object(), UI_Master::PARTS_TAB},
            {&UI_Master::Open_Marins_Popup, &h.unit_Explain_panel->game_object(), UI_Master::UNIT_TAB},
            {&UI_Master::Open_Portal_Panel, &h.dungeon_Popup->game_object(), UI_Master::DUNGEON_TAB},
            {&UI_Master::Open_Artifact_Panel, &h.artifact_Panel->game_object(), UI_Master::ARTIFACT_TAB},
            {&UI_Master::Open_Shop_Panel, &h.shop_Panel->game_object(), UI_Master::SHOP_TAB},
        };
    }
    bool press(const std::string& name) {
        engine::GameObject* o = w().find(name);
        return o && o->get<ui::Button>() && o->get<ui::Button>()->click();
    }
    void press_back() {
        w().queue_key(engine::Key::Back);
        w().frame(1.0 / 60);
    }
};
}  // namespace

TEST_F(PopupStackTest, SequencesOfPushesAndClosesKeepTheStackAPrefixClosedFromTheTop) {
    // Letters push panels a to d, '-' closes the top, '*' closes all, '~' makes the top panel hide
    // itself by its own means, '#' stops the battle and '>' runs it again. The small scene has three slots.
    struct Case {
        const char* steps;
        const char* stacked;  // the filled slots from the bottom
        const char* shown;    // the panels showing
    };
    const Case cases[] = {
        {"abc---", "", ""},            // reverse order, then a close on an empty stack
        {"abcd", "abc", "abcd"},      // a full stack shows the extra panel without it
        {"abcd-", "ab", "abd"},
        {"aa", "aa", "a"},             // no duplicate check: two slots
        {"aa-", "a", ""},              // the top's close hides the panel its lower slot still names
        {"ab~", "ab", "a"},            // a panel that hid itself keeps its slot...
        {"ab~-", "a", "a"},            // ...until the next close empties it without a visible change
        {"abc*", "", ""},
        {"#a>b*", "", "a"},            // pushed while stopped: shown, never stacked, left alone
        {"a#b-", "", "b"},             // the close works on the stack whatever the battle does
    };
    for (const Case& c : cases) {
        scene->reload();
        UI_Master& h = hub();
        scene->director->GS = GS_RUNNING;
        std::vector<engine::GameObject*> panels;
        for (char name : std::string("abcd")) panels.push_back(&w().create(std::string(1, name)));
        for (auto* p : panels) p->set_active(false);
        for (char step : std::string(c.steps)) {
            if (step >= 'a' && step <= 'd')
                h.Popup(panels[static_cast<std::size_t>(step - 'a')]);
            else if (step == '-')
                h.Close_Popup();
            else if (step == '*')
                h.Popup_Close_All();
            else if (step == '~')
                filled().back()->set_active(false);
            else if (step == '#')
                scene->director->GS = GS_STOPPED;
            else if (step == '>')
                scene->director->GS = GS_RUNNING;
        }
        std::string stacked, shown;
        for (auto* slot : filled()) stacked += slot->name;
        for (auto* p : panels)
            if (p->active_self()) shown += p->name;
        EXPECT_EQ(stacked, c.stacked) << c.steps;
        EXPECT_EQ(shown, c.shown) << c.steps;
        for (std::size_t i = 1; i < h.popups.size(); ++i)
            if (h.popups[i]) {
                EXPECT_NE(h.popups[i - 1], nullptr) << c.steps << ": a gap below slot " << i;
            }
    }
}

TEST_F(PopupStackTest, EachTabOpenerTogglesItsPanelOnTheStackAndMarksItsTab) {
    UI_Master& h = hub();
    engine::GameObject* before = nullptr;
    for (const auto& [open, panel, tab] : tab_areas()) {
        const int clicks = played(scene->sound->Click_sound), cancels = played(scene->sound->cancel_sound);
        (h.*open)();
        EXPECT_EQ(filled(), std::vector<engine::GameObject*>{panel}) << panel->name << ": pushed once, alone";
        EXPECT_TRUE(panel->active_self());
        if (before) {
            EXPECT_FALSE(before->active_self()) << "the area open before closes";
        }
        EXPECT_EQ(selected_tab(), tab) << panel->name;
        EXPECT_TRUE(h.SelectedTap_Icon->active_self());
        EXPECT_EQ(h.SelectedTap_Icon->transform().position(), h.Main_taps[tab]->game_object().parent()->transform().position());
        EXPECT_EQ(played(scene->sound->Click_sound), clicks + 1);
        EXPECT_EQ(played(scene->sound->cancel_sound), cancels);
        before = panel;
    }
    // Pressed again while showing, the last area closes with everything else and no tab is marked.
    h.Popup(h.Go_Shop_panel_Uranium);
    h.Open_Shop_Panel();
    EXPECT_TRUE(filled().empty());
    EXPECT_FALSE(h.shop_Panel->game_object().active_self());
    EXPECT_FALSE(h.Go_Shop_panel_Uranium->active_self());
    EXPECT_EQ(selected_tab(), -1);
    EXPECT_FALSE(h.SelectedTap_Icon->active_self());
    // The missile popup sounds its button before it looks, so its close sounds both.
    h.Open_Misile_Popup();
    const int clicks = played(scene->sound->Click_sound), cancels = played(scene->sound->cancel_sound);
    h.Open_Misile_Popup();
    EXPECT_FALSE(h.Misile_Upgrade_Popup->game_object().active_self());
    EXPECT_EQ(played(scene->sound->Click_sound), clicks + 1);
    EXPECT_EQ(played(scene->sound->cancel_sound), cancels + 1);

    // The time attack has no tab and does not toggle: pressed again it opens afresh.
    h.OPEN_TIME_ATK();
    h.OPEN_TIME_ATK();
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{&h.time_attack_Panel->game_object()});
    EXPECT_EQ(selected_tab(), -1);
}

// A restart holds the battle still for a few seconds, and a tab pressed then shows its area off the
// stack. The tab must still close it, and the next press set it up afresh: left up, the area would
// show what it showed before the restart for good (a drop port's reset levels never reached the rows).
TEST_F(PopupStackTest, AnAreaOpenedWhileTheBattleStoodStillClosesOnItsTabAndOpensAfresh) {
    UI_Master& h = hub();
    for (const auto& [open, panel, tab] : tab_areas()) {
        scene->director->GS = GS_STOPPED;
        (h.*open)();
        ASSERT_TRUE(panel->active_self()) << panel->name;
        ASSERT_TRUE(filled().empty()) << panel->name << ": shown off the stack";
        scene->director->GS = GS_RUNNING;
        (h.*open)();
        EXPECT_FALSE(panel->active_self()) << panel->name << ": its tab closes it";
        (h.*open)();
        EXPECT_EQ(filled(), std::vector<engine::GameObject*>{panel}) << panel->name << ": opened afresh";
        h.Popup_Close_All();
    }
}

TEST_F(PopupStackTest, ACloseButtonClosesItsOwnPanelAlsoOneShownOffTheStack) {
    UI_Master& h = hub();
    engine::GameObject& units = h.unit_Explain_panel->game_object();
    scene->director->GS = GS_STOPPED;
    h.Open_Marins_Popup();
    scene->director->GS = GS_RUNNING;
    h.Popup(h.Go_Shop_panel_Uranium);
    ASSERT_EQ(filled(), std::vector<engine::GameObject*>{h.Go_Shop_panel_Uranium});
    ASSERT_TRUE(press("Unit_Explain_panel_Close_BTN"));
    EXPECT_FALSE(units.active_self());
    EXPECT_TRUE(h.Go_Shop_panel_Uranium->active_self()) << "the popup on the stack is not the one pressed";
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{h.Go_Shop_panel_Uranium});
    ASSERT_TRUE(press(h.Go_Shop_panel_Uranium->name + "_Close_BTN"));
    EXPECT_FALSE(h.Go_Shop_panel_Uranium->active_self());
    EXPECT_TRUE(filled().empty());
}

TEST_F(PopupStackTest, ALockedAreaRefusesWithItsTextAndOpensOnceUnlocked) {
    struct Case {
        Opener open;
        engine::GameObject* panel;
        std::function<void(bool)> lock;
        std::string text;
    };
    UI_Master& h = hub();
    Tutorial_Manager& t = *scene->tutorial;
    Now_Data& data = *scene->save_state;
    const std::string dungeon_level = std::to_string(UI_Master::PORTAL_OPEN_LEVEL);
    const std::string time_atk_level = std::to_string(UI_Master::TIME_ATK_OPEN_LEVEL);
    const Case cases[] = {
        {&UI_Master::Open_Misile_Parts, &h.misile_Parts_Manager->game_object(),
         [&t](bool on) { t.Missile_LOCK->set_active(on); }, "Missile parts are still locked!"},
        {&UI_Master::Open_Artifact_Panel, &h.artifact_Panel->game_object(),
         [&t](bool on) { t.Artifact_LOCK->set_active(on); }, "Artifacts are still locked!"},
        {&UI_Master::Open_Marins_Popup, &h.unit_Explain_panel->game_object(),
         [&t](bool on) { t.Marine_LOCK->set_active(on); }, "Units are still locked!"},
        {&UI_Master::Open_Portal_Panel, &h.dungeon_Popup->game_object(),
         [&data](bool on) { data.BEST_LV = UI_Master::PORTAL_OPEN_LEVEL - (on ? 1 : 0); },
         "Dungeons open at stage " + dungeon_level + "!"},
        {&UI_Master::OPEN_TIME_ATK, &h.time_attack_Panel->game_object(),
         [&data](bool on) { data.BEST_LV = UI_Master::TIME_ATK_OPEN_LEVEL - (on ? 1 : 0); },
         "Time attack opens at stage " + time_atk_level + "!"},
    };
    for (const auto& [open, panel, lock, text] : cases) {
        h.Open_Shop_Panel();
        h.Warining_OBJ->set_active(false);
        lock(true);
        (h.*open)();
        EXPECT_TRUE(h.Warining_OBJ->active_self()) << text;
        EXPECT_EQ(h.Warining_MSG->text, text);
        EXPECT_FALSE(panel->active_self());
        EXPECT_EQ(filled(), std::vector<engine::GameObject*>{&h.shop_Panel->game_object()}) << "nothing else changes";
        EXPECT_EQ(selected_tab(), UI_Master::SHOP_TAB);

        lock(false);
        (h.*open)();
        EXPECT_EQ(filled(), std::vector<engine::GameObject*>{panel}) << text;
        h.Popup_Close_All();
    }
}

TEST_F(PopupStackTest, TheBackKeyClosesTheTopPopupButNotWithinItsDelayAfterThePauseMenuOpens) {
    UI_Master& h = hub();
    h.Open_Shop_Panel();
    h.OPEN_Pause_Popup();
    EXPECT_EQ(filled(), (std::vector<engine::GameObject*>{&h.shop_Panel->game_object(), h.PAUSE_POPUP}));
    EXPECT_TRUE(scene->director->Back_Delay);
    press_back();
    EXPECT_TRUE(h.PAUSE_POPUP->active_self()) << "a second press of the key that opened it is held back";
    run(UI_Master::BACK_DELAY + 0.05);
    press_back();
    EXPECT_FALSE(h.PAUSE_POPUP->active_self());
    EXPECT_TRUE(h.shop_Panel->game_object().active_self());
    press_back();
    EXPECT_FALSE(h.shop_Panel->game_object().active_self());
    EXPECT_EQ(selected_tab(), -1) << "the emptied stack leaves no area open";
    press_back();
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{h.QUIT_Panel});
    h.REAL_QUIT();
    EXPECT_TRUE(w().quit_requested());
}

TEST_F(PopupStackTest, TheShopOpensOnThePageItsOpenerChose) {
    UI_Master& h = hub();
    Shop_Panel& shop = *h.shop_Panel;
    // Without the shop: brought up on the page.
    h.Open_BOX_res();
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{&shop.game_object()});
    EXPECT_EQ(shop.Selected_tap, Shop_Panel::TAB_D);
    EXPECT_EQ(selected_tab(), UI_Master::SHOP_TAB);
    // With the shop under a hint: only the hint goes.
    h.Open_Uranium_Popup();
    h.Open_BOX_category();
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{&shop.game_object()});
    EXPECT_FALSE(h.Go_Shop_panel_Uranium->active_self());
    EXPECT_EQ(shop.Selected_tap, Shop_Panel::TAB_C);
    // An offer page with the shop showing: the shop comes up afresh on it.
    h.Open_PACK_category();
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{&shop.game_object()});
    EXPECT_EQ(shop.Selected_tap, Shop_Panel::TAB_B);

    // Over a dungeon result the result stays stacked under the shop, its own pieces put away.
    h.Popup_Close_All();
    Dungeon_Clear_Popup& result = *h.Dungeon_Clear_Popup;
    h.Popup(&result.game_object());
    result.BG->set_active(true);
    result.Clear_info->set_active(true);
    h.Popup(h.Go_Shop_panel_Uranium);
    h.Open_Uranium_category();
    EXPECT_EQ(filled(), (std::vector<engine::GameObject*>{&result.game_object(), &shop.game_object()}));
    EXPECT_FALSE(result.BG->active_self());
    EXPECT_FALSE(result.Clear_info->active_self());
    EXPECT_EQ(shop.Selected_tap, Shop_Panel::TAB_A);

    // Off the shop's device the uranium hint is a message instead.
    h.Popup_Close_All();
    quenza::HttpDataManager::CustomDevice = "Other";
    h.Open_Uranium_Popup();
    EXPECT_FALSE(h.Go_Shop_panel_Uranium->active_self());
    EXPECT_EQ(h.Warining_MSG->text, ui::Localization::get("Warning_Not_Enough_Uranium"));
}

TEST_F(PopupStackTest, TheStoreTabFetchesWhatReachedTheAccountAndStillMarksTheTab) {
    w().device().platform = engine::Platform::Android;
    quenza::PlayerDataModel& account = quenza::PlayerDataModel::GetInstance();
    account.topUpCoinAndGemAction = nullptr;
    account.Arrive(30, 12);  // waits on the account until someone asks
    const Now_Data& data = *scene->save_state;
    auto uranium = [&data] { return data.MEDAL - data.PASWORD_KI_C; };
    const engine::BigInteger before = uranium();
    hub().TAP(UI_Master::STORE_TAB);
    EXPECT_EQ(uranium() - before, engine::BigInteger(42));
    EXPECT_EQ(selected_tab(), UI_Master::STORE_TAB);
    EXPECT_TRUE(hub().SelectedTap_Icon->active_self());
    hub().TAP(UI_Master::MISSILE_TAB);
    EXPECT_EQ(uranium() - before, engine::BigInteger(42)) << "only the store tab asks";
    EXPECT_EQ(selected_tab(), UI_Master::MISSILE_TAB);
}

TEST_F(PopupStackTest, PauseMenuEntriesOfferTheirGiftsAndAMissingPanelIsLoggedNotOpened) {
    UI_Master& h = hub();
    struct Case {
        Opener open;
        engine::GameObject* panel;  // nullptr: the entry opens nothing of its own
        int gift;
    };
    const Case cases[] = {
        {&UI_Master::OPEN_Museum_Popup, &h.museum_Popup->game_object(), UI_Master::MUSEUM_GIFT},
        {&UI_Master::OPEN_Arch_Popup, &h.arch_Popup->game_object(), UI_Master::ARCH_GIFT},
        {&UI_Master::OPEN_Language, &h.language_Popup->game_object(), UI_Master::LANGUAGE_GIFT},
        {&UI_Master::OPEN_Infomation, &h.info_popup->game_object(), UI_Master::INFO_GIFT},
        {&UI_Master::SOUND_Volume_Change, nullptr, UI_Master::SOUND_GIFT},
        {&UI_Master::BGM_Volume_Change, nullptr, UI_Master::BGM_GIFT},
        {&UI_Master::OPEN_Rank, nullptr, Uranium_Gift_Popup::NO_ID},
    };
    for (const auto& [open, panel, gift] : cases) {
        h.Popup_Close_All();
        h.uranium_Gift_Popup->URANIUM_ID = Uranium_Gift_Popup::NO_ID;
        (h.*open)();
        EXPECT_EQ(h.uranium_Gift_Popup->URANIUM_ID, gift);
        if (panel) {
            EXPECT_EQ(filled().back(), panel);
        }
    }
    // The two toggles turned both volumes off and the pictures followed.
    EXPECT_EQ(h.SOUND_Sprite->sprite_name, UI_Master::SOUND_OFF_SPRITE);
    EXPECT_EQ(h.BGM_Sprite->sprite_name, UI_Master::BGM_OFF_SPRITE);
    h.SOUND_Volume_Change();
    EXPECT_EQ(h.SOUND_Sprite->sprite_name, UI_Master::SOUND_ON_SPRITE);

    // A scene without the panel: the press is logged and nothing opens or breaks.
    h.Popup_Close_All();
    engine::Log::clear();
    h.artifact_Panel = nullptr;
    h.uranium_Gift_Popup = nullptr;
    h.Open_Artifact_Panel();
    h.OPEN_Museum_Popup();
    EXPECT_TRUE(engine::Log::contains("artifact_Panel"));
    EXPECT_TRUE(engine::Log::contains("uranium_Gift_Popup"));
    EXPECT_EQ(filled(), std::vector<engine::GameObject*>{&h.museum_Popup->game_object()});
    EXPECT_EQ(selected_tab(), -1);
}

TEST_F(PopupStackTest, CloseLeftClosesTheTopAndHandsThePlayersDataOver) {
    UI_Master& h = hub();
    h.Popup(h.REVIEW_ASK_Popup);
    const auto saves = quenza::PlayerDataModel::GetInstance().saves();
    h.Close_Left();
    EXPECT_FALSE(h.REVIEW_ASK_Popup->active_self());
    EXPECT_EQ(quenza::PlayerDataModel::GetInstance().saves(), saves + 1);
}
