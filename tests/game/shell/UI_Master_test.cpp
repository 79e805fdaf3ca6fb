/*
 * Drives the hub of a test scene through its calls and buttons and checks what the player would
 * see: messages, currency labels, popups, the start of play, pause and speed, boxes and the skill
 * banner. Much of it depends on the battle state in scene->director->GS: panels go on the popup
 * stack only while it is GS_RUNNING, so tests of the stack set it before opening any. Notices
 * share two lines, a warning and a confirmation, and showing one hides the other. Replayed effects
 * are checked by counting how often an object is enabled, since an active object has to go off and
 * on to replay.
 */
#include "game/shell/UI_Master.h"

#include <gtest/gtest.h>

#include "game/battle/Fight_Master.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/SoundManager.h"
#include "engine/PreferenceStore.h"
#include "support/EnableCounter.h"
#include "support/FileSizeLimit.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "ui/Label.h"
#include "ui/Button.h"
#include "ui/Localization.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/TweenAlpha.h"

using test_support::EnableCounter;

namespace {
class HubTest : public test_support::SceneFixture {
protected:
    // Looked up on each call, so it stays right in tests that reload the scene.
    UI_Master& hub() { return *scene->hub; }
};
}  // namespace

TEST_F(HubTest, EachMessageHidesTheOtherAndReplaysItsOwn) {
    // Added before the first message, so that the counts cover all of them.
    auto& warn = hub().Warining_OBJ->add<EnableCounter>();
    auto& good = hub().Good_MSG_OBJ->add<EnableCounter>();

    hub().Good_MSG("saved");
    hub().Warning("too low");
    EXPECT_FALSE(hub().Good_MSG_OBJ->active_self()) << "a confirmation still showing is cut off";
    EXPECT_TRUE(hub().Warining_OBJ->active_self());
    EXPECT_EQ(hub().Warining_MSG->text, "too low");

    hub().Warning("still too low");
    // The first warning enables the line once. The second finds it active and has to switch it off
    // and on, which makes 2.
    EXPECT_EQ(warn.enables, 2) << "a second warning restarts the effect of the one showing";
    EXPECT_EQ(hub().Warining_MSG->text, "still too low");

    hub().Good_MSG("done");
    EXPECT_FALSE(hub().Warining_OBJ->active_self());
    EXPECT_TRUE(hub().Good_MSG_OBJ->active_self());
    EXPECT_EQ(hub().Good_MSG_Label->text, "done");
    EXPECT_EQ(good.enables, 2);

    // Every message plays its sound, also one that replaces another of its own kind: two warnings
    // and two confirmations.
    EXPECT_EQ(played(scene->sound->warning_sound), 2);
    EXPECT_EQ(played(scene->sound->congretu_sound), 2);
}

TEST_F(HubTest, ASaveThatCannotBeWrittenIsShownAsAWarningOnce) {
    // Clears the language from a destructor, because a failed ASSERT leaves the test early and the
    // loaded texts would otherwise stay for later tests.
    struct ClearTexts {
        ~ClearTexts() { ui::Localization::clear(); }
    } clear_texts;
    ASSERT_TRUE(ui::Localization::set_language("English"));
    test_support::TempDir dir;
    const auto path = dir.path() / "save.db";
    auto store = engine::PreferenceStore::open_file(path);
    // The world gets a plain pointer while the test owns the store, so it must be detached again
    // before the store goes out of scope.
    w().set_preferences(store.get());
    store->set("gold", "1");
    // This first commit succeeds and leaves a write-ahead log on disk, whose size the limit below
    // is taken from.
    w().frame(engine::World::kCommitPeriod);
    auto& warn = hub().Warining_OBJ->add<EnableCounter>();
    {
        // With the limit at the log's present size, any write that would lengthen it fails. The
        // block ends the limit, so the commit after it can succeed.
        test_support::FileSizeLimit full(std::filesystem::file_size(path.string() + "-wal"));
        for (int frame = 0; frame < 3; ++frame) {
            // A new, long value in each round keeps a write pending and needs more room than the
            // log has, so all three commits fail.
            store->set("gold", std::string(5000, static_cast<char>('2' + frame)));
            w().frame(engine::World::kCommitPeriod);
        }
    }
    EXPECT_TRUE(hub().Warining_OBJ->active_self());
    EXPECT_EQ(hub().Warining_MSG->text, ui::Localization::get("Warning_Save_Failed"));
    EXPECT_EQ(warn.enables, 1) << "told when saving starts failing, not at every retry";
    w().frame(engine::World::kCommitPeriod);
    // The value that could not be written was kept and went out with the next commit, leaving
    // nothing pending.
    EXPECT_EQ(store->pending(), 0u);
    w().set_preferences(nullptr);
}

TEST_F(HubTest, MessageLinesShowTheShippedTextAndFadeAfterTheirTime) {
    struct ClearTexts {
        ~ClearTexts() { ui::Localization::clear(); }
    } clear_texts;
    ASSERT_TRUE(ui::Localization::set_language("English"));
    const float shown = Game_Scene::MESSAGE_SHOW_TIME, fade = Game_Scene::MESSAGE_FADE_TIME;
    // The faded line is judged by its panel's alpha, as fading out is not the same as being
    // switched off.
    auto alpha = [](engine::GameObject* line) { return line->get<ui::Panel>()->alpha; };

    // Below PORTAL_OPEN_LEVEL, so opening the panel is refused with a warning.
    scene->save_state->BEST_LV = 0;
    hub().Open_Portal_Panel();  // a refusal with a text of the shipped table
    EXPECT_EQ(hub().Warining_MSG->text, "Dungeons open at stage " + std::to_string(UI_Master::PORTAL_OPEN_LEVEL) + "!");
    EXPECT_EQ(alpha(hub().Warining_OBJ), 1.0f);
    run(shown - 0.2);
    EXPECT_EQ(alpha(hub().Warining_OBJ), 1.0f);
    // The line has 0.2 seconds left here. Without a fresh start it would begin to fade early in
    // the next run.
    hub().Warning("again");  // a warning on screen starts its time over
    run(shown - 0.2);
    EXPECT_EQ(alpha(hub().Warining_OBJ), 1.0f);
    // The first 0.2 seconds use up the showing time and the rest ends halfway through the fade, so
    // alpha must lie strictly between 0 and 1.
    run(0.2 + fade / 2);
    EXPECT_GT(alpha(hub().Warining_OBJ), 0.0f);
    EXPECT_LT(alpha(hub().Warining_OBJ), 1.0f);
    run(fade);
    EXPECT_EQ(alpha(hub().Warining_OBJ), 0.0f) << "gone after its time";

    // At any game speed a line stays for the same real time.
    w().set_time_scale(3);
    hub().Good_MSG(ui::Localization::get("Speed_Triple"));
    EXPECT_EQ(hub().Good_MSG_Label->text, "Game speed tripled!");
    run(shown - 0.2);
    EXPECT_EQ(alpha(hub().Good_MSG_OBJ), 1.0f);
    // 0.2 seconds of showing and the whole fade, with 0.1 to spare.
    run(fade + 0.3);
    EXPECT_EQ(alpha(hub().Good_MSG_OBJ), 0.0f);
    hub().Good_MSG("next");
    EXPECT_EQ(alpha(hub().Good_MSG_OBJ), 1.0f) << "a faded line shows fully again";
}

TEST_F(HubTest, TheTopMenuLabelsFollowTheCurrencies) {
    Now_Data& data = *scene->save_state;
    using Change = void (Now_Data::*)(const engine::BigInteger&);
    struct Case {
        Change change;
        ui::Label* label;
    };
    for (const auto& [change, label] : {Case{&Now_Data::GoldChange, hub().GOLD_label},
                                         Case{&Now_Data::CRYSTAL_Change, hub().CRYSTAL_label},
                                         Case{&Now_Data::MEDAL_Change, hub().MEDAL_label},
                                         Case{&Now_Data::P_STONE_Change, hub().P_STONE_label}}) {
        const std::string before = label->text;
        (data.*change)(500);
        // No frame runs between the change and this check, so the change itself has to update the
        // label.
        EXPECT_NE(label->text, before);
        (data.*change)(-(500));
        EXPECT_EQ(label->text, before) << "back to the amount it showed";
    }
    data.GoldChange(250);
    // The label shows the amount without the key that GOLD is held with.
    EXPECT_EQ(hub().GOLD_label->text, Now_Data::INT_to_ABC(data.GOLD - data.PASWORD_KI_A));
}

TEST_F(HubTest, PopupsStackOnlyWhileTheBattleRunsAndCloseFromTheTop) {
    std::vector<engine::GameObject*> panels;
    for (int i = 0; i < 4; ++i) panels.push_back(&w().create("panel" + std::to_string(i)));
    // Hidden first, so a panel found active can only have been shown by Popup().
    for (auto* p : panels) p->set_active(false);

    hub().Popup(panels[0]);
    EXPECT_TRUE(panels[0]->active_self()) << "shown even while the battle has not started";
    EXPECT_EQ(hub().popups[0], nullptr);
    // Hidden by hand, since Close_Popup() does not reach a panel that was never stacked.
    panels[0]->set_active(false);

    scene->director->GS = GS_RUNNING;
    for (auto* p : panels) hub().Popup(p);  // three slots: the fourth shows but is not stacked
    EXPECT_TRUE(panels[3]->active_self());
    // Slots fill from the bottom, so index 0 is the oldest panel. The fourth neither pushes one
    // out nor makes the list grow.
    EXPECT_EQ(hub().popups, (std::vector<engine::GameObject*>{panels[0], panels[1], panels[2]}));

    for (int top = 2; top >= 0; --top) {
        hub().Close_Popup();
        EXPECT_FALSE(panels[top]->active_self());
        // Closing takes just the top one: with top = 2, panel 2 goes while 0 and 1 stay visible.
        for (int below = 0; below < top; ++below) EXPECT_TRUE(panels[below]->active_self());
    }
    hub().Close_Popup();  // an empty stack closes nothing
    // Panel 3 was shown without a slot, so emptying the stack leaves it on screen.
    EXPECT_TRUE(panels[3]->active_self());
}

// Resuming from the pause menu takes the menu off the stack: left there hidden, each visit would
// hold one more slot, until panels opened later no longer went on the stack and the back key
// closed only hidden menus.
TEST_F(HubTest, ResumingFromThePauseMenuLeavesNoHiddenMenuOnTheStack) {
    scene->director->GS = GS_RUNNING;
    auto& below = w().create("below");
    hub().Popup(&below);
    // One visit more than there are slots: with three slots, four visits. One slot is held by the
    // panel below, so even a single menu left behind per visit would have filled the stack well
    // before the end.
    for (std::size_t visit = 0; visit <= hub().popups.size(); ++visit) {
        hub().OPEN_Pause_Popup();
        ASSERT_TRUE(hub().PAUSE_POPUP->active_self());
        if (hub().top_popup() != hub().PAUSE_POPUP) hub().Close_Popup();  // the first visit's hidden gift, taken
        hub().PICK_PLAY();
        EXPECT_FALSE(hub().PAUSE_POPUP->active_self());
    }
    EXPECT_EQ(hub().top_popup(), &below) << "the panel beneath keeps its place";

    auto& later = w().create("later");
    hub().Popup(&later);
    EXPECT_EQ(hub().top_popup(), &later);
    // The first close takes the later panel and the second the one below, with no hidden menu in
    // between to use up a press.
    hub().Close_Popup();
    hub().Close_Popup();
    EXPECT_FALSE(below.active_self()) << "the back key reaches the panels still shown";
    EXPECT_EQ(hub().top_popup(), nullptr);
}

// A panel's close button closes that panel, also when another popup lies above it on the stack:
// the museum's first opening brings its hidden gift with it, and the window shows the museum over
// the gift. Closing the top instead left the museum up and paid the gift unseen.
TEST_F(HubTest, AClosePressedOnAPanelBeneathTheTopClosesThatPanelOnly) {
    scene->director->GS = GS_RUNNING;
    // An ASSERT inside the lambda leaves only the lambda, so after a failed press the test goes on
    // and later checks may fail too.
    auto press = [&](const char* name) {
        engine::GameObject* o = w().find(name);
        // Checks the parents as well, so a button on a hidden panel does not count as one the
        // player could press.
        ASSERT_TRUE(o && o->active_in_hierarchy()) << name;
        ASSERT_TRUE(o->get<ui::Button>()->click()) << name;
    };
    engine::GameObject& gift = hub().uranium_Gift_Popup->game_object();
    engine::GameObject& museum = hub().museum_Popup->game_object();
    press("Pause_Menu_BTN");
    press("Uranium_Gift_Popup_Close_BTN");  // the pause menu's own gift
    press("Museum_BTN");
    // Bottom to top: the gift opened along with the museum lies above it, although the museum was
    // the panel asked for.
    ASSERT_EQ(hub().popups, (std::vector<engine::GameObject*>{hub().PAUSE_POPUP, &museum, &gift}));
    // Read after the pause menu's own gift was closed, so anything that one paid is already
    // included.
    const engine::BigInteger medals = scene->save_state->MEDAL - scene->save_state->PASWORD_KI_C;
    const int cancels = played(scene->sound->cancel_sound);

    press("Museum_Popup_Close_BTN");
    EXPECT_FALSE(museum.active_self());
    EXPECT_TRUE(gift.active_self()) << "the gift waits to be seen";
    // Taking out the middle entry moves the gift from slot 2 to slot 1 and empties the last slot,
    // so no gap is left in the stack.
    EXPECT_EQ(hub().popups, (std::vector<engine::GameObject*>{hub().PAUSE_POPUP, &gift, nullptr}));
    EXPECT_EQ(scene->save_state->MEDAL - scene->save_state->PASWORD_KI_C, medals);
    EXPECT_EQ(played(scene->sound->cancel_sound), cancels + 1);

    press("Uranium_Gift_Popup_Close_BTN");
    // The gift is paid when it is closed, and the amount is added once.
    EXPECT_EQ(scene->save_state->MEDAL - scene->save_state->PASWORD_KI_C, medals + Uranium_Gift_Popup::GIFT_AMOUNT);
    EXPECT_EQ(hub().top_popup(), hub().PAUSE_POPUP);
    EXPECT_TRUE(hub().PAUSE_POPUP->active_self());
}

TEST_F(HubTest, OnlyAFirstPlayGetsTheIntroComicBeforeTheBattle) {
    struct Case {
        int level;
        int dropports;
        bool comic;
    };
    // Either sign of earlier play is enough to skip the comic: the level reached with no
    // dropports, or one dropport at level 0. Only the case with neither shows it.
    for (auto [level, dropports, comic] : {Case{0, 0, true}, Case{UI_Master::FIRST_PLAY_LEVEL, 0, false},
                                          Case{0, 1, false}}) {
        // Undoes the previous case, which left the battle running and may have shown the comic.
        scene->reload();
        scene->save_state->LV = level;
        scene->save_state->ALL_DROPPORT = dropports;
        hub().Game_Start();
        EXPECT_EQ(hub().Cartoons[0]->active_self(), comic) << level << " " << dropports;
        // Exactly one of the two happens at the start, the comic or the battle.
        EXPECT_EQ(scene->director->GS == GS_RUNNING, !comic);
        if (comic) {
            hub().GO_GAME();
            EXPECT_EQ(scene->director->GS, GS_RUNNING) << "the comic's button goes on to the battle";
        }
    }
}

TEST_F(HubTest, PauseSwitchesBetweenRunningAndPausedAndTheStartHandsOverToTheBattle) {
    // High enough to skip the comic, so Game_Start() goes straight to the battle.
    scene->save_state->LV = UI_Master::FIRST_PLAY_LEVEL;
    hub().Game_Start();
    hub().Game_Start();
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
    hub().PAUSE();
    EXPECT_EQ(scene->director->GS, GS_PAUSED);
    EXPECT_EQ(scene->director->Game_Speed, UI_Master::PAUSED_GAME_SPEED);
    // Both parts change while paused. Resuming has to add them afresh, 1.5 + 1.0 = 2.5, and not
    // bring back the scale from before the pause.
    scene->save_state->Changed_GameSpeed = 1.5f;
    scene->save_state->IAP_GameSpeed = 1.0f;
    hub().PAUSE();
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
    EXPECT_EQ(scene->director->Game_Speed, UI_Master::PLAYING_GAME_SPEED);
    EXPECT_FLOAT_EQ(w().time_scale(), 2.5f) << "resuming runs at the chosen plus the bought speed";
    EXPECT_EQ(played(scene->sound->FIRST_START_sound), 1) << "the second press starts nothing";

    // A stopped battle (a result on screen) is not resumed by the pause button.
    scene->director->GS = GS_STOPPED;
    hub().PAUSE();
    EXPECT_EQ(scene->director->GS, GS_STOPPED);
    // Unlike PAUSE(), which only switches between running and paused, this sets the battle running
    // from the stopped state too.
    hub().PICK_PLAY();
    EXPECT_EQ(scene->director->GS, GS_RUNNING);
}

TEST_F(HubTest, TheBoughtSpeedStepsThroughTheOwnedTierAndRunsTheEngineAtIt) {
    struct Case {
        int owned;
        std::vector<float> cycle;
    };
    // Both cycles start from 0, no bought speed. Tier 1 goes 1, 0, 1 and tier 2 goes 1, 2, 0, 1,
    // so the last entry shows the wrap back to the start.
    for (const auto& [owned, cycle] : {Case{1, {1, 0, 1}}, Case{2, {1, 2, 0, 1}}}) {
        Security::SetInt(SaveKeys::Possible_Speed, owned);
        scene->save_state->IAP_GameSpeed = 0;
        // The chosen speed stays at 1, so the engine runs at 1 plus the bought part: a bought 2
        // gives 3, and the caption says x3.
        scene->save_state->Changed_GameSpeed = 1;
        for (float expected : cycle) {
            hub().Time_Scale_CHANGE_BY_IAPP();
            EXPECT_EQ(scene->save_state->IAP_GameSpeed, expected) << "tier " << owned;
            EXPECT_FLOAT_EQ(w().time_scale(), 1 + expected);
            EXPECT_EQ(hub().Speed_Label->text, "x" + std::to_string(int(expected) + 1));
            EXPECT_TRUE(hub().Good_MSG_OBJ->active_self());
        }
    }
}

TEST_F(HubTest, TheBoxButtonCountsEveryBoxAndShowsTheLastKindHeld) {
    // Named by index, so the picture tells which kind of box was picked.
    Sprite_DB::me->BOX_Icon = {"box_0", "box_1", "box_2", "box_3"};
    auto& boxes = scene->save_state->BOX_Count;
    boxes.assign(4, 0);
    hub().Box_Checking();
    EXPECT_FALSE(hub().Box_BTN->active_self());

    boxes[0] = 2;
    // Kind 0 has more boxes, but kind 3 is the last one held and gives the picture. The label adds
    // up all kinds: 2 + 1 = 3.
    boxes[3] = 1;
    hub().Box_Checking();
    EXPECT_TRUE(hub().Box_BTN->active_self());
    EXPECT_EQ(hub().Last_Box_sprite->sprite_name, "box_3");
    EXPECT_EQ(hub().Box_Count_Label->text, "x3");
}

TEST_F(HubTest, TheSkillBannerNumbersItsPictureFromOneAndReplays) {
    // The effect sits on the sprite's parent, so that is the object whose enables are counted.
    auto& banner = *hub().skill_EF_sprite->game_object().parent();
    auto& counter = banner.add<EnableCounter>();
    // Already showing before the call, so the second enable can only come from the banner being
    // switched off and on.
    banner.set_active(true);
    hub().Skill_Use_EF_Setting(0);
    // The picture is numbered from one and the name from zero: skill 0 takes Skill_Icon_1 but the
    // text of Skill_Name_0.
    EXPECT_EQ(hub().skill_EF_sprite->sprite_name, "Skill_Icon_1");
    EXPECT_EQ(hub().skill_EF_label->text, ui::Localization::get("Skill_Name_0"));
    EXPECT_EQ(counter.enables, 2);
}
