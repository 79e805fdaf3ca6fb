// The game scene's bottom tabs and the panels the hub's openers bring up, with their buttons.
#include <array>
#include <string>

#include "engine/World.h"
#include "game/battle/Portal.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/PortalParts_Info.h"
#include "game/rewards/Shop_Panel.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/scene/Scene_Parts.h"
#include "game/shell/Language_Popup.h"
#include "game/shell/UI_Master.h"
#include "game/data/Arch_DB.h"
#include "game/upgrades/Arch_BTN.h"
#include "game/upgrades/Arch_Popup.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Misile_Popup.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

using scene_parts::button;
using scene_parts::make;

namespace {
using Opener = void (UI_Master::*)();

// Tab i opens area i; the marker sits on the tab's button.
constexpr std::array<Opener, 6> TAB_OPENERS{&UI_Master::Open_Misile_Popup, &UI_Master::Open_Misile_Parts,
                                            &UI_Master::Open_Marins_Popup, &UI_Master::Open_Portal_Panel,
                                            &UI_Master::Open_Artifact_Panel, &UI_Master::Open_Shop_Panel};
// Tabs run to the right from the origin of their set: tab 0 sits at x = 0 and tab 3 at x = 3.
constexpr float TAB_SPACING = 1.0f;
constexpr float LANGUAGE_SPACING = 1.0f;

// Makes a hidden object under the root and returns the component, not the object. Callers that
// need the object, to hang children on it, ask the component for it.
template <class P>
P& panel(engine::World& w, const char* name, engine::GameObject& root) {
    return make(w, name, &root, false).add<P>();
}

// One button per achievement but the first, each with a star per claimable level; the star count
// and the upgrade button beside them.
Arch_Popup& arch_popup(engine::World& w, engine::GameObject& root) {
    Arch_Popup& p = panel<Arch_Popup>(w, "Arch_Popup", root);
    engine::GameObject& o = p.game_object();
    p.Star_count = &scene_parts::label(w, "Star_count", &o);
    // Naming a reference in a by-reference capture binds the component itself, not the local name,
    // so the handler stays valid after this function returns for as long as the popup exists.
    button(w, "Arch_Upgrade_BTN", &o, [&p] { p.Upgrade(); });
    // The loop starts past the achievements that have no button, so a position in arch_BTNs is not
    // an achievement id: entry 0 belongs to FIRST_BUTTON_ACHIEVEMENT. Object names do carry the
    // real id.
    for (std::size_t i = Arch_Popup::FIRST_BUTTON_ACHIEVEMENT; i < Arch_DB::ACHIEVEMENT_COUNT; ++i) {
        auto& row = make(w, "Arch_BTN_" + std::to_string(i), &o);
        Arch_BTN& b = row.add<Arch_BTN>();
        b.Arch_Name = &scene_parts::label(w, "Arch_Name", &row);
        for (std::size_t s = 0; s < Arch_DB::LEVEL_LIMIT; ++s)
            b.Star_sprites.push_back(&make(w, "Star_" + std::to_string(s), &row).add<ui::Sprite>());
        b.Value_label = &scene_parts::label(w, "Value_label", &row);
        b.Value_slider = &make(w, "Value_slider", &row).add<ui::Slider>();
        b.Reward_value_lable = &scene_parts::label(w, "Reward_value_lable", &row);
        b.Get_Reward_BTN = &button(w, "Get_Reward_BTN_" + std::to_string(i), &row, [&b] { b.Get_Reward(); });
        // The sprite goes on the button's own object, so it needs no separate showing or hiding.
        b.Get_Reward_sprite = &b.Get_Reward_BTN->add<ui::Sprite>();
        // Starts hidden while the reward button does not, so a fresh row shows the claim side.
        b.MAX_LV_BTN = &make(w, "MAX_LV_BTN", &row, false);
        p.arch_BTNs.push_back(&b);
    }
    return p;
}
// A button per language in a column, each captioned in its own language, and the highlight that
// moves onto the one in force.
Language_Popup& language_popup(engine::World& w, engine::GameObject& root) {
    Language_Popup& p = panel<Language_Popup>(w, "Language_Popup", root);
    engine::GameObject& o = p.game_object();
    using Set = void (Language_Popup::*)();
    // Entry i must set the language at LANGUAGES[i], because the loop below names the button from
    // one table and takes its action from the other. The size is tied to LANGUAGES: too many
    // setters fail to compile, but too few leave null entries that would be called on a click.
    constexpr std::array<Set, Language_Popup::LANGUAGES.size()> SETS{
        &Language_Popup::Set_English,        &Language_Popup::Set_Korean,
        &Language_Popup::Set_Japanese,       &Language_Popup::Set_Chinese_Simple,
        &Language_Popup::Set_Chinese_Traditional, &Language_Popup::Set_Spanish};
    p.Selected_BG = &make(w, "Selected_BG", &o);
    for (std::size_t i = 0; i < SETS.size(); ++i) {
        auto& b = button(w, "Language_" + std::string(Language_Popup::LANGUAGES[i]) + "_BTN", &o,
                         [&p, set = SETS[i]] { (p.*set)(); });
        // The column grows downward, so the button at index 5 sits at y = -5.
        b.transform().set_local_position({0, -LANGUAGE_SPACING * static_cast<float>(i), 0});
        p.Laungage_BTN.push_back(&b);
    }
    return p;
}
// A row per portal colour, with a picture and a count per part a portal can drop.
Museum_Popup& museum_popup(engine::World& w, engine::GameObject& root) {
    Museum_Popup& p = panel<Museum_Popup>(w, "Museum_Popup", root);
    engine::GameObject& o = p.game_object();
    // The number of rows comes from the popup's own container, which is filled by index and not
    // grown, so the row at c stays the entry for colour c.
    for (std::size_t c = 0; c < p.portalParts_Info.size(); ++c) {
        auto& row = make(w, "PortalParts_Info_" + std::to_string(c), &o);
        PortalParts_Info& info = row.add<PortalParts_Info>();
        info.Set_Name_label = &scene_parts::label(w, "Set_Name_label", &row);
        info.DMG_Bonus_label = &scene_parts::label(w, "DMG_Bonus_label", &row);
        info.Total_DMG_Bonus_label = &scene_parts::label(w, "Total_DMG_Bonus_label", &row);
        // Sprite and count are pushed in the same pass, so one part index fits both lists. Adding
        // to one without the other would shift every later part.
        for (int part = 0; part < Portal::PART_SLOTS; ++part) {
            auto& cell = make(w, "portal_part_" + std::to_string(part), &row);
            info.portal_part_sprites.push_back(&cell.add<ui::Sprite>());
            info.portal_part_counts.push_back(&scene_parts::label(w, "portal_part_count", &cell));
        }
        p.portalParts_Info[c] = &info;
    }
    p.Total_set_label = &scene_parts::label(w, "Total_set_label", &o);
    p.Total_set_bonus_label = &scene_parts::label(w, "Total_set_bonus_label", &o);
    return p;
}

// Only a developer build carries the shortcuts: the popup, its buttons and the button that opens it.
void cheat_popup(engine::World& w, engine::GameObject& root, UI_Master& h) {
    // The hub's pointer is set first because the close button and the shortcuts below all use it
    // as their parent.
    h.Cheat_popup = &make(w, "Cheat_popup", &root, false);
    scene_parts::close_button(w, "Cheat_popup_Close_BTN", *h.Cheat_popup);
    const std::pair<const char*, Opener> shortcuts[] = {
        {"ALL_CHEAT_BTN", &UI_Master::ALL_CHEAT},       {"GOLD_B_BTN", &UI_Master::GOLD_B},
        {"GOLD_C_BTN", &UI_Master::GOLD_C},             {"GOLD_D_BTN", &UI_Master::GOLD_D},
        {"GOLD_E_BTN", &UI_Master::GOLD_E},             {"BAZUKA_BTN", &UI_Master::BAZUKA},
        {"MISILE_PARTS_BTN", &UI_Master::MISILE_PARTS}, {"UNIT_LVUP_BTN", &UI_Master::UNIT_LVUP},
        {"MIS_LVUP_BTN", &UI_Master::MIS_LVUP},         {"STAGE_BTN", &UI_Master::STAGE},
        {"STAGE_ONE_BTN", &UI_Master::STAGE_ONE},       {"STAGE_TEN_BTN", &UI_Master::STAGE_TEN},
        {"AUTO_UPGRADE_BTN", &UI_Master::AUTO_UPGRADE}, {"AUTO_MISSILE_UPGRADE_BTN", &UI_Master::AUTO_MISSILE_UPGRADE}};
    // Each button gets its own copy of the member pointer. The init-capture is needed because a
    // structured binding cannot be captured by plain name before C++20, and a reference would
    // outlive the local table.
    for (const auto& [name, run] : shortcuts) button(w, name, h.Cheat_popup, [&h, run = run] { (h.*run)(); });
    // The opener hangs on the top menu, since a button inside the hidden popup could not be
    // reached to open it.
    button(w, "CHEAT_BTN", h.Top_Menu_Set, [&h] { h.CHEAT_OPEN(); });
}
}  // namespace

void Game_Scene::make_tabs(engine::World& w) {
    UI_Master& h = *hub;
    // The tab count comes from the sizes and not from the opener table, so the two may differ.
    for (int i = 0; i < m_sizes.main_taps; ++i) {
        const std::string n = std::to_string(i);
        const auto at = static_cast<std::size_t>(i);
        // A tab past the end of the table gets a null opener and its click does nothing. With 8
        // tabs and 6 openers, tabs 6 and 7 are drawn but stay inert.
        Opener open = at < TAB_OPENERS.size() ? TAB_OPENERS[at] : nullptr;
        // The opener is captured by value because it is local to this pass of the loop, while the
        // hub is captured by reference and has to outlive its buttons.
        engine::GameObject& tab = button(w, "Tab_BTN_" + n, h.MainIcon_Set, [&h, open] {
            if (open) (h.*open)();
        });
        tab.transform().set_local_position({TAB_SPACING * static_cast<float>(i), 0, 0});
        // Pushed in tab order, so Main_taps[i] is the marker of tab i.
        h.Main_taps.push_back(&make(w, "Main_tap_" + n, &tab).add<ui::Sprite>());
    }
    h.SelectedTap_Icon = &make(w, "SelectedTap_Icon", h.MainIcon_Set, false);
}

// Needs the hub's time-attack panel, gift popup, shop hints, pause, quit and review panels to be
// in place already, as it hangs buttons on them. The reward panels therefore have to be built
// before this runs.
void Game_Scene::make_area_panels(engine::World& w, engine::GameObject& root) {
    UI_Master& h = *hub;
    h.Misile_Upgrade_Popup = &panel<Misile_Popup>(w, "Misile_Upgrade_Popup", root);
    // Passes the popup by dereferencing the hub's pointer, so the assignment above must come
    // first.
    make_missile_popup(w, *h.Misile_Upgrade_Popup);
    h.artifact_Panel = &panel<Artifact_Panel>(w, "Artifact_Panel", root);
    make_shop(w, root);
    h.museum_Popup = &museum_popup(w, root);
    h.arch_Popup = &arch_popup(w, root);
    // Last of the panels that the close-button loop dereferences. A new panel added to that loop
    // has to be assigned to the hub before it. Button names are built from the panel's own name,
    // so this one gets Language_Popup_Close_BTN.
    h.language_Popup = &language_popup(w, root);

    // The gift popup and the time-attack panel come with the reward panels, made before these.
    // Every panel on the stack closes from the top through its close button.
    for (engine::GameObject* p : {&h.Misile_Upgrade_Popup->game_object(), &h.artifact_Panel->game_object(),
                                  &h.time_attack_Panel->game_object(),
                                  &h.museum_Popup->game_object(), &h.arch_Popup->game_object(),
                                  &h.language_Popup->game_object(), &h.uranium_Gift_Popup->game_object(),
                                  h.Go_Shop_panel_Uranium, h.Go_Shop_panel_Hellstone})
        scene_parts::close_button(w, p->name + "_Close_BTN", *p);
    // The shop hints lead to their pages.
    button(w, "Go_Uranium_BTN", h.Go_Shop_panel_Uranium, [&h] { h.Open_Uranium_category(); });
    button(w, "Go_Hellstone_BTN", h.Go_Shop_panel_Hellstone, [&h] { h.Open_BOX_res(); });

    button(w, "TIME_ATK_BTN", h.MainIcon_Set, [&h] { h.OPEN_TIME_ATK(); });
    // Outside a template the branch not taken is still compiled, so the shortcuts must keep
    // building in every configuration even where they are never made.
    if constexpr (UI_Master::DEVELOPER_SHORTCUTS) cheat_popup(w, root, h);
    button(w, "Pause_Menu_BTN", h.Top_Menu_Set, [&h] { h.OPEN_Pause_Popup(); });
    // Each pair joins a button name to a hub method with no arguments and no result. An action
    // that needs a parameter does not fit this table and needs its own button call.
    const std::pair<const char*, Opener> entries[] = {
        {"Museum_BTN", &UI_Master::OPEN_Museum_Popup}, {"Arch_BTN", &UI_Master::OPEN_Arch_Popup},
        {"Language_BTN", &UI_Master::OPEN_Language},   {"Rank_BTN", &UI_Master::OPEN_Rank},
        {"SOUND_BTN", &UI_Master::SOUND_Volume_Change}, {"BGM_BTN", &UI_Master::BGM_Volume_Change},
        {"RESET_BTN", &UI_Master::OPEN_Reset_ASK}};
    for (const auto& [name, open] : entries) button(w, name, h.PAUSE_POPUP, [&h, open = open] { (h.*open)(); });

    button(w, "QUIT_YES_BTN", h.QUIT_Panel, [&h] { h.REAL_QUIT(); });
    scene_parts::close_button(w, "QUIT_NO_BTN", *h.QUIT_Panel);
    // Unlike the quit and review panels, which the hub already holds, this popup is created here,
    // so it must be assigned before its label and two buttons are added.
    h.Reset_ASK_Popup = &make(w, "Reset_ASK_Popup", &root, false);
    h.Reset_ASK_label = &scene_parts::label(w, "Reset_ASK_label", h.Reset_ASK_Popup);
    // The reset itself happens only through this button; the pause menu's RESET_BTN merely opens
    // the question.
    button(w, "RESET_YES_BTN", h.Reset_ASK_Popup, [&h] { h.RESET(); });
    scene_parts::close_button(w, "RESET_NO_BTN", *h.Reset_ASK_Popup);
    button(w, "REVIEW_BTN", h.REVIEW_ASK_Popup, [&h] { h.OPEN_REVIEW_PAGE(); });
    // Putting the review off goes through the hub's Close_Left and not through a plain close
    // button, so any change to closing has to consider both routes.
    button(w, "REVIEW_LATER_BTN", h.REVIEW_ASK_Popup, [&h] { h.Close_Left(); });
}
