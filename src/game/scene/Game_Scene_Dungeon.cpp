// The dungeon screens' part of the game scene: the chapter map with its dungeon icons, map
// buildings, intro and building popups and the drop port's ask popup; and the dungeon result
// popup with its three options.
#include <string>

#include "engine/World.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Map_Icon.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Buidling_Popup.h"
#include "game/upgrades/Building_Icon.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

using scene_parts::bind;
using scene_parts::button;
using scene_parts::label;
using scene_parts::make;

namespace {
// Makes a named object and hands back the Sprite component on it rather than the object, so
// callers can store its address straight into a popup's field. Passing false for shown creates it
// hidden.
ui::Sprite& sprite(engine::World& w, std::string name, engine::GameObject* parent, bool shown = true) {
    return make(w, std::move(name), parent, shown).add<ui::Sprite>();
}

// The map backdrops cycle through these tints, a chapter each.
constexpr engine::Color MAP_TINT_COLOURS[Game_Scene::MAP_TINTS] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.85f, 0.7f, 1.0f}, {0.75f, 0.9f, 1.0f, 1.0f}, {0.85f, 1.0f, 0.8f, 1.0f},
    {1.0f, 0.75f, 0.85f, 1.0f}};
// Two backdrop sprites share the longer tint table above, so a backdrop index and a tint index are
// not interchangeable.
constexpr int MAP_BACKDROPS = 2;
constexpr float ICON_SPACING = 1.2f;
// With icons 1.2 apart, five steps already span the window's width of 6.0, so a longer row of
// icons is wider than the window.
constexpr float MAP_WINDOW_WIDTH = 6.0f, MAP_WINDOW_HEIGHT = 8.0f;

// Builds the parts that the chapter rows and the P stone icon have in common. Flag is not set
// here: the row loop in make_dungeon_screen adds one for each row, while the P stone icon gets
// none. The tap action holds a reference to the component, which sits on the very object that is
// tapped.
Map_Icon& map_icon(engine::World& w, std::string name, engine::GameObject* parent) {
    auto& o = make(w, std::move(name), parent);
    Map_Icon& icon = o.add<Map_Icon>();
    bind(o, [&icon] { icon.Touch(); });
    icon.Map_Icon_sprite = &sprite(w, "Map_Icon_sprite", &o);
    icon.Monster_sprite = &sprite(w, "Monster_sprite", &o);
    return icon;
}

// The id is the building's own ID, which starts at FIRST_BUILDING_ID, and not its index in the
// popup's list. It goes into the object's name as well as into Building_ID. The two state icons
// begin hidden, whereas the cool-time sprite and its label begin shown.
Building_Icon& building_icon(engine::World& w, int id, engine::GameObject* parent) {
    auto& o = make(w, "Building_Icon_" + std::to_string(id), parent);
    Building_Icon& b = o.add<Building_Icon>();
    b.Building_ID = id;
    bind(o, [&b] { b.Touch(); });
    b.Building_Icon_sprite = &sprite(w, "Building_Icon_sprite", &o);
    b.Cool_Time = &sprite(w, "Cool_Time", &o);
    b.Time_label = &label(w, "Time_label", &o);
    b.Working_ICON = &make(w, "Working_ICON", &o, false);
    b.Possible_ICON = &make(w, "Possible_ICON", &o, false);
    return b;
}

// Builds the popup hidden and with an empty building_Icons list; make_dungeon_screen fills that
// list afterwards, because the icons hang on the map and not on this popup.
Buidling_Popup& building_popup(engine::World& w, engine::GameObject* parent) {
    auto& o = make(w, "Building_Intro_Popup", parent, false);
    Buidling_Popup& p = o.add<Buidling_Popup>();
    p.Building_Name_label = &label(w, "Building_Name_label", &o);
    p.Building_Word_label = &label(w, "Building_Word_label", &o);
    p.Building_Option_A_label = &label(w, "Building_Option_A_label", &o);
    p.Building_Option_B_label = &label(w, "Building_Option_B_label", &o);
    p.Building_Option_A_Value_label = &label(w, "Building_Option_A_Value_label", &o);
    p.Building_Option_B_Value_label = &label(w, "Building_Option_B_Value_label", &o);
    p.Building_sprite = &sprite(w, "Building_sprite", &o);
    // Nothing offers the upgrade yet: the buildings rise through the dungeon results.
    p.Upgrade_BTN = &button(w, "Building_Upgrade_BTN", &o, [&p] { p.Upgrade(); }, false);
    p.YET_BTN = &button(w, "Building_YET_BTN", &o, [&p] { p.NO_POINT(); }, false);
    // Capturing o by reference captures the game object it refers to, not the local name, so the
    // action stays valid after this function returns. The button hides the popup directly instead
    // of going through close_button.
    button(w, "Building_Close_BTN", &o, [&o] { o.set_active(false); });
    return p;
}
}  // namespace

// Expects hub to be set already, and tutorial too if the drop-port explanation is to get its
// button: with no tutorial or no picture that last step is skipped. The popup is put on the hub
// before its children exist, so nothing should use it until this method has returned.
void Game_Scene::make_dungeon_screen(engine::World& w, engine::GameObject& root) {
    UI_Master& h = *hub;
    auto& panel = make(w, "Dungeon_Popup", &root, false);
    Dungeon_Popup& dp = panel.add<Dungeon_Popup>();
    h.dungeon_Popup = &dp;

    // Pushed in index order, so entry i of Map_BGs is the object named Map_BG_i.
    for (int i = 0; i < MAP_BACKDROPS; ++i) dp.Map_BGs.push_back(&sprite(w, "Map_BG_" + std::to_string(i), &panel));
    dp.BG_Color.assign(std::begin(MAP_TINT_COLOURS), std::end(MAP_TINT_COLOURS));
    dp.Now_Dungeon_Chapter_label = &label(w, "Now_Dungeon_Chapter_label", &panel);
    // The map scrolls in its window: the icons and buildings sit on the window's content.
    auto& window = make(w, "Dungeon_Menu_Panel", &panel);
    dp.Menu_Panel = &window.add<ui::ScrollView>();
    dp.Menu_Panel->width = MAP_WINDOW_WIDTH;
    dp.Menu_Panel->height = MAP_WINDOW_HEIGHT;
    // A single object becomes both the scroll view's content and the parent of the icons. Anything
    // put on the panel instead stays still while the map scrolls.
    engine::GameObject* map = dp.Menu_Panel->content = &make(w, "Dungeon_Map", &window);
    // The icon is not told its row: its place in Map_Icons, along with its name, is what carries
    // it. Skipping or reordering an entry would therefore shift the later rows.
    for (int row = 0; row < DUNGEON_ROWS; ++row) {
        Map_Icon& icon = map_icon(w, "Map_Icon_" + std::to_string(row), map);
        icon.Flag = &make(w, "Flag", &icon.game_object(), false);
        // Rows run to the right from the content's origin: row 0 stands at x 0 and row 4 at 1.2 *
        // 4 = 4.8.
        icon.transform().set_local_position({ICON_SPACING * static_cast<float>(row), 0, 0});
        dp.Map_Icons.push_back(&icon);
    }
    // One marker serves the whole map. As a child of the content it scrolls along with the icons.
    dp.Alram = &make(w, "Dungeon_Alram_Marker", map);
    // This icon hangs on the panel and stays out of Map_Icons, so loops over the chapter rows do
    // not meet it. Hell_P_Golrem is what marks it as different from a row's icon.
    map_icon(w, "P_Stone_Icon", &panel).Hell_P_Golrem = true;

    auto& intro = make(w, "DUNGEON_Intro_Popup", &panel, false);
    dp.DUNGEON_Intro_Popup = &intro;
    dp.Selected_Stage_ID = &label(w, "Selected_Stage_ID", &intro);
    dp.Selected_Stage_Explain = &label(w, "Selected_Stage_Explain", &intro, false);
    // The bound is inclusive, so the list has one entry more than DUNGEON_MODES: with 3 modes it
    // would hold icons 0 to 3. That lets a type number index the list directly, without
    // subtracting one.
    for (int type = 0; type <= Dungeon_DB::DUNGEON_MODES; ++type)
        dp.Dungeon_Type_Icons.push_back(&make(w, "Dungeon_Type_Icon_" + std::to_string(type), &intro, false));
    dp.GO_BTN = &button(w, "GO_BTN", &intro, [&dp] { dp.PLAY_TO_DUNGEON(); });
    // Starts hidden while GO_BTN starts shown, so a fresh intro popup offers the way into the
    // dungeon.
    dp.Already_Clear_BTN = &button(w, "Already_Clear_BTN", &intro, [&dp] { dp.Already_Gone(); }, false);
    // The group has to exist before the next line, which uses it as the parent of the reward
    // picture; hiding the group then hides the picture too.
    dp.REWARD_GOURP = &make(w, "REWARD_GOURP", &intro);
    dp.Reward_Building = &sprite(w, "Reward_Building", dp.REWARD_GOURP);
    button(w, "DUNGEON_Intro_Close_BTN", &intro, [&intro] { intro.set_active(false); });

    Buidling_Popup& buildings = building_popup(w, &panel);
    dp.Building_Intro_Popup = &buildings;
    // The popup keeps the list but the icons are children of the map. List index and building ID
    // differ by FIRST_BUILDING_ID: index 2 holds the building whose ID is FIRST_BUILDING_ID + 2.
    for (int id = 0; id < static_cast<int>(Now_Data::BUILDINGS); ++id)
        buildings.building_Icons.push_back(&building_icon(w, Building_Icon::FIRST_BUILDING_ID + id, map));

    // Opened from the missile popup while the map is closed: it stands beside the map, not in it.
    auto& ask = make(w, "DropPort_ASK_Popup", &root, false);
    dp.DropPort_ASK_Popup = &ask;
    dp.label_Gas_by_Stage = &label(w, "label_Gas_by_Stage", &ask);
    dp.label_Gas_by_Unit = &label(w, "label_Gas_by_Unit", &ask);
    dp.label_Gas_by_Artifact = &label(w, "label_Gas_by_Artifact", &ask);
    dp.label_Total_Get_Gas = &label(w, "label_Total_Get_Gas", &ask);
    dp.Price_Double_Label = &label(w, "Price_Double_Label", &ask);
    button(w, "DropPort_BTN", &ask, [&dp] { dp.USE_Drop_Port(); });
    button(w, "DropPort_Uranium_BTN", &ask, [&dp] { dp.USE_Drop_Port_URANUM(); });
    scene_parts::close_button(w, "DropPort_Close_BTN", ask);
    // The drop-port explanation goes on to the ask popup.
    if (tutorial && tutorial->Drop_port_Tuto)
        button(w, "Drop_port_Tuto_BTN", tutorial->Drop_port_Tuto, [&dp, picture = tutorial->Drop_port_Tuto] {
            // Shown while the battle did not run, the explanation is not on the stack: closing the
            // top popup would leave it up for good, its button reopening the ask popup forever.
            UI_Master::Close_Self(*picture);
            // Runs once the picture is down, so the explanation and the ask popup are not up
            // together. The picture's pointer was copied into the action, which therefore does not
            // read tutorial again at tap time.
            dp.OPEN_DropPort_ASK_Popup();
        });
}

// Builds the result popup with its clear part, fail part and again part all hidden, so showing the
// popup object by itself brings up just the background. Whoever opens it has to switch on the part
// that fits the result.
void Game_Scene::make_dungeon_result(engine::World& w, engine::GameObject& root) {
    auto& clear = make(w, "Dungeon_Clear_Popup", &root, false);
    Dungeon_Clear_Popup& d = clear.add<Dungeon_Clear_Popup>();
    d.BG = &make(w, "BG", &clear);
    d.Clear_info = &make(w, "Clear_info", &clear, false);
    d.Fail_Info = &make(w, "Fail_Info", &clear, false);
    // Despite its name this is a plain holder without a tap action. The two real buttons and the
    // stone labels are made under it below, so it must come first.
    d.Again_BTN = &make(w, "Again_BTN", &clear, false);
    // Closing the clear part, closing the fail part and ONLY_CLOSE_BTN all end in Fail_Reward, so
    // a change to that method also affects leaving the popup after a cleared dungeon.
    button(w, "Clear_Close_BTN", d.Clear_info, [&d] { d.Fail_Reward(); });
    button(w, "Fail_Close_BTN", d.Fail_Info, [&d] { d.Fail_Reward(); });
    d.REAL_AGAIN_BTN = &button(w, "REAL_AGAIN_BTN", d.Again_BTN, [&d] { d.START_SETTING(); });
    d.ONLY_CLOSE_BTN = &button(w, "ONLY_CLOSE_BTN", d.Again_BTN, [&d] { d.Fail_Reward(); });
    d.Get_stone_Label = &label(w, "Get_stone_Label", d.Again_BTN);
    d.Get_stone_box_Label = &label(w, "Get_stone_box_Label", d.Again_BTN);
    // Hangs on the popup itself rather than on one of the three parts, so it can be shown
    // whichever of them is up.
    d.Timer_Label = &label(w, "Timer_Label", &clear, false);

    // Each option's texts and pictures are children of its button and move and hide with it.
    // Options A and C carry a picture, while B carries a value label in its place.
    auto& a = button(w, "Select_A_BTN", d.Clear_info, [&d] { d.Select_A(); });
    d.Choice_reward_A = &label(w, "Choice_reward_A", &a);
    d.Choice_reward_Building = &sprite(w, "Choice_reward_Building", &a);
    d.Choice_reward_word_A = &label(w, "Choice_reward_word_A", &a);
    auto& b = button(w, "Select_B_BTN", d.Clear_info, [&d] { d.Select_B(); });
    d.Choice_reward_B = &label(w, "Choice_reward_B", &b);
    d.Choice_reward_B_value = &label(w, "Choice_reward_B_value", &b);
    d.Choice_reward_word_B = &label(w, "Choice_reward_word_B", &b);
    auto& c = button(w, "Select_C_BTN", d.Clear_info, [&d] { d.Select_C(); });
    d.Choice_reward_C = &label(w, "Choice_reward_C", &c);
    d.Choice_reward_Box = &sprite(w, "Choice_reward_Box", &c);
    d.Choice_reward_word_C = &label(w, "Choice_reward_word_C", &c);
    auto& all = button(w, "Select_ALL_BTN", d.Clear_info, [&d] { d.Select_ALL(); });
    d.ALL_GET_PRICE_LABEL = &label(w, "ALL_GET_PRICE_LABEL", &all);
    // Selecting an option and collecting the reward are separate taps: the Select buttons call
    // their own methods, and these two call Reward_Get and Reward_Double.
    button(w, "Reward_Get_BTN", d.Clear_info, [&d] { d.Reward_Get(); });
    button(w, "Reward_Double_BTN", d.Clear_info, [&d] { d.Reward_Double(); });
    hub->Dungeon_Clear_Popup = &d;
}
