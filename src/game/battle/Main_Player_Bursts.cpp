// The cannon's bursts: small missiles after a big shot, fire missiles every few shots and at the
// end of a steam pack, the fairy box's closing burst and the body's mini volley during the double
// shot. Each burst waits, then fires one missile per step; every missile picks its enemy when it
// is fired, so an enemy that fell meanwhile is never aimed at.
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Fairybox_POPUP.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"

namespace {
bool in_flight(const Misile* m) { return m && m->game_object().active_self(); }

// An enemy alive now, drawn evenly among the listed ones that still stand.
Enemy* random_live_enemy() {
    if (!Fight_Master::me) return nullptr;
    std::vector<Enemy*> standing;
    for (Enemy* e : Fight_Master::me->Live_Enemies)
        if (e && e->Targetable()) standing.push_back(e);
    if (standing.empty()) return nullptr;
    return standing[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(standing.size())))];
}
}  // namespace

void Main_Player::SmallShot_BOOM(int Count) { start_routine(SmallShot(Count)); }

void Main_Player::Fire_Work(int Count) { start_routine(Fire_Work_Co(Count)); }

void Main_Player::SmallShot_FROM_FARIY(int Count) {
    engine::Log::info(FAIRY_BURST_LOG + std::to_string(Count));
    start_routine(SmallShot_FROM_FARIY_Corountin(Count));
}

engine::Routine Main_Player::SmallShot(int count) {
    return burst(count, {SMALL_BURST_OPENING, SMALL_BURST_STEP}, &Main_Player::Skill_Booms);
}

engine::Routine Main_Player::Fire_Work_Co(int count) {
    return burst(count, {FIRE_BURST_OPENING, FIRE_BURST_STEP}, &Main_Player::Fire_Work_oneshot);
}

engine::Routine Main_Player::SmallShot_FROM_FARIY_Corountin(int count) {
    return burst(count, {FAIRY_BURST_OPENING, FAIRY_BURST_STEP}, &Main_Player::Skill_Booms_FROM_FARIY);
}

engine::Routine Main_Player::MINI_Shot(int count) {
    return burst(count, {MINI_BURST_OPENING, MINI_BURST_STEP}, &Main_Player::MINI_SHOT);
}

engine::Routine Main_Player::burst(int count, Burst_Timing timing, void (Main_Player::*one_shot)()) {
    co_await engine::wait_seconds(timing.opening);
    for (int i = 0; i < count; ++i) {
        (this->*one_shot)();
        co_await engine::wait_seconds(timing.step);
    }
}

void Main_Player::launch_burst_missile(Misile& m, engine::Vec3 from, Enemy& aim) const {
    if (!player) return;
    m.target = &aim.hit_point();
    // Hidden first, so that showing it runs its launch set-up again even when it was flying.
    m.game_object().set_active(false);
    m.transform().set_position(from);
    m.DMG = player->Basic_Data.ATK * engine::BigInteger(BURST_DMG_FACTOR);
    m.game_object().set_active(true);
}

void Main_Player::Skill_Booms() {
    OBJ_Pool* pool = OBJ_Pool::me;
    if (!pool || !Smallshot_Point) return;
    Enemy* aim = random_live_enemy();
    if (!aim) return;
    std::vector<Misile*>& small = pool->Small_misile_misile;
    int& cursor = OBJ_Pool::Small_misile_Number;
    const int n = static_cast<int>(small.size());
    if (cursor < 0) cursor = 0;
    // Missiles in flight are passed over; once the search passes the end it starts again from
    // the first next time, and this shot is not fired.
    while (cursor < n && (!small[static_cast<std::size_t>(cursor)] || in_flight(small[static_cast<std::size_t>(cursor)])))
        ++cursor;
    if (cursor >= n) {
        cursor = 0;
        return;
    }
    launch_burst_missile(*small[static_cast<std::size_t>(cursor)], Smallshot_Point->position(), *aim);
    cursor = cursor + 1 >= n ? 0 : cursor + 1;
}

void Main_Player::fire_from(const engine::Transform* from, int tries) {
    OBJ_Pool* pool = OBJ_Pool::me;
    if (!from || !pool || pool->Fire_misile_misile.empty()) return;
    Enemy* aim = random_live_enemy();
    if (!aim) return;
    std::vector<Misile*>& fire = pool->Fire_misile_misile;
    int& cursor = OBJ_Pool::Fire_misile_Number;
    const int n = static_cast<int>(fire.size());
    if (cursor < 0 || cursor >= n) cursor = 0;
    // Free missiles first; once the tries are used up the one at the cursor is taken even in
    // flight. The cursor stays on the missile fired: the next shot finds it flying and moves on.
    for (int t = 0; t < tries && in_flight(fire[static_cast<std::size_t>(cursor)]); ++t) {
        if (++cursor >= n) {
            cursor = 0;
            return;
        }
    }
    Misile* m = fire[static_cast<std::size_t>(cursor)];
    if (!m) return;
    if (SoundManager::me) SoundManager::me->FIREShot();
    launch_burst_missile(*m, from->position(), *aim);
}

void Main_Player::Fire_Work_oneshot() { fire_from(Smallshot_Point, FIRE_TRIES); }

void Main_Player::Skill_Booms_FROM_FARIY() {
    const Fairybox_POPUP* popup = UI_Master::me ? UI_Master::me->fairybox_POPUP : nullptr;
    const BoxFairy* fairy = popup ? popup->target : nullptr;
    // With no fairy to start from there is nowhere to fire from.
    if (!fairy) return;
    fire_from(fairy->ThisTransform ? fairy->ThisTransform : &fairy->transform(), FAIRY_TRIES);
}

void Main_Player::MINI_SHOT() {
    if (!player) return;
    // The body aims afresh, at the enemy nearest ahead that still stands.
    player->Find_Target();
    const int launcher = Now_Data::me ? Now_Data::me->Bazuka_ID : 0;
    player->Arrow_Attack(MINI_SHOT_DIRECT, SECOND_BARREL_OFFSET + launcher, MINI_SHOT_SMALL);
}

void Main_Player::Skill_BB() {
    if (Skill_Unit) Skill_Unit->Birth_Skill_Unit();
}
