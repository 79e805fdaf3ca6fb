/*
 * Gives a dungeon boss its timed skills, its breakable parts and the settling of the fight when it
 * falls. For Dungeon_A a timer picks a unit, and a chain of tweens stretches the tongue, draws the
 * unit in and hides it, with m_target holding the unit throughout. For Dungeon_D lost health
 * breaks parts, and each broken part runs a timer of its own that casts its skill. Kill_CHECK
 * stops the tongue, counts and pays the kill, then settles the fight as a field boss or as a
 * dungeon, unless fellow B bosses still stand.
 */
#include "game/battle/Dungeon_Boss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Constants.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/rewards/Box_Open_Panel.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

using engine::BigInteger;

namespace {
bool shown(const engine::GameObject* o) { return o && o->active_in_hierarchy(); }

// Aims at where the unit is drawn, which can differ from where its object stands; without a sprite
// the object's position serves.
engine::Vec3 sprite_position(Character& unit) {
    return unit.sprite_Renderer ? unit.sprite_Renderer->transform().position() : unit.transform().position();
}
}  // namespace

Dungeon_Boss::Dungeon_Boss() : Skill_Time(PART_COUNT, DEFAULT_SKILL_TIME) {}

// The enemy set on this boss wins; otherwise it is looked up on the same object at each call. The
// result can be null, so callers check it.
Enemy* Dungeon_Boss::body() { return enemy ? enemy : game_object().get<Enemy>(); }

// ---- the fixed step -----------------------------------------------------------------------------

void Dungeon_Boss::fixed_update() {
    Fight_Master* fm = Fight_Master::me;
    // A result on its way holds the skills: nothing is taken or cast behind the popup.
    if (!fm || fm->GS != GS_RUNNING) return;
    Enemy* e = body();
    if (!e || e->PS != PS_ALIVE) return;
    if (boss_type == Stage_Type::Dungeon_A) {
        shot_time_check += KIDNAP_STEP * fm->Game_Speed;
        // The bar shows the time left, not the time passed: with a Kidnap_Time of 10 and 4 on the
        // timer it stands at 0.6. The check on Kidnap_Time also keeps the division from meeting
        // zero.
        if (Skill_slider && Kidnap_Time > 0) Skill_slider->set_value((Kidnap_Time - shot_time_check) / Kidnap_Time);
        if (shot_time_check >= Kidnap_Time) {
            shot_time_check = KIDNAP_RESET;
            Kidnap_Shot();
        }
    } else if (boss_type == Stage_Type::Dungeon_D) {
        // The three arrays come from the scene and the set-up; only the parts all three know run.
        const std::size_t n = std::min({Parts_Broken_ING.size(), Skill_Time.size(), Skill_Time_Check.size()});
        for (std::size_t i = 0; i < n; ++i) {
            // A part casts only once it is broken; while it is whole its timer stands still.
            if (!Parts_Broken_ING[i]) continue;
            Skill_Time_Check[i] += SKILL_STEP * fm->Game_Speed;
            if (Skill_Time_Check[i] >= Skill_Time[i]) {
                // Reset before the cast, because Diablor_Skill then pushes back the timers of the
                // other broken parts but leaves this one alone.
                Skill_Time_Check[i] = SKILL_RESET;
                Diablor_Skill(static_cast<int>(i));
            }
        }
    }
}

// ---- the kidnapper's tongue ---------------------------------------------------------------------

Character* Dungeon_Boss::target() {
    // The conditional gives a temporary copy of the list, which the reference keeps alive to the
    // end of the function. The pointer returned is to the unit itself, so it outlasts the copy.
    const auto& units = Fight_Master::me ? Fight_Master::me->Units : std::vector<Character*>{};
    if (Target_ID < 0 || static_cast<std::size_t>(Target_ID) >= units.size()) return nullptr;
    return units[static_cast<std::size_t>(Target_ID)];
}

void Dungeon_Boss::Kidnap_Shot() {
    Enemy* e = body();
    if (e) e->Chat(ui::Localization::get(KIDNAP_LINE_KEY));
    Fight_Master* fm = Fight_Master::me;
    if (!fm || fm->Units.empty()) return;
    Character* unit = nullptr;
    // The unit chosen last time is tried first, then random ones. Each draw is tested on the next
    // pass, so the draw of the final pass is not tested here but stays in Target_ID as the first
    // candidate of the next shot.
    for (int tries = KIDNAP_TRIES; tries > 0; --tries) {
        unit = target();
        if (unit && shown(&unit->game_object())) break;
        unit = nullptr;
        Target_ID = engine::Random::range(0, static_cast<int>(fm->Units.size()));
    }
    if (!unit) return;  // nobody to take this time; the timer fills again
    // Held apart from Target_ID, so the later steps of the tongue keep to this unit whatever index
    // is drawn afterwards.
    m_target = unit;
    engine::Vec3 aim = sprite_position(*unit);
    aim.y -= AIM_LOWER;
    aim.z = AIM_DEPTH;
    Attack_direction = aim - transform().position();
    // atan2 gives radians, turned into degrees here: a unit straight above gives 90 before
    // ANGLE_FACTOR is applied.
    arrow_direction = std::atan2(Attack_direction.y, Attack_direction.x) * 180.0f / std::numbers::pi_v<float> * ANGLE_FACTOR;
    if (Tongue) Tongue->transform().set_local_rotation(BASE_ANGLE - arrow_direction - ANGLE_OFFSET);
    GO_Tongue();
}

void Dungeon_Boss::GO_Tongue() {
    if (SoundManager::me) SoundManager::me->Tongue_Skill();
    if (!Tongue || !m_target) return;
    Tongue->set_active(true);
    // Measured from the tongue, not from the boss, and in the plane only: a gap of 3 across and 4
    // up gives a distance of 5, which TONGUE_LENGTH_FACTOR turns into a scale.
    const engine::Vec3 d = sprite_position(*m_target) - Tongue->transform().position();
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    world()
        .tweens()
        .scale_axis(Tongue->transform(), 0, distance * TONGUE_LENGTH_FACTOR, Go_speed)
        .ease(Go_Ease)
        .on_complete([this] { Comeback_Tongue(); });
}

void Dungeon_Boss::Comeback_Tongue() {
    // stop_tongue clears m_target, so a pull that is called for after the boss has fallen ends
    // here.
    if (!Tongue || !m_target) return;
    auto& tweens = world().tweens();
    // The unit travels to the tongue's root while the tongue shrinks with the same timing and
    // easing, so the two look joined. Each tween cleans up its own side: END hides the unit,
    // Hide_Tongue the tongue.
    tweens.move(m_target->transform(), Tongue->transform().position(), Back_speed).ease(Back_Ease).on_complete([this] {
        END();
    });
    tweens.scale_axis(Tongue->transform(), 0, TONGUE_REST_LENGTH, Back_speed).ease(Back_Ease).on_complete([this] {
        Hide_Tongue();
    });
}

void Dungeon_Boss::Hide_Tongue() { engine::set_shown(Tongue, false); }

void Dungeon_Boss::END() {
    // A taken unit is only hidden; it goes through neither Die nor Remove, so its hit points and
    // state are left as they were.
    if (m_target) m_target->game_object().set_active(false);
    m_target = nullptr;
}

// A fallen boss takes nobody: the tongue stops where it is and lets its unit go.
void Dungeon_Boss::stop_tongue() {
    auto& tweens = world().tweens();
    // Both tweens are killed before m_target is cleared, since that pointer is how the unit's pull
    // is found.
    if (Tongue) tweens.kill(&Tongue->transform());
    if (m_target) tweens.kill(&m_target->transform());
    m_target = nullptr;
    Hide_Tongue();
}

// ---- the Diablo boss's parts and their skills --------------------------------------------------

void Dungeon_Boss::Reset_Parts(float timer_start) {
    // Puts every part back to whole with its timer at timer_start: against a Skill_Time of 10, a
    // start of 4 leaves 6 to run once the part breaks. Skill times set earlier, in the scene for
    // instance, are replaced by the default.
    Parts_Broken_ING.assign(PART_COUNT, false);
    Skill_Time_Check.assign(PART_COUNT, timer_start);
    Skill_Time.assign(PART_COUNT, DEFAULT_SKILL_TIME);
    for (engine::GameObject* part : Parts) engine::set_shown(part, true);
    Parts_LV = PART_COUNT;
}

void Dungeon_Boss::Diablor_Skill(int ID) {
    const std::size_t n = std::min(Parts_Broken_ING.size(), Skill_Time_Check.size());
    // Holds the other broken parts back so that skills do not pile up. With a stagger of 2, a
    // timer at 7 drops to 5, and one near its start may go below zero. A later part due on this
    // same step is pushed back before fixed_update tests it.
    for (std::size_t a = 0; a < n; ++a)
        if (static_cast<int>(a) != ID && Parts_Broken_ING[a]) Skill_Time_Check[a] -= SKILL_STAGGER;
    switch (ID) {
        case WAVE_PART: MAKE_WAVE(); break;
        case EMP_PART: MAKE_EMP(); break;
        case WALL_PART: MAKE_WALL(); break;
        default: break;  // a part without a skill
    }
}

void Dungeon_Boss::MAKE_WAVE() {
    Fight_Master* fm = Fight_Master::me;
    if (fm) fm->CameraShake();
    const Now_Data* nd = Now_Data::me;
    const Monster_DB* db = Monster_DB::me;
    Enemy* e = body();
    // The theme picks the group and the group's list picks the monster, so both indexes are
    // checked before use. The camera has already shaken by then, even when no wave follows.
    if (!nd || !db || !e || nd->NOW_Theme < 0 || static_cast<std::size_t>(nd->NOW_Theme) >= db->Monster_Groups.size()) return;
    const auto& kinds = db->Monster_Groups[static_cast<std::size_t>(nd->NOW_Theme)].Monster_ID;
    if (kinds.empty()) return;
    const int id = kinds[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(kinds.size())))];
    if (id < 0 || static_cast<std::size_t>(id) >= db->monster_DB.size()) return;
    const Monster_Data& kind = db->monster_DB[static_cast<std::size_t>(id)];
    // The size of the wave comes from the drawn monster's own record; at zero nothing is spawned,
    // and the spacing below avoids dividing by it.
    const int n = kind.Group_Avarage;
    const float origin_x = fm && fm->Normal_Enemy_Spawn ? fm->Normal_Enemy_Spawn->position().x : 0.0f;
    const float spacing = n > 0 ? WAVE_FIXED_HEIGHT / static_cast<float>(n) : 0.0f;
    for (int i = 0; i < n; ++i) {
        engine::Vec3 at{origin_x, 0, WAVE_DEPTH};
        if (kind.Random_Position) {
            at.x += engine::Random::range(WAVE_OFFSET_X_MIN, WAVE_OFFSET_X_MAX);
            at.y = engine::Random::range(WAVE_Y_MIN, WAVE_Y_MAX);
        } else {
            // An even column from the top down: with 4 monsters each stands a quarter of
            // WAVE_FIXED_HEIGHT below the one before, so the last is three quarters below the
            // first.
            at.y = WAVE_BASE_HEIGHT - static_cast<float>(i) * spacing - WAVE_FIXED_OFFSET;
        }
        // Spawned at the boss's own level, so a wave grows with the boss.
        OBJ_Pool::Make_Enemy(id, at, false, e->CH_LV);
    }
}

void Dungeon_Boss::MAKE_EMP() {
    engine::show_again(Emp_EF);
    if (Fight_Master* fm = Fight_Master::me) {
        fm->CameraShake();
        fm->Flash();
        fm->Misile_Clear();
    }
}

void Dungeon_Boss::MAKE_WALL() {
    Fight_Master* fm = Fight_Master::me;
    if (fm) fm->CameraShake();
    if (S_animator) S_animator->Attack_One_Action();
    Enemy* e = body();
    if (!e) return;
    // Without a spawn point the wall is placed around the world's origin; the random offset shifts
    // it sideways only.
    const engine::Vec3 spawn = fm && fm->Wall_Spawn ? fm->Wall_Spawn->position() : engine::Vec3{};
    const float x = spawn.x + static_cast<float>(engine::Random::range(WALL_OFFSET_MIN, WALL_OFFSET_MAX));
    OBJ_Pool::Make_Enemy(WALL_MONSTER_ID, {x, spawn.y, WALL_DEPTH}, false, e->CH_LV);
}

void Dungeon_Boss::Parts_LV_Check() {
    Enemy* e = body();
    if (!e || Parts_LV <= 0) return;
    // Compares shares of health by multiplying across, so no division rounds the threshold. With 3
    // parts left, a divisor of 4 and a maximum of 1000, a part breaks at 750 or less. One call
    // breaks at most one part, so a hit that passes two thresholds needs a second call for the
    // other.
    if (e->HP * PART_DIVISOR <= e->Basic_Data.HP * Parts_LV) Broken_Parts();
}

void Dungeon_Boss::Broken_Parts() {
    // Lowered before anything else, so the next threshold is already in force and the log line
    // below can tell the last part by a count of zero.
    --Parts_LV;
    // Drawn among the whole parts only, so the draw ends even if the count and the flags disagree.
    std::vector<std::size_t> whole;
    for (std::size_t i = 0; i < Parts_Broken_ING.size(); ++i)
        if (!Parts_Broken_ING[i]) whole.push_back(i);
    if (whole.empty()) return;
    const std::size_t index = whole[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(whole.size())))];
    // This flag is what starts the part's timer in fixed_update; hiding the part is only its look.
    // The flags may outnumber the part objects, hence the check that follows.
    Parts_Broken_ING[index] = true;
    if (index < Parts.size()) engine::set_shown(Parts[index], false);
    engine::Log::info(Parts_LV > 0 ? std::to_string(index) + PART_BROKEN_LOG : std::to_string(index) + " " + LAST_PART_LOG);
}

// ---- death --------------------------------------------------------------------------------------

void Dungeon_Boss::Kill_CHECK() {
    Enemy* e = body();
    Fight_Master* fm = Fight_Master::me;
    Now_Data* nd = Now_Data::me;
    if (!e || !fm) return;
    // Comes before the payout and the early return below, so no fallen boss, even one of a group,
    // goes on pulling a unit.
    stop_tongue();
    Enemy::Count_Boss_Kill();

    if (SoundManager::me) SoundManager::me->BOSS_Die();
    if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(OBJ_Pool::me->BIG_DeadSpill, OBJ_Pool::BIG_DeadSpill_Number, e->transform().position());
    // The two gold bonuses are added together before the kill's gold is worked out. Without
    // Now_Data nothing is dropped, but the saved gold is still paid.
    if (nd)
        e->Drop_GOLD(Enemy::Kill_Gold(Enemy::DUNGEON_BOSS_ID, true, nd->GOLD_BONUS_PER_BOSS + nd->GOLD_BONUS_PER_ALL),
                     GOLD_ICON_COUNT);
    Enemy::Pay_Saved_Gold();

    // The B bosses come as a group: the fight goes on while one of them still stands. Only the
    // fellow bosses count (a special fight also has its groups on the field), and only they
    // carry a boss behaviour to speed up.
    if (boss_type == Stage_Type::Dungeon_B) {
        std::vector<Dungeon_Boss*> left;
        for (Enemy* other : fm->Live_Enemies)
            if (other != e && other->PS == PS_ALIVE && other->boss_data &&
                other->boss_data->boss_type == Stage_Type::Dungeon_B)
                left.push_back(other->boss_data);
        if (!left.empty()) {
            // This boss has been counted and paid above; only the settling waits for the last of
            // the group.
            for (Dungeon_Boss* b : left) b->KnockBack();
            return;
        }
    }
    if (e->DUNGEON_BOSS_FIELD) {
        // Cleared before settling, so the mark does not stay on this enemy for a later death.
        e->DUNGEON_BOSS_FIELD = false;
        settle_field_boss();
    } else {
        settle_dungeon();
    }
}

void Dungeon_Boss::settle_field_boss() {
    // Relies on Kill_CHECK having found a director; it is not tested again here. The same holds
    // for settle_dungeon.
    Fight_Master& fm = *Fight_Master::me;
    // The stage type and running state are set back before Next_LV_START is called, so the next
    // level does not begin under the boss's stage type.
    fm.stage_type = Stage_Type::Normal;
    fm.GS = GS_RUNNING;
    engine::set_shown(fm.Givup_BTN, false);
    fm.Misile_Clear();
    if (UI_Master::me && UI_Master::me->MainIcon_Set)
        world().tweens().move_axis(UI_Master::me->MainIcon_Set->transform(), 1, Fight_Master::ICONS_IN_Y,
                                   Fight_Master::ICONS_SLIDE_TIME, true);
    if (SoundManager::me) SoundManager::me->BGM_Play(SoundManager::BGM_NORMAL);
    // The level is won either way; the tutorial only shows the newly opened time attack on top.
    fm.Next_LV_START();
    // Read after Next_LV_START, so the test sees the best level as that call leaves it.
    if (Now_Data::me && Now_Data::me->BEST_LV == TIME_ATK_TUTO_LV && Tutorial_Manager::me)
        Tutorial_Manager::me->Set_TIME_ATK_Tuto();
}

void Dungeon_Boss::settle_dungeon() {
    Fight_Master& fm = *Fight_Master::me;
    // A run that has already ended (its time ran out on this step) keeps its result.
    if (fm.GS != GS_RUNNING) return;
    UI_Master* hub = UI_Master::me;
    Now_Data* nd = Now_Data::me;
    switch (boss_type) {
        case Stage_Type::Dungeon_D:
            if (hub && hub->box_Open_Panel && nd) hub->box_Open_Panel->Setting_DIABLO_REWARD(nd->LV / LV_BASE);
            if (hub) hub->Good_MSG(ui::Localization::get(DIABLO_CLEAR_KEY));
            if (nd) {
                // Each win multiplies the stored lap time again and saves it at once: with a
                // factor of 0.9, 100 becomes 90 and then 81.
                nd->DIABLO_LAPTIME *= LAP_FACTOR;
                Security::SetFloat(SaveKeys::DIABLO_LAPTIME, nd->DIABLO_LAPTIME);
            }
            [[fallthrough]];  // the Diablo run ends as won too, so its clock stops and the chapter moves on
        case Stage_Type::Dungeon_A:
        case Stage_Type::Dungeon_B:
            engine::Log::info(DUNGEON_CLEAR_LOG);
            // With no popup to take the result, the run is stopped here, which also keeps
            // fixed_update from casting more skills.
            if (hub && hub->Dungeon_Clear_Popup)
                hub->Dungeon_Clear_Popup->Setting(true);
            else
                fm.GS = GS_STOPPED;
            break;
        default: break;
    }
}

void Dungeon_Boss::KnockBack() {
    if (Fight_Master* fm = Fight_Master::me)
        fm->show_stage_label(Fight_Master::SPECIAL_B_LABEL_KEY, static_cast<int>(fm->Live_Enemies.size()));
    // Added on each call, so it builds up: in a group of three, the last boss standing has been
    // given the step twice.
    if (Enemy* e = body()) e->Changed_Speed += KNOCKBACK_SPEED_STEP;
}

engine::Routine Dungeon_Boss::Stop() {
    co_await engine::wait_seconds(STOP_WAIT);
    // The body is looked up after the wait, not before it, so the velocity is cleared on whatever
    // enemy the boss has by then.
    if (Enemy* e = body(); e && e->rigidbody2D) e->rigidbody2D->velocity = {0, 0, 0};
}
