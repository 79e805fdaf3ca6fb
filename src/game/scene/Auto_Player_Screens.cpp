// The automatic player's round over the screens: each screen that is due is opened by its button,
// used a look at a time until it offers nothing more, and closed as it was opened.
#include <algorithm>

#include "engine/GameObject.h"
#include "game/battle/Fight_Master.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/rewards/Dungeon_Popup.h"
#include "game/rewards/Event_Shop_Icon.h"
#include "game/rewards/Event_Shop_Panel.h"
#include "game/rewards/Museum_Popup.h"
#include "game/rewards/Shop_Panel.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/scene/Auto_Player.h"
#include "game/scene/Game_Scene.h"
#include "game/shell/Language_Popup.h"
#include "game/shell/UI_Master.h"
#include "game/upgrades/Arch_BTN.h"
#include "game/upgrades/Arch_Popup.h"
#include "game/upgrades/Artifact_Panel.h"
#include "game/upgrades/Artifact_Upgrde_BTN.h"
#include "game/upgrades/Artifact_Upgrde_BTN_Diablo.h"
#include "game/upgrades/Info_Popup.h"
#include "game/upgrades/Misile_Look.h"
#include "game/upgrades/Misile_Parts_Manager.h"
#include "game/upgrades/Misile_Popup.h"
#include "game/upgrades/Mislie_BTN.h"
#include "game/upgrades/Skill_Popup.h"
#include "game/upgrades/Skill_Upgrade_BTN.h"
#include "game/upgrades/Unit_Explain_panel.h"
#include "game/upgrades/Unit_Upgrade_BTN.h"
#include "ui/Label.h"

namespace {
bool shown(const engine::GameObject* o) { return o && o->active_in_hierarchy(); }

// The object of a screen the hub holds, when the scene made it.
template <class T>
engine::GameObject* hub_panel(const Game_Scene& scene, T* UI_Master::*screen) {
    return scene.hub && scene.hub->*screen ? &(scene.hub->*screen)->game_object() : nullptr;
}
}  // namespace

void Auto_Player::make_screens() {
    m_screens = {
        {"units screen", nullptr, &Auto_Player::unit_panel, &Auto_Player::use_units, GOLD_SCREEN_PERIOD, UI_Master::UNIT_TAB},
        {"missile popup", nullptr, &Auto_Player::missile_panel, &Auto_Player::use_missile, GOLD_SCREEN_PERIOD,
         UI_Master::MISSILE_TAB},
        {"missile collection", nullptr, &Auto_Player::collection_panel, &Auto_Player::use_collection,
         RARE_SCREEN_PERIOD, UI_Master::PARTS_TAB},
        {"artifact panel", nullptr, &Auto_Player::artifact_panel, &Auto_Player::use_artifacts, RARE_SCREEN_PERIOD,
         UI_Master::ARTIFACT_TAB},
        {"achievements", &Auto_Player::arch_opener, &Auto_Player::arch_panel, &Auto_Player::use_achievements,
         RARE_SCREEN_PERIOD, -1, true},
        {"event shop", &Auto_Player::event_shop_opener, &Auto_Player::event_shop_panel, &Auto_Player::use_event_shop,
         RARE_SCREEN_PERIOD},
        {"shop", nullptr, &Auto_Player::shop_panel, &Auto_Player::use_shop, LOOK_SCREEN_PERIOD, UI_Master::SHOP_TAB},
        {"time attack", &Auto_Player::time_attack_opener, &Auto_Player::time_attack_panel, &Auto_Player::only_look,
         LOOK_SCREEN_PERIOD},
        {"museum", &Auto_Player::museum_opener, &Auto_Player::museum_panel, &Auto_Player::only_look,
         LOOK_SCREEN_PERIOD, -1, true},
        {"information", &Auto_Player::info_opener, &Auto_Player::info_panel, &Auto_Player::only_look,
         LOOK_SCREEN_PERIOD, -1, true},
        {"language popup", &Auto_Player::language_opener, &Auto_Player::language_panel, &Auto_Player::only_look,
         LOOK_SCREEN_PERIOD, -1, true},
    };
    // Where the first round starts is the seed's one choice among the gold screens.
    m_screen = std::uniform_int_distribution<std::size_t>(0, 1)(m_random);
}

// ---- the round ---------------------------------------------------------------------------------

bool Auto_Player::battle_running() const {
    const Fight_Master* fm = Fight_Master::me;
    return fm && fm->GS == GS_RUNNING;
}

bool Auto_Player::go_round(double now) {
    if (!m_in_round) {
        // The next screen that is due, in the round's order; none due, no round.
        std::size_t passed = 0;
        for (; passed < m_screens.size() && now < m_screens[m_screen].next; ++passed)
            m_screen = (m_screen + 1) % m_screens.size();
        if (passed == m_screens.size()) return false;
        m_in_round = true;
        m_phase = Phase::OPEN;
        m_phase_looks = 0;
    }
    const Screen& s = m_screens[m_screen];
    const bool open = shown((this->*s.panel)());
    if (m_phase == Phase::OPEN) {
        if (!open) {
            // A locked screen refuses its button: after a few tries the round goes on without it,
            // once the menu it was to be opened from is closed again.
            if (m_phase_looks++ < OPEN_LOOKS && open_screen(s)) return true;
            m_phase = Phase::CLOSE;
            m_phase_looks = 0;
        } else {
            m_phase = Phase::USE;
            m_phase_looks = 0;
            m_visit_looks = 0;
            m_page = 0;
        }
    }
    if (m_phase == Phase::USE) {
        // Closed under the player (a result, the battle's end): only a menu may be left to close.
        Use u = Use::DONE;
        if (open && ++m_visit_looks <= VISIT_LOOKS) {
            used(s.name);
            u = (this->*s.use)();
        }
        if (u == Use::PRESSED) {
            m_phase_looks = 0;
            return true;
        }
        if (u == Use::WAITING && ++m_phase_looks < WAIT_LOOKS) return true;
        m_phase = Phase::CLOSE;
        m_phase_looks = 0;
    }
    if (m_phase_looks++ < OPEN_LOOKS && close_screen(s)) return true;
    next_screen(now);
    return true;
}

bool Auto_Player::open_screen(const Screen& s) {
    if (s.tab >= 0) return press(tab(s.tab));
    // A screen off the tabs closes through the popup stack, which only takes it while the battle
    // runs: shown at another time, its close button would close some other screen.
    if (!battle_running()) return false;
    return press((this->*s.opener)());
}

bool Auto_Player::close_screen(const Screen& s) {
    engine::GameObject* panel = (this->*s.panel)();
    if (shown(panel)) return press(s.tab >= 0 ? tab(s.tab) : close_button(panel));
    // The pause menu the entry was opened from goes too; its button also sets the battle going,
    // so while the battle stands still (a result, a restart) the menu waits for the back key.
    UI_Master* hub = m_scene.hub;
    return s.pause_menu && hub && battle_running() && press(live_button(hub->PAUSE_POPUP, "PICK_PLAY_BTN"));
}

void Auto_Player::next_screen(double now) {
    m_screens[m_screen].next = now + m_screens[m_screen].period;
    m_screen = (m_screen + 1) % m_screens.size();
    m_in_round = false;
}

bool Auto_Player::can_pay(const Offer& o) const {
    const Now_Data* nd = Now_Data::me;
    if (!nd || o.price <= engine::BigInteger(0)) return false;
    switch (o.wallet) {
        case Wallet::GOLD: return nd->Gold_Possible(o.price);
        case Wallet::CRYSTAL: return nd->CRYSTAL_Possible(o.price);
        case Wallet::P_STONE: return nd->P_STONE_Possible(o.price);
        case Wallet::CANDY: return o.price <= engine::BigInteger(INT32_MAX) && nd->EVENT_Candy_Possible(o.price.to_int32());
    }
    return false;
}

Auto_Player::Use Auto_Player::buy_cheapest(std::vector<Offer> offers) {
    std::erase_if(offers, [&](const Offer& o) { return !can_pay(o); });
    if (offers.empty()) return Use::DONE;
    const auto cheapest =
        std::min_element(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
    return press(cheapest->button, "bought " + cheapest->what) ? Use::PRESSED : Use::DONE;
}

// ---- the screens' buttons and panels -----------------------------------------------------------

engine::GameObject* Auto_Player::tab(int index) const {
    UI_Master* hub = m_scene.hub;
    return hub && hub->MainIcon_Set ? hub->MainIcon_Set->find_child("Tab_BTN_" + std::to_string(index)) : nullptr;
}

engine::GameObject* Auto_Player::pause_entry(const char* name) const {
    UI_Master* hub = m_scene.hub;
    if (!hub) return nullptr;
    if (shown(hub->PAUSE_POPUP)) return live_button(hub->PAUSE_POPUP, name);
    return hub->Top_Menu_Set ? live_button(hub->Top_Menu_Set, "Pause_Menu_BTN") : nullptr;
}

engine::GameObject* Auto_Player::event_shop_opener() const {
    return m_scene.hub ? live_button(m_scene.hub->MainIcon_Set, "Event_Shop_BTN") : nullptr;
}

engine::GameObject* Auto_Player::time_attack_opener() const {
    return m_scene.hub ? live_button(m_scene.hub->MainIcon_Set, "TIME_ATK_BTN") : nullptr;
}

engine::GameObject* Auto_Player::unit_panel() const { return hub_panel(m_scene, &UI_Master::unit_Explain_panel); }
engine::GameObject* Auto_Player::missile_panel() const {
    return hub_panel(m_scene, &UI_Master::Misile_Upgrade_Popup);
}
engine::GameObject* Auto_Player::collection_panel() const {
    return hub_panel(m_scene, &UI_Master::misile_Parts_Manager);
}
engine::GameObject* Auto_Player::artifact_panel() const { return hub_panel(m_scene, &UI_Master::artifact_Panel); }
engine::GameObject* Auto_Player::arch_panel() const { return hub_panel(m_scene, &UI_Master::arch_Popup); }
engine::GameObject* Auto_Player::shop_panel() const { return hub_panel(m_scene, &UI_Master::shop_Panel); }
engine::GameObject* Auto_Player::event_shop_panel() const {
    return hub_panel(m_scene, &UI_Master::event_Shop_Panel);
}
engine::GameObject* Auto_Player::time_attack_panel() const {
    return hub_panel(m_scene, &UI_Master::time_attack_Panel);
}
engine::GameObject* Auto_Player::museum_panel() const { return hub_panel(m_scene, &UI_Master::museum_Popup); }
engine::GameObject* Auto_Player::info_panel() const { return hub_panel(m_scene, &UI_Master::info_popup); }
engine::GameObject* Auto_Player::language_panel() const {
    return hub_panel(m_scene, &UI_Master::language_Popup);
}
engine::GameObject* Auto_Player::dungeon_map() const { return hub_panel(m_scene, &UI_Master::dungeon_Popup); }

// ---- what each screen is used for --------------------------------------------------------------

Auto_Player::Use Auto_Player::use_units() {
    std::vector<Offer> offers;
    for (Unit_Upgrade_BTN* row : m_scene.hub->unit_Explain_panel->unit_upgrade_BTNs)
        if (row && is_live(row->Upgrade_BTN))
            offers.push_back({row->Upgrade_BTN, row->Price_Upgrade, "unit " + std::to_string(row->Unit_ID)});
    return buy_cheapest(std::move(offers));
}

Auto_Player::Use Auto_Player::use_missile() {
    std::vector<Offer> offers;
    const Misile_Popup* p = m_scene.hub->Misile_Upgrade_Popup;
    if (is_live(p->Upgrade_BTN))
        offers.push_back({p->Upgrade_BTN, p->Price_Upgrade, "missile level"});
    // The skills are learnt and raised on the missile popup too.
    if (const Skill_Popup* skills = m_scene.hub->skill_Popup)
        for (Skill_Upgrade_BTN* row : skills->Skill_Upgrade_BTNs)
            if (row && is_live(row->Upgrade_BTN))
                offers.push_back({row->Upgrade_BTN, row->Price_Upgrade, "skill " + std::to_string(row->Skill_ID)});
    return buy_cheapest(std::move(offers));
}

Auto_Player::Use Auto_Player::use_collection() {
    Misile_Parts_Manager& m = *m_scene.hub->misile_Parts_Manager;
    const Now_Data* nd = Now_Data::me;
    if (!nd || !Misile_DB::me) return Use::DONE;
    // The slot chooser is up: an equip is under way.
    if (shown(m.Equips_Panel)) return equip_collection();
    // A cell shows its parts against the next tier's need; its quick button tiers it up for the
    // tier price, paid in P-stones.
    std::vector<Offer> offers;
    for (Mislie_BTN* cell : m.misile_BTN) {
        if (!cell || !shown(&cell->game_object()) || cell->Need_Parts <= 0) continue;
        const auto id = static_cast<std::size_t>(cell->Misile_ID);
        if (id >= nd->Misile_TIER.size() || id >= nd->Misile_Parts.size()) continue;
        const int tier = nd->Misile_TIER[id];
        if (tier <= Misile_Parts_Manager::LOCKED_TIER || tier >= Misile_Parts_Manager::TOP_TIER ||
            nd->Misile_Parts[id] < cell->Need_Parts)
            continue;
        if (engine::GameObject* quick = live_button(&cell->game_object(), cell->game_object().name + "_Tierup_BTN"))
            offers.push_back({quick, Misile_DB::me->TIER_Price_by_LV(cell->Misile_ID, tier),
                              "missile tier " + std::to_string(cell->Misile_ID), Wallet::P_STONE});
    }
    if (const Use u = buy_cheapest(std::move(offers)); u != Use::DONE) return u;
    return equip_collection();
}

Auto_Player::Use Auto_Player::equip_collection() {
    Misile_Parts_Manager& m = *m_scene.hub->misile_Parts_Manager;
    const Now_Data& nd = *Now_Data::me;
    // A missile's worth as the grid shows it: its rarity's frame, then its tier.
    const auto worth = [&](int id) {
        const Misile_Data* row = Misile_Look::Row(id);
        const auto at = static_cast<std::size_t>(id);
        const int tier = id >= 0 && at < nd.Misile_TIER.size() ? nd.Misile_TIER[at] : Misile_Parts_Manager::LOCKED_TIER;
        return std::pair{row ? row->Rare : -1, tier};
    };
    const auto slots = std::min<std::size_t>(static_cast<std::size_t>(std::max(nd.EQUIP_POSSILBEs_Count, 0)),
                                             nd.EQUIP_MISILEs.size());
    if (slots == 0) return Use::DONE;
    Mislie_BTN* best = nullptr;
    for (Mislie_BTN* cell : m.misile_BTN)
        if (cell && shown(&cell->game_object()) && !shown(cell->Equiped_ICON) &&
            worth(cell->Misile_ID).second > Misile_Parts_Manager::LOCKED_TIER &&
            (!best || worth(best->Misile_ID) < worth(cell->Misile_ID)))
            best = cell;
    const auto close_chooser = [&] {
        return shown(m.Equips_Panel) && press(live_button(m.Equips_Panel, "Equips_Panel_Close_BTN")) ? Use::PRESSED
                                                                                                     : Use::DONE;
    };
    if (!best) return close_chooser();
    // The weakest slot: an empty one first.
    std::size_t weakest = 0;
    for (std::size_t i = 0; i < slots; ++i) {
        if (nd.EQUIP_MISILEs[i] == EMPTY_EQUIP_SLOT) {
            weakest = i;
            break;
        }
        if (worth(nd.EQUIP_MISILEs[i]) < worth(nd.EQUIP_MISILEs[weakest])) weakest = i;
    }
    const int held = nd.EQUIP_MISILEs[weakest];
    // Nothing better to put in: a chooser left up is closed.
    if (held != EMPTY_EQUIP_SLOT && !(worth(held) < worth(best->Misile_ID))) return close_chooser();
    // Selected onto the card, then equipped; with every slot full the chooser asks which to free.
    if (m.Selected_Misile_ID != best->Misile_ID) return press(&best->game_object()) ? Use::PRESSED : Use::DONE;
    if (held == EMPTY_EQUIP_SLOT)
        return press(m.Equip_BTN, "equipped missile " + std::to_string(best->Misile_ID)) ? Use::PRESSED : Use::DONE;
    if (!shown(m.Equips_Panel)) return press(m.Equip_BTN) ? Use::PRESSED : Use::DONE;
    return press(&m.EQUIP_misile_BTN[weakest]->game_object(), "equipped missile " + std::to_string(best->Misile_ID))
               ? Use::PRESSED
               : Use::DONE;
}

Auto_Player::Use Auto_Player::use_artifacts() {
    Artifact_Panel& p = *m_scene.hub->artifact_Panel;
    // The draw plays its station animation, then shows what it gave.
    if (shown(p.ING_BG) && !shown(p.Get_Artifact_popup)) return Use::WAITING;
    if (shown(p.Get_Artifact_popup))
        return press(live_button(p.Get_Artifact_popup, "Get_Artifact_popup_Close_BTN"), "drew an artifact")
                   ? Use::PRESSED
                   : Use::DONE;
    // The normal tab is bought in crystal, the Diablo tab in P-stones once a row's parts are in.
    std::vector<Offer> offers;
    if (is_live(p.Get_Artifact_BTN))
        offers.push_back({p.Get_Artifact_BTN, p.Get_Artifact_Price, "artifact draw", Wallet::CRYSTAL});
    for (Artifact_Upgrde_BTN* row : p.artifact_Upgrde_BTNs)
        if (row && is_live(row->Upgrade_BTN))
            offers.push_back({row->Upgrade_BTN, row->Price_Upgrade, "artifact " + std::to_string(row->Artifact_ID),
                              Wallet::CRYSTAL});
    for (Artifact_Upgrde_BTN_Diablo* row : p.artifact_Upgrde_BTNs_Diablo)
        if (row && is_live(row->Upgrade_BTN))
            offers.push_back({row->Upgrade_BTN, row->Price_Upgrade,
                              "Diablo artifact " + std::to_string(row->Artifact_ID), Wallet::P_STONE});
    if (const Use u = buy_cheapest(std::move(offers)); u != Use::DONE) return u;
    // Each tab is looked at once a visit.
    static constexpr const char* TABS[] = {"Tap_Diablor_Artifact_BTN", "Tap_Artifact_BTN"};
    if (m_page < std::size(TABS)) return press(live_button(&p.game_object(), TABS[m_page++])) ? Use::PRESSED : Use::DONE;
    return Use::DONE;
}

Auto_Player::Use Auto_Player::use_achievements() {
    Arch_Popup& p = *m_scene.hub->arch_Popup;
    for (Arch_BTN* b : p.arch_BTNs)
        if (b && b->Get_Reward_Possible && press(b->Get_Reward_BTN, "claimed an achievement")) return Use::PRESSED;
    const Now_Data* nd = Now_Data::me;
    if (nd && p.Need_Star > engine::BigInteger(0) && nd->Arch_Star >= p.Need_Star &&
        press(live_button(&p.game_object(), "Arch_Upgrade_BTN"), "raised the achievement bonus"))
        return Use::PRESSED;
    return Use::DONE;
}

Auto_Player::Use Auto_Player::use_shop() {
    // Nothing is bought here: the pages are looked at (two of them hide a uranium gift).
    Shop_Panel& s = *m_scene.hub->shop_Panel;
    while (m_page < s.Tap_BTNs.size())
        if (press(s.Tap_BTNs[m_page++])) return Use::PRESSED;
    return Use::DONE;
}

Auto_Player::Use Auto_Player::use_event_shop() {
    std::vector<Offer> offers;
    for (Event_Shop_Icon* row : m_scene.hub->event_Shop_Panel->event_Shop_Icons) {
        // Bought today, or a buff still running (its time shows): the row refuses.
        if (!row || shown(row->Not_Today) || (row->rest_time_Label && !row->rest_time_Label->text.empty())) continue;
        if (is_live(row->Btn_BUY))
            offers.push_back({row->Btn_BUY, engine::BigInteger(row->Price), "candy item " + std::to_string(row->Item_ID),
                              Wallet::CANDY});
    }
    return buy_cheapest(std::move(offers));
}
