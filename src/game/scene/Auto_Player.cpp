#include "game/scene/Auto_Player.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/Fight_Master.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/rewards/Dungeon_Popup.h"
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
    m_shops = {{"units screen", UI_Master::UNIT_TAB, &Auto_Player::unit_panel, &Auto_Player::unit_offers},
               {"missile popup", UI_Master::MISSILE_TAB, &Auto_Player::missile_panel, &Auto_Player::missile_offers}};
    // Where the first round starts is the seed's one choice.
    m_shop = std::uniform_int_distribution<std::size_t>(0, m_shops.size() - 1)(m_random);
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
    std::string top = "none";
    if (hub && !hub->popups.empty() && hub->popups.back()) top = hub->popups.back()->name;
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

engine::BigInteger Auto_Player::gold() const {
    const Now_Data* nd = Now_Data::me;
    return nd ? nd->GOLD - nd->PASWORD_KI_A : engine::BigInteger(0);
}

engine::GameObject* Auto_Player::tab(int index) const {
    UI_Master* hub = m_scene.hub;
    return hub && hub->MainIcon_Set ? hub->MainIcon_Set->find_child("Tab_BTN_" + std::to_string(index)) : nullptr;
}

engine::GameObject* Auto_Player::unit_panel() const {
    return m_scene.hub && m_scene.hub->unit_Explain_panel ? &m_scene.hub->unit_Explain_panel->game_object() : nullptr;
}

engine::GameObject* Auto_Player::missile_panel() const {
    return m_scene.hub && m_scene.hub->Misile_Upgrade_Popup ? &m_scene.hub->Misile_Upgrade_Popup->game_object() : nullptr;
}

std::vector<Auto_Player::Offer> Auto_Player::unit_offers() const {
    std::vector<Offer> out;
    if (!m_scene.hub || !m_scene.hub->unit_Explain_panel) return out;
    for (Unit_Upgrade_BTN* row : m_scene.hub->unit_Explain_panel->unit_upgrade_BTNs)
        if (row && pressable(row->Upgrade_BTN))
            out.push_back({row->Upgrade_BTN, row->Price_Upgrade, "unit " + std::to_string(row->Unit_ID)});
    return out;
}

std::vector<Auto_Player::Offer> Auto_Player::missile_offers() const {
    std::vector<Offer> out;
    const Misile_Popup* p = m_scene.hub ? m_scene.hub->Misile_Upgrade_Popup : nullptr;
    if (p && pressable(p->Upgrade_BTN)) out.push_back({p->Upgrade_BTN, p->Price_Upgrade, "missile level"});
    // The skills are learnt and raised on the missile popup too.
    if (const Skill_Popup* skills = m_scene.hub ? m_scene.hub->skill_Popup : nullptr)
        for (Skill_Upgrade_BTN* row : skills->Skill_Upgrade_BTNs)
            if (row && pressable(row->Upgrade_BTN))
                out.push_back({row->Upgrade_BTN, row->Price_Upgrade, "skill " + std::to_string(row->Skill_ID)});
    return out;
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

bool Auto_Player::take_results() {
    UI_Master* hub = m_scene.hub;
    if (!hub) return false;
    if (Dungeon_Clear_Popup* r = hub->Dungeon_Clear_Popup; r && shown(&r->game_object())) {
        engine::GameObject* o = &r->game_object();
        for (const char* name : {"Reward_Get_BTN", "Clear_Close_BTN", "Fail_Close_BTN", "ONLY_CLOSE_BTN"})
            if (press(live_button(o, name), "dungeon result")) return true;
    }
    if (press(live_button(hub->Rest_Mineral_Popup, "REST_MINERAL_GET_BTN"), "offline reward")) return true;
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
    // Boxes are opened from the main screen, when no screen covers it.
    const bool covered = !hub->popups.empty() && shown(hub->popups.back());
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

engine::GameObject* Auto_Player::dungeon_map() const {
    return m_scene.hub && m_scene.hub->dungeon_Popup ? &m_scene.hub->dungeon_Popup->game_object() : nullptr;
}

bool Auto_Player::visit_dungeon(double now) {
    if (now < m_next_dungeon) return false;
    Dungeon_Popup* map = m_scene.hub ? m_scene.hub->dungeon_Popup : nullptr;
    const auto done = [&] {
        m_next_dungeon = now + DUNGEON_PERIOD;
        m_dungeon_looks = 0;
    };
    if (!map || ++m_dungeon_looks > DUNGEON_VISIT_LOOKS) {
        // Leaves the map as it found it: closed.
        if (shown(dungeon_map())) press(tab(UI_Master::DUNGEON_TAB));
        done();
        return false;
    }
    if (!shown(dungeon_map())) return press(tab(UI_Master::DUNGEON_TAB));
    used("dungeon map");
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

bool Auto_Player::use_drop_port(double now) {
    const Now_Data* nd = Now_Data::me;
    if (!nd) return false;
    // The climb since the last drop port: a drop sends the level back below the best, so the best
    // level alone would stand still after it.
    if (nd->LV > m_best_seen || m_best_since == 0) {
        m_best_seen = nd->LV;
        m_best_since = now;
    }
    if (now - m_best_since < DROP_PORT_STALL) return false;
    Dungeon_Popup* map = m_scene.hub ? m_scene.hub->dungeon_Popup : nullptr;
    const Misile_Popup* popup = m_scene.hub ? m_scene.hub->Misile_Upgrade_Popup : nullptr;
    const auto done = [&] {
        m_best_since = now;
        m_drop_port_looks = 0;
    };
    if (!map || !popup || ++m_drop_port_looks > DUNGEON_VISIT_LOOKS) {
        if (shown(missile_panel())) press(tab(UI_Master::MISSILE_TAB));
        done();
        return false;
    }
    if (shown(map->DropPort_ASK_Popup)) {
        used("drop port");
        if (press(live_button(map->DropPort_ASK_Popup, "DropPort_BTN"), "used the drop port")) {
            done();
            m_best_seen = 0;
            return true;
        }
        return press(live_button(map->DropPort_ASK_Popup, "DropPort_Close_BTN"));
    }
    if (!shown(missile_panel())) return press(tab(UI_Master::MISSILE_TAB));
    // Not open yet at this level: the errand waits for the next stall.
    if (press(popup->Drop_Port_BTN)) return true;
    press(tab(UI_Master::MISSILE_TAB));
    done();
    return true;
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
    if (shown_for(fm->BOSS_BTN, now, BOSS_RETRY_WAIT) && press(fm->BOSS_BTN, "boss again")) return true;
    return shown_for(fm->Givup_BTN, now, GIVE_UP_WAIT) && press(fm->Givup_BTN, "gave up a special boss");
}

bool Auto_Player::shop(double now) {
    if (!m_shopping) {
        if (now < m_next_shop) return false;
        m_shopping = true;
        m_shop_tries = 0;
    }
    const Shop& s = m_shops[m_shop];
    engine::GameObject* panel = (this->*s.panel)();
    const auto next = [&] {
        m_shop_tries = 0;
        if (++m_shop == m_shops.size()) {
            m_shop = 0;
            m_shopping = false;
            m_next_shop = now + SHOP_PERIOD;
        }
    };
    if (!shown(panel)) {
        // A locked screen refuses its tab: after one try the round goes on without it.
        if (m_shop_tries++ == 0 && press(tab(s.tab))) return true;
        next();
        return false;
    }
    used(s.name);
    std::vector<Offer> offers = (this->*s.offers)();
    const engine::BigInteger have = gold();
    std::erase_if(offers, [&](const Offer& o) { return o.price <= engine::BigInteger(0) || have < o.price; });
    if (!offers.empty()) {
        const auto cheapest = std::min_element(offers.begin(), offers.end(),
                                               [](const Offer& a, const Offer& b) { return a.price < b.price; });
        if (press(cheapest->button, "bought " + cheapest->what)) return true;
    }
    // Nothing left to afford here: the screen is closed by its tab, as it was opened.
    press(tab(s.tab));
    next();
    return true;
}

bool Auto_Player::close_stray_popup(double now) {
    const UI_Master* hub = m_scene.hub;
    engine::GameObject* top = hub && !hub->popups.empty() ? hub->popups.back() : nullptr;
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
    // One errand at a time: the drop port and a dungeon visit wait for a shopping round to end.
    if (!m_shopping && m_dungeon_looks == 0 && use_drop_port(now)) return;
    if (!m_shopping && m_drop_port_looks == 0 && visit_dungeon(now)) return;
    if (m_dungeon_looks == 0 && m_drop_port_looks == 0 && shop(now)) return;
    close_stray_popup(now);
}
