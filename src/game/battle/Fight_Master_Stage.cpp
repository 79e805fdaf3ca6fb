// The stage flow of the director: entering the normal stage, starting, winning, failing and
// closing a level, and the restart after a loss.
#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Monster_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "quenza/PlayerDataModel.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

using engine::BigInteger;
using engine::set_shown;
using engine::show_again;
namespace levels = Stage_Levels;

namespace {
engine::Vec3 at_point(const engine::Transform* t) { return t ? t->position() : engine::Vec3{}; }

void store_level(const Now_Data& nd) { Security::SetInt(SaveKeys::LV, nd.LV); }

// Non-negative remainder: a stage before the offset still picks a backdrop that exists.
int wrap(int value, int count) { return count > 0 ? ((value % count) + count) % count : 0; }
}  // namespace

void Fight_Master::show_stage_label(const char* key, int value) { show_stage_label(key, std::to_string(value)); }

void Fight_Master::show_stage_label(const char* key, const std::string& value) {
    m_stage_label_key = key;
    m_stage_label_value = value;
    m_stage_label_text = ui::Localization::format(ui::Localization::get(key), {value});
    if (UI_Master::me && UI_Master::me->Stage_label) UI_Master::me->Stage_label->text = m_stage_label_text;
}

void Fight_Master::Stage_Label_LANG_CHANGE() {
    ui::Label* label = UI_Master::me ? UI_Master::me->Stage_label : nullptr;
    if (!label || !m_stage_label_key || label->text != m_stage_label_text) return;
    show_stage_label(m_stage_label_key, m_stage_label_value);
}

void Fight_Master::slide_icons(float y) {
    if (UI_Master::me && UI_Master::me->MainIcon_Set)
        world().tweens().move_axis(UI_Master::me->MainIcon_Set->transform(), 1, y, ICONS_SLIDE_TIME, true);
}

void Fight_Master::Keep_Until_Next_Level(Enemy& fallen) {
    if (std::find(m_fallen.begin(), m_fallen.end(), &fallen) == m_fallen.end()) m_fallen.push_back(&fallen);
}

// Every enemy still on the field leaves it: the live ones and the portal or boss that fell.
void Fight_Master::clear_field() {
    const std::vector<Enemy*> live = std::move(Live_Enemies);
    Live_Enemies.clear();
    for (Enemy* e : live) e->Remove();
    // A fallen one the pool has handed out again since is someone else now.
    for (Enemy* e : m_fallen)
        if (e->PS == PS_DEAD) e->Remove();
    m_fallen.clear();
}

// ---- entering the stage and starting a level -----------------------------------------------------

void Fight_Master::run_normal_stage() {
    // Left still, the enemies, the skill cool-downs, the fairies and the boss timers would stand
    // for the whole next run, and nothing would ever be killed again.
    GS = GS_RUNNING;
    Game_Speed = UI_Master::PLAYING_GAME_SPEED;
}

void Fight_Master::PLAY_TO_NORMAL_STAGE_Setting() {
    // A fifth-mode run that its popup has just started must keep going.
    if (stage_type == Stage_Type::Dungeon_E && GS == GS_RUNNING) return;
    Stage_Close();
    const auto normal = static_cast<std::size_t>(Stage_Type::Normal);
    if (normal < stage_Background.size()) set_shown(stage_Background[normal], true);
    set_shown(Skill_Icons, true);
    All_setting();
    Now_Data* nd = Now_Data::me;
    if (nd && nd->LV > SUB_QUEST_LV && UI_Master::me) {
        const auto& rows = UI_Master::me->sub_quest_ui;
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(nd->sub_quest_count, 0)), rows.size());
        for (std::size_t i = 0; i < n; ++i)
            if (rows[i]) rows[i]->game_object().set_active(true);
    }
    stage_type = Stage_Type::Normal;
    run_normal_stage();
    // Hidden before the level starts: a special boss's set-up shows it again.
    set_shown(Givup_BTN, false);
    Wave_Start(false);
    slide_icons(ICONS_IN_Y);
    if (SoundManager::me) SoundManager::me->BGM_Play(SoundManager::BGM_NORMAL);
    if (nd && nd->LV == HINT_LV) start_routine(F_Tuto());
}

void Fight_Master::Wave_Start(bool Theme_check) {
    Now_Data* nd = Now_Data::me;
    if (!nd) return;
    const int index = levels::Stage_Index(nd->LV);
    const bool in_table = index >= 0 && index < levels::Stage_Count();
    bool change = true;
    if (in_table && nd->NOW_STAGE == index) {
        change = false;
    } else if (in_table) {
        nd->NOW_STAGE = index;
        // The theme follows the stage even when this start does not show the change, so a
        // restart on a new stage does not keep the old stage's monsters and boss.
        nd->NOW_Theme = levels::Theme_of_Stage(index);
        change = Theme_check;
    } else {
        nd->NOW_STAGE = index;
        nd->NOW_Theme = levels::Theme_of_Stage(index);
    }
    if (m_themechange) stop_routine(m_themechange);
    m_themechange = start_routine(Themechange(change));
    if (change && nd->Stage_Skip > 0) {
        if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::get(STAGE_SKIP_KEY));
        nd->LV += nd->Stage_Skip;
        store_level(*nd);
    }
}

engine::Routine Fight_Master::Themechange(bool Change) {
    if (Change) {
        show_again(Speed_FadeIN);
        co_await engine::wait_seconds(THEME_FADE_WAIT);
    }
    REAL_START(Change);
    co_await engine::wait_seconds(THEME_SETTLE_WAIT);
    co_await engine::wait_seconds(THEME_LAST_WAIT);
}

void Fight_Master::REAL_START(bool /*Change*/) {
    Now_Data* nd = Now_Data::me;
    if (!nd) return;
    const int LV = nd->LV;
    // The old level's enemies go first, so the new portal and boss are the only ones listed.
    clear_field();
    m_level_won = false;
    stage_type = Stage_Type::Normal;
    theme_number = LV % levels::SPECIAL_CYCLE;

    for (auto* bg : Normal_theme) set_shown(bg, false);
    BG_Number = wrap(nd->NOW_STAGE - STAGE_OFFSET, static_cast<int>(Normal_theme.size()));
    if (static_cast<std::size_t>(BG_Number) < Normal_theme.size()) set_shown(Normal_theme[BG_Number], true);
    for (std::size_t i = 0; i < stage_Background.size(); ++i)
        set_shown(stage_Background[i], i == static_cast<std::size_t>(Stage_Type::Normal));

    if (SoundManager::me) SoundManager::me->Congretu();
    Mop_delay = LEVEL_MOP_DELAY;
    Mop_delay_Check = LEVEL_MOP_DELAY_CHECK;
    Mop_delay_ADD = LEVEL_MOP_DELAY_ADD;
    BOSS_FIGHT = SPECIAL_BOSS_A = SPECIAL_BOSS_B = SPECIAL_BOSS_D = false;
    set_shown(BOSS_BTN, false);
    WaveCount = 0;

    const bool boss_level = levels::Is_Boss_Level(LV);
    // A failed boss holds on its own level only. A loss while the level after a beaten boss fades
    // in still counts the fight as lost, and on a level without a boss no button would ever show
    // to bring it back: the level would replay for good.
    if (!boss_level) nd->BOSS_Failed = false;
    const levels::Special special = boss_level && !nd->BOSS_Failed ? levels::Special_Boss(LV) : levels::Special::None;
    // A special boss fights alone: its level gets no wave portal.
    if (special == levels::Special::None) OBJ_Pool::Make_Portal(PORTAL_MONSTER_ID, at_point(Portal_Spawn), true, LV);
    show_stage_label(STAGE_LABEL_KEY, levels::Shown_Level(LV));

    if (boss_level) {
        if (nd->BOSS_Failed) {
            set_shown(BOSS_BTN, true);
        } else {
            BOSS_FIGHT = true;
            SPECIAL_BOSS_A = special == levels::Special::A;
            SPECIAL_BOSS_B = special == levels::Special::B;
            SPECIAL_BOSS_D = special == levels::Special::D;
            if (special == levels::Special::None) {
                Target_Mop_count = BOSS_MOP_COUNT;
                show_stage_label(BOSS_LABEL_KEY, levels::Shown_Level(LV));
                const Monster_DB* db = Monster_DB::me;
                if (db && nd->NOW_Theme >= 0 && static_cast<std::size_t>(nd->NOW_Theme) < db->Monster_Groups.size())
                    OBJ_Pool::Make_Enemy(db->Monster_Groups[nd->NOW_Theme].Boss_ID, at_point(Portal_Spawn), true, LV);
            } else {
                start_special_boss();
            }
        }
    }

    GS = GS_RUNNING;
    if (Tutorial_Manager* tuto = Tutorial_Manager::me;
        tuto && tuto->game_object().active_in_hierarchy() && tuto->Dungeon_LOCK &&
        tuto->Dungeon_LOCK->active_in_hierarchy() && LV >= DUNGEON_UNLOCK_LV)
        tuto->Set_Dungeon_Tuto();
    if (UI_Master::me && UI_Master::me->Stage_label) show_again(&UI_Master::me->Stage_label->game_object());
}

void Fight_Master::start_special_boss() {
    Now_Data& nd = *Now_Data::me;
    const int LV = nd.LV;
    for (std::size_t i = 0; i < stage_Background.size(); ++i)
        set_shown(stage_Background[i], i == static_cast<std::size_t>(Stage_Type::Dungeon_A));
    set_shown(Givup_BTN, true);
    set_shown(BOSS_BTN, false);
    OBJ_Pool* pool = OBJ_Pool::me;
    if (!pool) return;

    if (SPECIAL_BOSS_A) {
        stage_type = Stage_Type::Dungeon_A;
        GameOver_time_check = SPECIAL_A_TIME_LIMIT;
        if (pool->Dungeon_Boss_A.empty() || !pool->Dungeon_Boss_A.front()) return;
        set_kidnap_rhythm(hand_out_boss(*pool->Dungeon_Boss_A.front(), at_point(Portal_Spawn), LV, true));
    } else if (SPECIAL_BOSS_B) {
        stage_type = Stage_Type::Dungeon_B;
        for (std::size_t i = 0; i < pool->Dungeon_Boss_B.size(); ++i)
            if (Enemy* boss = pool->Dungeon_Boss_B[i]) set_up_boss_B(hand_out_boss(*boss, boss_B_position(i), LV, true));
        show_stage_label(SPECIAL_B_LABEL_KEY, static_cast<int>(Live_Enemies.size()));
    } else if (SPECIAL_BOSS_D) {
        if (SoundManager::me) SoundManager::me->BGM_Play(SoundManager::BGM_DUNGEON_D);
        stage_type = Stage_Type::Dungeon_D;
        GameOver_time_check = SPECIAL_D_TIME_LIMIT;
        if (!pool->Dungeon_Boss_D) return;
        Enemy& boss = hand_out_boss(*pool->Dungeon_Boss_D, at_point(Portal_Spawn), LV, true);
        scale_boss_D(boss);
    }
}

// ---- winning, failing and closing --------------------------------------------------------------

void Fight_Master::Next_LV_START() {
    Now_Data* nd = Now_Data::me;
    if (!nd) return;
    // While the next level fades in, the old level's portal is still on the field: killing it
    // must not win a second level.
    if (m_level_won) return;
    m_level_won = true;
    if (nd->BOSS_Failed) {
        if (UI_Master::me) UI_Master::me->Good_MSG(ui::Localization::get(BOSS_AGAIN_KEY));
        show_again(BOSS_BTN);
    } else {
        ++nd->LV;
        store_level(*nd);
        Security::SetFloat(SaveKeys::DIABLO_LAPTIME, nd->DIABLO_LAPTIME);
        if (nd->LV > nd->BEST_LV) {
            nd->BEST_LV = nd->LV;
            Security::SetInt(SaveKeys::BEST_LV, nd->BEST_LV);
            nd->Check_Possible(Quest_Goal_Type::BEST_LV);
        }
        for (const Milestone& m : MILESTONES)
            if (levels::Shown_Level(nd->LV) == m.shown_level) SAVE_POPUP_ID = m.popup;
    }
    Wave_Start(true);
    quenza::PlayerDataModel::GetInstance().SaveData();
}

void Fight_Master::Boss_Again() {
    if (Now_Data::me) Now_Data::me->BOSS_Failed = false;
    const std::vector<Enemy*> live = std::move(Live_Enemies);
    Live_Enemies.clear();
    for (Enemy* e : live) {
        if (OBJ_Pool::me) OBJ_Pool::Make_OBJ(OBJ_Pool::me->DeadSpill, OBJ_Pool::DeadSpill_Number, e->transform().position());
        e->Remove();
    }
    Misile_Clear();
    Wave_Start(false);
}

void Fight_Master::Stage_Fail() {
    if (GS == GS_STOPPED) return;
    GS = GS_STOPPED;
    Misile_Clear();
    All_KILL();
    slide_icons(ICONS_OUT_Y);
    if (BOSS_FIGHT) {
        BOSS_FIGHT = false;
        if (Now_Data::me) Now_Data::me->BOSS_Failed = true;
    }
    world().set_time_scale(DEFEAT_TIME_SCALE);
    start_routine(NEW_START());
}

void Fight_Master::Fight_Failed() {
    if (!BOSS_FIGHT) return;
    BOSS_FIGHT = false;
    if (Now_Data::me) Now_Data::me->BOSS_Failed = true;
}

void Fight_Master::All_KILL() {
    CameraShake();
    if (SoundManager::me) SoundManager::me->GameOver();
    OBJ_Pool* pool = OBJ_Pool::me;
    if (Player) {
        Player->game_object().set_active(false);
        if (pool) OBJ_Pool::Make_OBJ(pool->Player_DeadSpill, OBJ_Pool::Player_DeadSpill_Number, Player->transform().position());
    }
    for (Character* unit : Units) {
        if (!unit || !unit->game_object().active_in_hierarchy()) continue;
        const engine::Vec3 at = unit->transform().position();
        if (pool) {
            OBJ_Pool::Make_OBJ(pool->Player_DeadSpill, OBJ_Pool::Player_DeadSpill_Number, at);
            OBJ_Pool::Make_OBJ(pool->effect_boom, OBJ_Pool::effect_boom_Number, at);
        }
        unit->game_object().set_active(false);
    }
}

void Fight_Master::Stage_Close() {
    GS = GS_STOPPED;
    ++m_field_generation;
    if (Player && Player->S_animator) Player->S_animator->Stop();
    // A theme change still waiting on its fade must not start a level in whatever comes next.
    if (m_themechange) stop_routine(m_themechange);
    m_themechange = {};
    m_level_won = false;
    clear_field();
    for (auto* bg : stage_Background) set_shown(bg, false);
    if (OBJ_Pool* pool = OBJ_Pool::me)
        for (auto* effects : {&pool->DeadSpill, &pool->Player_DeadSpill, &pool->BIG_DeadSpill})
            for (auto* e : *effects) set_shown(e, false);
    Misile_Clear();
}

void Fight_Master::Misile_Clear() {
    OBJ_Pool* pool = OBJ_Pool::me;
    if (!pool) return;
    // Missiles still flying leave the field with it: none carries on into whatever comes next.
    for (auto* missiles :
         {&pool->Fireball_misile, &pool->Big_misile_misile, &pool->Small_misile_misile, &pool->Fire_misile_misile})
        for (Misile* m : *missiles)
            if (m) {
                m->Clear();
                m->Exit();
            }
}

void Fight_Master::Giveup() {
    if (SPECIAL_BOSS_A || SPECIAL_BOSS_B || SPECIAL_BOSS_D) {
        if (UI_Master::me && UI_Master::me->Dungeon_Clear_Popup) UI_Master::me->Dungeon_Clear_Popup->Setting(false);
        return;
    }
    Stage_Fail();
}

void Fight_Master::Shake_END() {
    if (UI_Master::me && UI_Master::me->GameOver_txt)
        UI_Master::me->GameOver_txt->transform().set_local_position(GAMEOVER_TEXT_POSITION);
}

engine::Routine Fight_Master::NEW_START() {
    UI_Master* ui = UI_Master::me;
    Stage_Close();
    if (ui) set_shown(ui->GameOver_FADE, true);
    const auto normal = static_cast<std::size_t>(Stage_Type::Normal);
    if (normal < stage_Background.size()) set_shown(stage_Background[normal], true);
    if (ui && ui->GameOver_txt)
        world()
            .tweens()
            .shake_position(ui->GameOver_txt->transform(), GAMEOVER_SHAKE_TIME,
                            {GAMEOVER_SHAKE_STRENGTH, GAMEOVER_SHAKE_STRENGTH, 0}, GAMEOVER_SHAKE_VIBRATO,
                            GAMEOVER_SHAKE_RANDOMNESS, false, true)
            .on_complete([this] { Shake_END(); });
    co_await engine::wait_unscaled_seconds(RESTART_FIRST_WAIT);

    All_setting();
    if (ui) {
        set_shown(ui->GameOver_FADE, false);
        set_shown(ui->FadeIN, false);
    }
    Wave_Start(false);
    co_await engine::wait_unscaled_seconds(RESTART_SECOND_WAIT);

    if (Now_Data* nd = Now_Data::me) world().set_time_scale(nd->Changed_GameSpeed + nd->IAP_GameSpeed);
    slide_icons(ICONS_IN_Y);
    if (Now_Data::me && Now_Data::me->BOSS_Failed) set_shown(BOSS_BTN, true);
    co_await engine::wait_unscaled_seconds(RESTART_LAST_WAIT);

    if (OBJ_Pool::me)
        for (auto* e : OBJ_Pool::me->Player_DeadSpill) set_shown(e, false);
    GS = GS_RUNNING;
}
