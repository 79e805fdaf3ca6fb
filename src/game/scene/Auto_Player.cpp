#include "game/scene/Auto_Player.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Uranium_Gift_Popup.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/upgrades/Buidling_Popup.h"
#include "game/upgrades/Building_Icon.h"
#include "game/rewards/Map_Icon.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/NEW_Misile.h"
#include "game/upgrades/Skill_Popup.h"
#include "game/upgrades/Skill_Upgrade_BTN.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "ui/Button.h"

namespace {
bool shown(const engine::GameObject* o) { return o && o->active_in_hierarchy(); }

ui::Button* pressable(engine::GameObject* o) {
    if (!shown(o)) return nullptr;
    ui::Button* b = o->get<ui::Button>();
    return b && b->interactable && b->is_live() && b->on_click ? b : nullptr;
}

template <class F>
engine::GameObject* first_in(engine::GameObject* root, const F& fits) {
    if (!shown(root)) return nullptr;
    if (fits(*root)) return root;
    for (engine::GameObject* child : root->children())
        if (engine::GameObject* found = first_in(child, fits)) return found;
    return nullptr;
}

const char* state_name(GameState s) {
    switch (s) {
        case GameState::None: return "none";
        case GameState::Ready: return "ready";
        case GameState::Pause: return "paused";
        case GameState::Play: return "playing";
        case GameState::End: return "ended";
        case GameState::QUEST: return "quest";
        case GameState::Fighting: return "fighting";
        case GameState::Fighting_PAUSE: return "fight paused";
        case GameState::Fighting_CLEAR: return "fight cleared";
        case GameState::Title: return "title";
    }
    return "?";
}
}  // namespace

Auto_Player::Auto_Player(engine::World& world, Game_Scene& scene, std::uint32_t seed)
    : m_world(world), m_scene(scene), m_random(seed) {
    make_screens();
}

bool Auto_Player::is_live(engine::GameObject* o) { return pressable(o) != nullptr; }

engine::GameObject* Auto_Player::top_popup(const UI_Master* hub) {
    if (!hub) return nullptr;
    for (auto it = hub->popups.rbegin(); it != hub->popups.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

engine::GameObject* Auto_Player::live_button(engine::GameObject* root, const std::string& name) {
    return first_in(root, [&](engine::GameObject& o) { return o.name == name && pressable(&o); });
}

engine::GameObject* Auto_Player::any_live_button(engine::GameObject* root) {
    return first_in(root, [](engine::GameObject& o) { return pressable(&o) != nullptr; });
}

engine::GameObject* Auto_Player::close_button(engine::GameObject* root) {
    // A close or quit button of the popup; the game's own quit asks first ("QUIT_YES_BTN"), so
    // only names that end in a quit button are taken.
    return first_in(root, [](engine::GameObject& o) {
        const std::string& n = o.name;
        const bool quit = n.size() >= 8 && (n.ends_with("QUIT_BTN") || n.ends_with("Quit_BTN"));
        return pressable(&o) && (n.find("Close") != std::string::npos || quit);
    });
}

bool Auto_Player::press(engine::GameObject* button, const std::string& what) {
    ui::Button* b = pressable(button);
    if (!b) return false;
    // As a press in the window: the button is pressed in the input step of the next frame.
    m_world.queue_input([b] { b->click(); });
    ++m_presses;
    if (!what.empty()) note(what);
    return true;
}

void Auto_Player::note(const std::string& what) {
    if (m_log[what]++ == 0) m_log_order.push_back(what);
}

std::string Auto_Player::take_log() {
    std::string out;
    for (const std::string& what : m_log_order) {
        if (!out.empty()) out += ", ";
        out += what;
        if (const int n = m_log[what]; n > 1) out += " x" + std::to_string(n);
    }
    m_log.clear();
    m_log_order.clear();
    return out;
}

std::string Auto_Player::on_screen(const engine::World& world, const Game_Scene& scene) {
    const UI_Master* hub = scene.hub;
    const engine::GameObject* on_top = top_popup(hub);
    const std::string top = on_top ? on_top->name : "none";
    std::string picture;
    if (scene.tutorial)
        for (engine::GameObject* p : scene.tutorial->Tutorial_IMGs)
            if (shown(p)) picture = p->name;
    std::string out = "top popup " + top;
    if (!picture.empty()) out += ", tutorial picture " + picture;
    if (const Fight_Master* fm = Fight_Master::me)
        out += ", battle " + std::string(state_name(fm->GS)) + " in stage type " +
               std::to_string(static_cast<int>(fm->stage_type)) + (fm->BOSS_FIGHT ? " (boss)" : "") + " with " +
               std::to_string(fm->Live_Enemies.size()) + " enemies";
    char scale[32];
    std::snprintf(scale, sizeof scale, ", time scale %g", static_cast<double>(world.time_scale()));
    return out + scale;
}

bool Auto_Player::follow_start() {
    UI_Master* hub = m_scene.hub;
    if (!hub) return false;
    if (press(live_button(hub->Start_Screen, "Start_BTN"))) return true;
    // The intro comic: its last page has the button that goes on to the battle.
    return !hub->Cartoons.empty() && press(live_button(hub->Cartoons.back(), "GO_GAME_BTN"));
}

bool Auto_Player::follow_tutorial() {
    const Tutorial_Manager* t = m_scene.tutorial;
    if (!t || !shown(&t->game_object())) return false;
    for (engine::GameObject* picture : t->Tutorial_IMGs)
        if (shown(picture) && press(any_live_button(picture), "tutorial " + picture->name)) return true;
    return shown(t->Drop_port_Tuto) && press(any_live_button(t->Drop_port_Tuto), "tutorial drop port");
}

engine::GameObject* Auto_Player::choose_dungeon_reward(Dungeon_Clear_Popup& result) {
    // A cleared dungeon offers a building's level, P-stones or a box: a building not built yet is
    // taken first (it starts working for the player), else the seed picks among what is offered.
    engine::GameObject* building = live_button(result.Clear_info, "Select_A_BTN");
    const Now_Data* nd = Now_Data::me;
    const int target = result.Target_Builing_ID;
    const bool unbuilt = nd && (target == Dungeon_Clear_Popup::ALL_BUILDINGS ||
                                (target >= 0 && static_cast<std::size_t>(target) < nd->Building_LV.size() &&
                                 nd->Building_LV[static_cast<std::size_t>(target)] == 0));
    if (building && unbuilt) return building;
    std::vector<engine::GameObject*> offered;
    for (const char* name : {"Select_A_BTN", "Select_B_BTN", "Select_C_BTN"})
        if (engine::GameObject* b = live_button(result.Clear_info, name)) offered.push_back(b);
    if (offered.empty()) return nullptr;
    return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(m_random)];
}

bool Auto_Player::take_results() {
    UI_Master* hub = m_scene.hub;
    if (!hub) return false;
    if (Dungeon_Clear_Popup* r = hub->Dungeon_Clear_Popup; r && shown(&r->game_object())) {
        engine::GameObject* o = &r->game_object();
        if (press(choose_dungeon_reward(*r), "took a dungeon reward")) return true;
        for (const char* name : {"Reward_Get_BTN", "Clear_Close_BTN", "Fail_Close_BTN", "ONLY_CLOSE_BTN"})
            if (press(live_button(o, name), "dungeon result")) return true;
    }
    if (press(live_button(hub->Rest_Mineral_Popup, "REST_MINERAL_GET_BTN"), "offline reward")) {
        used("offline reward");
        return true;
    }
    return false;
}

bool Auto_Player::take_rewards() {
    UI_Master* hub = m_scene.hub;
    if (!hub) return false;
    if (hub->fairybox_POPUP && press(live_button(&hub->fairybox_POPUP->game_object(), "Normal_BTN"), "fairy box"))
        return true;
    for (Sub_Quest_UI* q : hub->sub_quest_ui)
        if (q && press(q->Clear_BTN, "sub-quest reward")) return true;
    if (hub->new_misile && press(live_button(&hub->new_misile->game_object(), "NEW_Misile_Close_BTN"), "new missile card"))
        return true;
    // A hidden gift is paid as its popup closes.
    if (hub->uranium_Gift_Popup &&
        press(live_button(&hub->uranium_Gift_Popup->game_object(), "Uranium_Gift_Popup_Close_BTN"), "took a uranium gift"))
        return true;
    // An opened box shows its close button once every reward is revealed.
    engine::GameObject* box = hub->box_Open_Panel ? &hub->box_Open_Panel->game_object() : nullptr;
    if (box && press(hub->box_Open_Panel->Quit_BTN, "closed a box")) return true;
    // Boxes are opened from the main screen, when no screen covers it.
    const bool covered = shown(top_popup(hub)) || shown(box);
    return !covered && press(hub->Box_BTN, "opened a box");
}

bool Auto_Player::tap_fairies(double now) {
    const Fight_Master* fm = Fight_Master::me;
    if (!fm || now < m_next_fairy_tap) return false;
    // A fairy ignores taps while a popup is open: the tap waits until the screen is closed.
    if (m_scene.hub && !m_scene.hub->popups.empty() && m_scene.hub->popups[0]) return false;
    for (BoxFairy* f : {fm->BoxFairy_BOY, fm->BoxFairy_BOY_Second, fm->BoxFairy_MAN, fm->BoxFairy_MAN_Second})
        if (f && shown(&f->game_object())) {
            // Tapped where it flies, as a finger would.
            m_world.queue_tap(f->game_object().transform().position());
            m_next_fairy_tap = now + FAIRY_TAP_WAIT;
            ++m_presses;
            note("tapped a fairy");
            return true;
        }
    return false;
}

bool Auto_Player::visit_dungeon(double now) {
    if (now < m_next_dungeon) return false;
    Dungeon_Popup* map = m_scene.hub ? m_scene.hub->dungeon_Popup : nullptr;
    const auto done = [&] {
        m_next_dungeon = now + DUNGEON_PERIOD;
        m_dungeon_looks = 0;
        m_buildings_tapped.clear();
    };
    if (!map || ++m_dungeon_looks > DUNGEON_VISIT_LOOKS) {
        // Leaves the map as it found it: closed.
        if (shown(dungeon_map())) press(tab(UI_Master::DUNGEON_TAB));
        done();
        return false;
    }
    if (!shown(dungeon_map())) return press(tab(UI_Master::DUNGEON_TAB));
    used("dungeon map");
    // The buildings' work is taken on the way; it does not use up the visit's looks.
    if (take_buildings()) {
        --m_dungeon_looks;
        return true;
    }
    if (shown(map->DUNGEON_Intro_Popup)) {
        used("dungeon intro");
        if (press(map->GO_BTN, "entered a dungeon")) {
            done();
            return true;
        }
        return press(live_button(map->DUNGEON_Intro_Popup, "DUNGEON_Intro_Close_BTN"));
    }
    std::vector<engine::GameObject*> icons;
    for (Map_Icon* icon : map->Map_Icons)
        if (icon && pressable(&icon->game_object())) icons.push_back(&icon->game_object());
    if (icons.empty()) return false;
    return press(icons[std::uniform_int_distribution<std::size_t>(0, icons.size() - 1)(m_random)]);
}

bool Auto_Player::take_buildings() {
    Buidling_Popup* popup = m_scene.hub && m_scene.hub->dungeon_Popup ? m_scene.hub->dungeon_Popup->Building_Intro_Popup : nullptr;
    if (!popup) return false;
    // A ready building pays when tapped; one that could not pay stays ready, so each is tapped
    // once a visit.
    for (Building_Icon* icon : popup->building_Icons)
        if (icon && shown(icon->Possible_ICON) && m_buildings_tapped.insert(icon).second &&
            press(&icon->game_object(), "took a building's work")) {
            used("buildings");
            return true;
        }
    return shown(&popup->game_object()) && press(live_button(&popup->game_object(), "Building_Close_BTN"));
}

bool Auto_Player::use_drop_port(double now) {
    const Now_Data* nd = Now_Data::me;
    if (!nd) return false;
    // The climb since the last drop port: a drop sends the level back below the best, so the best
    // level alone would stand still after it.
    if (nd->LV > m_best_seen || m_best_since == 0) {
        m_best_seen = nd->LV;
        m_best_since = now;
    }
    if (m_drop_port_looks == 0 && (now < m_next_drop_port || now - m_best_since < DROP_PORT_SLOW)) return false;
    Dungeon_Popup* map = m_scene.hub ? m_scene.hub->dungeon_Popup : nullptr;
    const Misile_Popup* popup = m_scene.hub ? m_scene.hub->Misile_Upgrade_Popup : nullptr;
    const auto done = [&] {
        m_next_drop_port = now + DROP_PORT_PERIOD;
        m_drop_port_looks = 0;
    };
    if (!map || !popup || ++m_drop_port_looks > DUNGEON_VISIT_LOOKS) {
        if (shown(missile_panel())) press(tab(UI_Master::MISSILE_TAB));
        done();
        return false;
    }
    if (shown(map->DropPort_ASK_Popup)) {
        used("drop port");
        if (drop_port_worth(now) && press(live_button(map->DropPort_ASK_Popup, "DropPort_BTN"), "used the drop port")) {
            m_last_drop_gain = map->Total_Get_Gas;
            done();
            m_best_seen = 0;
            return true;
        }
        if (press(live_button(map->DropPort_ASK_Popup, "DropPort_Close_BTN"), "weighed the drop port")) return true;
        done();
        return false;
    }
    if (!shown(missile_panel())) return press(tab(UI_Master::MISSILE_TAB));
    // Not open yet at this level: the errand waits for its next time.
    if (press(popup->Drop_Port_BTN)) return true;
    press(tab(UI_Master::MISSILE_TAB));
    done();
    return true;
}

bool Auto_Player::drop_port_worth(double now) const {
    const Dungeon_Popup* map = m_scene.hub ? m_scene.hub->dungeon_Popup : nullptr;
    if (!map || map->Total_Get_Gas <= engine::BigInteger(0)) return false;
    // The gain shown must be well above the last one, or the climb has stood still for long.
    return map->Total_Get_Gas >= m_last_drop_gain * engine::BigInteger(DROP_PORT_GROWTH) ||
           now - m_best_since >= DROP_PORT_STALL;
}

bool Auto_Player::use_skills() {
    if (!m_scene.hub) return false;
    for (Skill_Use_BTN* b : m_scene.hub->skill_Use_BTNs)
        if (b && !b->Locked() && !b->USE_ING && b->Skill_Cooltime_now <= Skill_Use_BTN::READY_THRESHOLD &&
            press(&b->game_object(), "used a skill"))
            return true;
    return false;
}

bool Auto_Player::shown_for(engine::GameObject* o, double now, double wait) {
    if (!shown(o)) {
        m_shown_since.erase(o);
        return false;
    }
    const double since = m_shown_since.try_emplace(o, now).first->second;
    return now - since >= wait;
}

bool Auto_Player::retry_boss(double now) {
    Fight_Master* fm = Fight_Master::me;
    if (!fm) return false;
    // Each press waits its time again: a button that stays up after its press (the fight could not
    // start yet) is not pressed at every look.
    const auto press_after = [&](engine::GameObject* button, double wait, const char* what) {
        if (!shown_for(button, now, wait) || !press(button, what)) return false;
        m_shown_since[button] = now;
        return true;
    };
    return press_after(fm->BOSS_BTN, BOSS_RETRY_WAIT, "boss again") ||
           press_after(fm->Givup_BTN, GIVE_UP_WAIT, "gave up a special boss");
}

bool Auto_Player::close_stray_popup(double now) {
    engine::GameObject* top = top_popup(m_scene.hub);
    if (!shown(top)) {
        m_stray = nullptr;
        return false;
    }
    if (top != m_stray) {
        m_stray = top;
        m_stray_since = now;
        return false;
    }
    if (now - m_stray_since < STRAY_POPUP_WAIT) return false;
    m_stray_since = now;
    if (press(close_button(top), "closed " + top->name)) return true;
    m_world.queue_key(engine::Key::Back);
    ++m_presses;
    note("back key on " + top->name);
    return true;
}

void Auto_Player::update(double now) {
    if (now < m_next_look) return;
    m_next_look = now + LOOK_PERIOD;
    if (follow_start() || follow_tutorial() || take_results() || take_rewards() || use_skills() || tap_fairies(now) ||
        retry_boss(now))
        return;
    // One errand at a time: the drop port and a dungeon visit wait for a round's screen to close.
    if (!m_in_round && m_dungeon_looks == 0 && use_drop_port(now)) return;
    if (!m_in_round && m_drop_port_looks == 0 && visit_dungeon(now)) return;
    if (m_dungeon_looks == 0 && m_drop_port_looks == 0 && go_round(now)) return;
    close_stray_popup(now);
}
