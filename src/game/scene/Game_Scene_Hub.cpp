// The screen hub's part of the game scene: bars, labels, messages, fades, badges, the popup stack
// and the panels the battle opens.
#include <utility>

#include "engine/World.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/upgrades/Info_Popup.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Status_UI.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/TweenAlpahaEnabler.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"
#include "ui/TweenAlpha.h"

using scene_parts::button;
using scene_parts::hidden_set;
using scene_parts::label;
using scene_parts::make;

namespace {
// A message line: hidden until its first message; each showing stays fully up for a while, then
// fades out.
engine::GameObject& message_line(engine::World& w, const char* name, engine::GameObject* parent) {
    // The caller adds the text as a child of this object, so the panel and the fade sit on the
    // parent and the label comes and goes with it.
    auto& o = make(w, name, parent, false);
    o.add<ui::Panel>();
    auto& fade = o.add<ui::TweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    // The delay is the time the text stays fully visible, since the fade starts only after it. A
    // message thus takes MESSAGE_SHOW_TIME plus MESSAGE_FADE_TIME from start to finish.
    fade.delay = Game_Scene::MESSAGE_SHOW_TIME;
    fade.duration = Game_Scene::MESSAGE_FADE_TIME;
    // Added last, when the tween on the same object already has its range and times.
    o.add<TweenAlpahaEnabler>();
    return o;
}

// The information screen of the pause menu: one status row per bonus, a name and a value label
// each, and a close button back down the popup stack.
Info_Popup& info_popup(engine::World& w, engine::GameObject& root, UI_Master& h) {
    auto& o = make(w, "Info_Popup", &root, false);
    Info_Popup& p = o.add<Info_Popup>();
    for (int i = 0; i < Status_UI::BONUS_COUNT; ++i) {
        // The rows are children of the popup and are pushed in order, so entry i of status_UIs is
        // the row for bonus i. The label names repeat from row to row; just the row object's name
        // is numbered.
        auto& row_object = make(w, "Status_UI_" + std::to_string(i), &o);
        Status_UI& row = row_object.add<Status_UI>();
        row.Name_label = &label(w, "Name_label", &row_object);
        row.Word_label = &label(w, "Word_label", &row_object);
        p.status_UIs.push_back(&row);
    }
    scene_parts::close_button(w, "Info_Close_BTN", o);
    return p;
}
}  // namespace

void Game_Scene::make_hub(engine::World& w) {
    auto& root = make(w, "UI_Master", nullptr);
    UI_Master& h = root.add<UI_Master>();
    // Must be set before the make_ methods called further down: make_hub_panels,
    // make_dungeon_result and make_dungeon_screen dereference hub without a check.
    hub = &h;
    // Read once, here, so layout has to be set before make_hub runs; assigning it later would not
    // reach the hub.
    h.screenChange_by_ratio = layout;

    h.Start_Screen = &make(w, "Start_Screen", &root, false);
    button(w, "Start_BTN", h.Start_Screen, [&h] { h.Game_Start(); });
    // Entry 0 is the comic itself and holds its pages, so hiding it takes the whole comic away.
    if (m_sizes.cartoons > 0) {
        // The configured count includes the comic object itself. With 4 cartoons, Cartoon_0 is
        // made on the root and pages 1 to 3 are made under it, hidden. With 1, the comic has no
        // separate pages and is its own last page, so it receives the button below. With 0, there
        // is neither comic nor button.
        auto& comic = make(w, "Cartoon_0", &root, false);
        h.Cartoons.push_back(&comic);
        for (int page = 1; page < m_sizes.cartoons; ++page)
            h.Cartoons.push_back(&make(w, "Cartoon_" + std::to_string(page), &comic, false));
    }
    // The comic's last page carries the button that goes on to the battle.
    // A first play gets its first quest with it.
    if (!h.Cartoons.empty())
        button(w, "GO_GAME_BTN", h.Cartoons.back(), [&h] {
            // The battle is started first and the quest is set up after it.
            h.GO_GAME();
            // These tests run at the tap, not while the scene is built, which matters because the
            // quest slots are made later, in make_hub_panels. The last test keeps index 0 valid
            // when the scene is set up with no slots, and a save that already has a quest in slot
            // A keeps it.
            if (Now_Data::me && Now_Data::me->NOW_Subquest_A_ID == Sub_Quest_UI::NO_QUEST && !h.sub_quest_ui.empty())
                h.sub_quest_ui[0]->SET_FIRST_QUEST();
        });
    // These three holders come early because much of what follows is parented to them: the badges
    // and the box button to MainIcon_Set, the currency labels and speed buttons to Top_Menu_Set.
    h.MainIcon_Set = &make(w, "MainIcon_Set", &root);
    h.Skill_Icon_Set = &make(w, "Skill_Icon_Set", &root);
    h.Top_Menu_Set = &make(w, "Top_Menu_Set", &root);

    h.GOLD_Obj = &make(w, "GOLD_Obj", &root);
    h.GOLD_label = &label(w, "GOLD_label", h.Top_Menu_Set);
    // The gain text hangs on GOLD_Obj while the gold total hangs on the top menu, so hiding the
    // menu takes the total away but leaves the gain.
    h.Get_GOLD_label = &label(w, "Get_GOLD_label", h.GOLD_Obj);
    h.CRYSTAL_label = &label(w, "CRYSTAL_label", h.Top_Menu_Set);
    h.MEDAL_label = &label(w, "MEDAL_label", h.Top_Menu_Set);
    h.P_STONE_label = &label(w, "P_STONE_label", h.Top_Menu_Set);
    h.Stage_label = &label(w, "Stage_label", &root);

    // The two message lines replay their show effect each time they are switched on.
    h.Warining_OBJ = &message_line(w, "Warining_OBJ", &root);
    h.Warining_MSG = &label(w, "Warining_MSG", h.Warining_OBJ);
    h.Good_MSG_OBJ = &message_line(w, "Good_MSG_OBJ", &root);
    h.Good_MSG_Label = &label(w, "Good_MSG_Label", h.Good_MSG_OBJ);

    h.FadeIN = &make(w, "FadeIN", &root, false);
    h.FadeOut = &make(w, "FadeOut", &root, false);
    h.GameOver_FADE = &make(w, "GameOver_FADE", &root, false);
    h.GameOver_txt = &make(w, "GameOver_txt", &root, false);
    h.Dropport_FADE = &make(w, "Dropport_FADE", &root, false);

    h.PAUSE_BTN = &button(w, "PAUSE_BTN", h.Top_Menu_Set, [&h] { h.PAUSE(); });
    h.PAUSE_POPUP = &make(w, "PAUSE_POPUP", &root, false);
    button(w, "PICK_PLAY_BTN", h.PAUSE_POPUP, [&h] { h.PICK_PLAY(); });
    // A child of the root and not of the pause popup, so hiding the pause popup does not hide the
    // information screen with it.
    h.info_popup = &info_popup(w, root, h);
    button(w, "Infomation_BTN", h.PAUSE_POPUP, [&h] { h.OPEN_Infomation(); });
    h.BGM_Sprite = &make(w, "BGM_Sprite", h.PAUSE_POPUP).add<ui::Sprite>();
    h.SOUND_Sprite = &make(w, "SOUND_Sprite", h.PAUSE_POPUP).add<ui::Sprite>();
    // The speed offer: the one-time trial, and the two bought speeds (sold by the shop's packages).
    h.Speed_Popup = &make(w, "Speed_Popup", &root, false);
    h.Sample_BTN = &button(w, "Sample_BTN", h.Speed_Popup, [&h] { h.Speed_Double_Sample_REAL(); });
    // The two bought speeds are plain objects without a tap action here, unlike the trial button
    // above.
    h.DOUBLE_BTN = &make(w, "DOUBLE_BTN", h.Speed_Popup);
    h.Triple_BTN = &make(w, "Triple_BTN", h.Speed_Popup);
    scene_parts::close_button(w, "Speed_Popup_Close_BTN", *h.Speed_Popup);
    h.Rest_Mineral_Popup = &make(w, "Rest_Mineral_Popup", &root, false);
    h.REST_Mineral_Value_Label = &label(w, "REST_Mineral_Value_Label", h.Rest_Mineral_Popup);
    button(w, "REST_MINERAL_GET_BTN", h.Rest_Mineral_Popup, [&h] { h.REST_MINERAL_GET(); });
    button(w, "REST_MINERAL_ADS_BTN", h.Rest_Mineral_Popup, [&h] { h.REST_MINERAL_GET_by_ADS(); });
    // Made without content at this point. Its two change buttons and its close button are added in
    // make_hub_panels, which therefore has to run after this line.
    h.Quest_Change_Popup = &make(w, "Quest_Change_Popup", &root, false);
    h.QUIT_Panel = &make(w, "QUIT_Panel", &root, false);
    h.REVIEW_ASK_Popup = &make(w, "REVIEW_ASK_Popup", &root, false);
    h.Go_Shop_panel_Uranium = &make(w, "Go_Shop_panel_Uranium", &root, false);
    h.Go_Shop_panel_Hellstone = &make(w, "Go_Shop_panel_Hellstone", &root, false);
    // Gives the popup stack a fixed number of slots, each starting as null, so a null entry means
    // a free slot. The count must not be negative, since the cast would turn it into an enormous
    // size.
    h.popups.assign(static_cast<std::size_t>(m_sizes.popup_slots), nullptr);

    make_tabs(w);

    // Each entry pairs the address of a hub field with an object name, which lets one loop create
    // the objects and fill the fields. A new badge needs just one more entry.
    const std::pair<engine::GameObject**, const char*> badges[] = {
        {&h.Bazuka_Alram, "Bazuka_Alram"},   {&h.Misile_Alram, "Misile_Alram"},
        {&h.Marine_Alram, "Marine_Alram"},   {&h.Dungeon_Alram, "Dungeon_Alram"},
        {&h.Artifact_Alram, "Artifact_Alram"}, {&h.PAUSE_Alram, "PAUSE_Alram"},
        {&h.PORTAL_PARTS_Alram, "PORTAL_PARTS_Alram"}, {&h.Arch_Alram, "Arch_Alram"},
        {&h.Event_Candy_Alram, "Event_Candy_Alram"}};
    // The badges begin hidden and share MainIcon_Set as parent, the pause badge included, so
    // hiding that set hides them whatever their own state.
    for (const auto& [slot, name] : badges) *slot = &make(w, name, h.MainIcon_Set, false);

    auto& speed = button(w, "Speed_BTN", h.Top_Menu_Set, [&h] { h.Speed_Change(); });
    button(w, "Time_Scale_BTN", h.Top_Menu_Set, [&h] { h.Time_Scale_CHANGE(); });
    h.Speed_BTN = &speed;
    // The sprite is put on the button's own object, so changing it changes the button's face; the
    // label is a child on top of it.
    h.Speed_Sprite = &speed.add<ui::Sprite>();
    h.Speed_Label = &label(w, "Speed_Label", &speed);

    // The skill-use banner: its object is the sprite's parent.
    auto& skill_ef = make(w, "skill_EF", &root, false);
    h.skill_EF_sprite = &make(w, "skill_EF_sprite", &skill_ef).add<ui::Sprite>();
    h.skill_EF_label = &label(w, "skill_EF_label", &skill_ef);

    // Starts hidden, and its picture and count are children, so switching this one object shows or
    // hides the three together.
    h.Box_BTN = &make(w, "Box_BTN", h.MainIcon_Set, false);
    h.Last_Box_sprite = &make(w, "Last_Box_sprite", h.Box_BTN).add<ui::Sprite>();
    h.Box_Count_Label = &label(w, "Box_Count_Label", h.Box_BTN);

    // Kept near the end because the panels build on what is above: they read hub and add buttons
    // to Quest_Change_Popup.
    make_hub_panels(w, root);
    make_area_panels(w, root);
}

// Builds the larger panels that hang on the hub's root and stores each in the hub. It relies on
// make_hub having set hub and created the quest change popup.
void Game_Scene::make_hub_panels(engine::World& w, engine::GameObject& root) {
    UI_Master& h = *hub;

    make_dungeon_result(w, root);

    auto& fairy = make(w, "Fairybox_POPUP", &root, false);
    Fairybox_POPUP& f = fairy.add<Fairybox_POPUP>();
    // The two figures start in opposite states, so a popup opened without further changes shows
    // one of them.
    f.FairyBOX_BOY = &make(w, "FairyBOX_BOY", &fairy);
    f.FairyBOX_MAN = &make(w, "FairyBOX_MAN", &fairy, false);
    f.Reward_label = &label(w, "Reward_label", &fairy);
    f.Normal_BTN = &button(w, "Normal_BTN", &fairy, [&f] { f.Get_Normal(); });
    f.ADs_BTN = &button(w, "ADs_BTN", &fairy, [&f] { f.Get_by_ADS(); });
    f.ADs_BTN_2 = &button(w, "ADs_BTN_2", &fairy, [&f] { f.Get_by_ADS_2(); });
    f.QUIT_BTN = &scene_parts::close_button(w, "QUIT_BTN", fairy);
    f.Medal_BTN = &button(w, "Medal_BTN", &fairy, [&f] { f.Get_by_Medal(); });
    // The one button of this popup that is not kept in a field: just its price label is stored, so
    // code elsewhere in the popup has no direct handle for hiding it.
    auto& stone = button(w, "Stone_BTN", &fairy, [&f] { f.Get_by_Stone(); });
    // The button texts come after the buttons because each uses the button's stored pointer as its
    // parent.
    f.Normal_BTN_label = &label(w, "Normal_BTN_label", f.Normal_BTN);
    f.ADs_BTN_label = &label(w, "ADs_BTN_label", f.ADs_BTN);
    f.ADs_BTN_2_label = &label(w, "ADs_BTN_2_label", f.ADs_BTN_2);
    f.Medal_BTN_label = &label(w, "Medal_BTN_label", f.Medal_BTN);
    f.Medal_price_label = &label(w, "Medal_price_label", f.Medal_BTN);
    f.Stone_price_label = &label(w, "Stone_price_label", &stone);
    h.fairybox_POPUP = &f;

    make_dungeon_screen(w, root);
    // Closed until opened, but its badge test runs after every P-stone change.
    h.misile_Parts_Manager = &make(w, "Misile_Parts_Manager", &root, false).add<Misile_Parts_Manager>();

    for (int slot = 0; slot < m_sizes.sub_quests; ++slot) {
        // A slot stays hidden until the save state's load sets its quest up.
        auto& o = make(w, "Sub_Quest_UI_" + std::to_string(slot), &root, false);
        Sub_Quest_UI& q = o.add<Sub_Quest_UI>();
        // The slot number equals the index in sub_quest_ui, and the comic's last button depends on
        // that when it gives the first quest to entry 0.
        q.Slot = slot;
        q.Goal_Name_label = &label(w, "Goal_Name_label", &o);
        q.Goal_label = &label(w, "Goal_label", &o);
        q.Slider = &make(w, "Slider", &o).add<ui::Slider>();
        // Starts hidden, unlike the change button next to it. The action captures the slot's
        // component and not the loop counter, whose lifetime ends with the loop.
        q.Clear_BTN = &button(w, "Clear_BTN_" + std::to_string(slot), &o, [&q] { q.Get_Reward(); }, false);
        q.Change_BTN = &button(w, "Change_BTN_" + std::to_string(slot), &o, [&q] { q.Change_Popup_Open(); });
        h.sub_quest_ui.push_back(&q);
    }
    // One popup serves every quest slot. These actions pass no slot number, so which quest gets
    // changed has to be known before the popup's buttons are tapped.
    button(w, "Change_Ads_BTN", h.Quest_Change_Popup, [&h] { h.Change_Try_by_Ads(); });
    button(w, "Change_Uranium_BTN", h.Quest_Change_Popup, [&h] { h.Change_Try_by_Uranum(); });
    scene_parts::close_button(w, "Quest_Change_Close_BTN", *h.Quest_Change_Popup);
    make_reward_panels(w, root);
}
