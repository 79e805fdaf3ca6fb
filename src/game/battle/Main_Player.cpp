// The cannon's registration, its first set-up with the resumption of saved buffs, and its status:
// attack, launcher and body pictures, and what owned launchers open.
#include "game/battle/Main_Player.h"

#include <algorithm>
#include <cstddef>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "game/battle/Character.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Sprite_DB.h"
#include "game/data/Unit_DB.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"

Main_Player* Main_Player::me = nullptr;

namespace {
void show(engine::GameObject* o, bool on) { engine::set_shown(o, on); }
template <class T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}
void show_point(const std::vector<engine::Transform*>& points, int i, bool on) {
    if (engine::Transform* p = at(points, i)) p->game_object().set_active(on);
}
}  // namespace

void Main_Player::awake() { engine::register_me(me, this); }

void Main_Player::on_destroy() { engine::unregister_me(me, this); }

void Main_Player::on_enable() {
    // The chat label sits in a frame inside the bubble that pops up with each line.
    if (!player || !player->Text) return;
    engine::GameObject* frame = player->Text->game_object().parent();
    show(frame ? frame->parent() : nullptr, false);
}

void Main_Player::start() {
    if (m_set_up) return;
    m_set_up = true;
    setup();
}

void Main_Player::setup() {
    Status_Setting();
    if (Now_Data* d = Now_Data::me; d && UI_Master::me) {
        const std::size_t n = std::min(d->Active_Skill_LV.size(), UI_Master::me->skill_Use_BTNs.size());
        for (std::size_t i = 0; i < n; ++i)
            if (Skill_Use_BTN* b = UI_Master::me->skill_Use_BTNs[i]) b->LOAD();
    }
    // The box button and the sound pictures show what the load has just read.
    if (UI_Master::me) {
        UI_Master::me->Box_Checking();
        UI_Master::me->Sound_sprite_Check();
    }
    resume_buffs();
}

void Main_Player::resume_buffs() {
    const Now_Data* d = Now_Data::me;
    if (!d) return;
    // The two boosters' markers stay as they are; the step loop shows their time.
    if (d->Mineral_Buff_Time > BUFF_OFF) Mineral_Bonus_ING = PERCENT_BASE + Mineral_Bonus_Value();
    if (d->Missile_Buff_Time > BUFF_OFF) Autoshot_ING = true;
    if (d->Cooltime_Buff_Time > BUFF_OFF) {
        Cooltime_Buff_ING = true;
        show(Cooltime_Buff_sprite, true);
    }
    if (d->Mineral_CART_Buff_Time > BUFF_OFF) {
        Mineral_CART_ING = true;
        show(Mineral_CART_sprite, true);
    }
}

void Main_Player::Status_Setting() {
    Now_Data* d = Now_Data::me;
    if (!d) return;
    if (player) {
        CharacterDATA& s = player->Basic_Data;
        // The missile curve needs both holders loaded; without them the scene's attack stands.
        if (Misile_DB::me && Unit_DB::me && !Unit_DB::me->JEGOP_table.empty())
            s.ATK = Misile_DB::me->DMG_by_LV(ATTACK_MISSILE_ID, d->LV_Misile);
        s.ATK_Range = CANNON_RANGE;
        s.Lucky = d->MISSILE_CRITICAL_PER;
        s.Critical_DMG = engine::BigInteger::from_float(d->MISSILE_CRITICAL_DMG_PER);
        // A forced steam pack still running keeps its bonus, which its end takes off again.
        if (Add_SteamPACK_ING) s.Critical_DMG += engine::BigInteger::from_float(ADD_CRITIC);
    }
    if (Bazuka_ID != d->Bazuka_ID) dress_launcher();
    dress_body();
    if (player) {
        for (std::size_t b = 0; b < Main_Bazuka.size(); ++b) show_point(player->Shot_Point, static_cast<int>(b), false);
        show_point(player->Shot_Point, d->Bazuka_ID, true);
    }
    apply_launcher_rules();
}

void Main_Player::dress_launcher() {
    Bazuka_ID = Now_Data::me->Bazuka_ID;
    for (std::size_t b = 0; b < Main_Bazuka.size(); ++b) {
        show(Main_Bazuka[b], false);
        show(at(Second_Bazuka, static_cast<int>(b)), false);
    }
    // A saved launcher the scene has no picture for shows none rather than a wrong one. Its
    // muzzle is shown with the status, launcher changed or not.
    show(at(Main_Bazuka, Bazuka_ID), true);
    show(at(Second_Bazuka, Bazuka_ID), true);
}

void Main_Player::dress_body() {
    const Sprite_DB* sprites = Sprite_DB::me;
    if (!sprites) return;
    const std::size_t parts = std::min(Player_Body.size(), sprites->Player_Suite_A.size());
    for (std::size_t a = 0; a < parts; ++a)
        if (Player_Body[a]) Player_Body[a]->sprite = sprites->Player_Suite_A[a];
    if (!player || !player->S_animator) return;
    std::vector<std::string>& run = player->S_animator->Move_Sprite;
    const std::size_t frames = std::min(run.size(), sprites->Player_Suite_A_RUN.size());
    for (std::size_t f = 0; f < frames; ++f) run[f] = sprites->Player_Suite_A_RUN[f];
}

void Main_Player::apply_launcher_rules() {
    Now_Data& d = *Now_Data::me;
    auto owned = [&d](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < d.Bazuka_Possible.size() &&
               d.Bazuka_Possible[static_cast<std::size_t>(k)] > 0;
    };
    // Both openings only ever raise: a skill levelled past its first level, or slots bought in
    // the shop, must not be taken back by the launcher that once opened them.
    if (owned(BAZUKA_SKILL_UNLOCK) && static_cast<std::size_t>(UNLOCKED_SKILL) < d.Active_Skill_LV.size()) {
        int& lv = d.Active_Skill_LV[static_cast<std::size_t>(UNLOCKED_SKILL)];
        if (lv < UNLOCKED_SKILL_LV) {
            lv = UNLOCKED_SKILL_LV;
            // Kept like any learnt level, so the skill is there before the first status set-up.
            Security::SetInt(SaveKeys::indexed(SaveKeys::Active_Skill_LV, static_cast<std::size_t>(UNLOCKED_SKILL)), lv);
        }
        if (Skill_Use_BTN* b = button(UNLOCKED_SKILL)) b->Setting();
    }
    if (owned(BAZUKA_SUB_QUESTS) && d.sub_quest_count < UNLOCKED_SUB_QUESTS) {
        d.sub_quest_count = UNLOCKED_SUB_QUESTS;
        // The slots it opens get quests of their own, as the quest-slot package's slot does.
        if (UI_Master::me) UI_Master::me->quest_open_slots();
    }
    if (owned(BAZUKA_VOLLEY)) {
        if (d.Bazuka_ID > 0) {
            d.AUTOShot_delay = VOLLEY_ARMED_INTERVAL;
            d.AUTOShot_Count = static_cast<float>(VOLLEY_BASE + d.Bazuka_ID * VOLLEY_STEP_SHOTS);
        } else {
            d.AUTOShot_delay = VOLLEY_UNARMED_INTERVAL;
        }
    }
}

Skill_Use_BTN* Main_Player::button(int s) { return UI_Master::me ? at(UI_Master::me->skill_Use_BTNs, s) : nullptr; }
