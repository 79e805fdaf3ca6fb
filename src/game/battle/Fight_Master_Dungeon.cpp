// The five dungeon modes: the dungeon popup's play button starts the chosen row's mode, each
// set-up closes the normal stage, shows its backdrop and brings its boss or monsters from the
// pool at the row's level. The runs end through the dungeon result popup.
#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/battle/Character.h"
#include "game/battle/Dungeon_Boss.h"
#include "game/battle/Enemy.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Sprite_Animator.h"
#include "game/data/Constants.h"
#include "game/data/Dungeon_DB.h"
#include "game/data/Now_Data.h"
#include "game/data/Time_Checker.h"
#include "game/rewards/BoxFairy.h"
#include "game/rewards/Dungeon_Clear_Popup.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Slider.h"

using engine::set_shown;

namespace {
// A missing spawn point gives the world origin, so a set-up still places its boss instead of
// failing.
engine::Vec3 at_point(const engine::Transform* t) { return t ? t->position() : engine::Vec3{}; }

// Null means there is no player data, no table, or an index outside it, so callers must check
// before reading. The pointer looks into the table itself, not at a copy.
const Dungeon_Data* selected_row() {
    const Now_Data* nd = Now_Data::me;
    const Dungeon_DB* db = Dungeon_DB::me;
    if (!nd || !db || nd->NOW_Selected_Dungeon < 0 ||
        static_cast<std::size_t>(nd->NOW_Selected_Dungeon) >= db->dungeon_DB.size())
        return nullptr;
    return &db->dungeon_DB[static_cast<std::size_t>(nd->NOW_Selected_Dungeon)];
}

// The upper bound is exclusive: accepted types lie 0 to DUNGEON_MODES - 1 above the first, the
// same offset that PLAY_TO_Dungeon_Setting switches on.
bool is_mode(int type) {
    return type >= Dungeon_DB::FIRST_DUNGEON_TYPE && type < Dungeon_DB::FIRST_DUNGEON_TYPE + Dungeon_DB::DUNGEON_MODES;
}

void hide_units(const std::vector<Character*>& units) {
    for (Character* unit : units)
        if (unit) unit->game_object().set_active(false);
}
}  // namespace

// ---- shared with the special fights of the normal stage -------------------------------------

Enemy& Fight_Master::hand_out_boss(Enemy& e, engine::Vec3 at, int LV, bool field) {
    // Switching the pooled object off, moving it and switching it on again gives it a new
    // activation at the new place, even if it was still active from an earlier run. The callers
    // adjust health, speed and parts only after this returns, on top of what the birth has set.
    e.PS = PS_FRESH_ENEMY;
    e.game_object().set_active(false);
    e.transform().set_position(at);
    e.game_object().set_active(true);
    e.Birth_Dungeon_A_Boss(LV);
    // True for the special bosses of the normal stage, false for a dungeon run.
    e.DUNGEON_BOSS_FIELD = field;
    return e;
}

// More units unlocked, shorter kidnap interval.
void Fight_Master::set_kidnap_rhythm(Enemy& boss) const {
    if (!boss.boss_data || !Now_Data::me) return;
    const auto& levels = Now_Data::me->Now_Unit_LV;
    const int unlocked = static_cast<int>(
        std::count_if(levels.begin(), levels.end(), [](int lv) { return lv != Now_Data::LOCKED_LEVEL; }));
    boss.boss_data->shot_time_check = SHOT_TIME_START;
    // The divisor grows by the same step for each unlocked unit, so every further unit shortens
    // the interval by less than the one before. With none unlocked only KIDNAP_BASE divides.
    boss.boss_data->Kidnap_Time = KIDNAP_TIME / (KIDNAP_BASE + KIDNAP_STEP * static_cast<float>(unlocked));
}

void Fight_Master::set_up_boss_B(Enemy& boss) {
    // Multiplying before dividing keeps the precision of whole numbers: at 50 parts of 100, a
    // health of 7 gives 350 / 100 = 3, while dividing first would give 0.
    boss.Basic_Data.HP = boss.Basic_Data.HP * BOSS_B_HP_PERCENT / PERCENT_BASE;
    // Copied after the scaling, so the boss starts at its full, scaled health.
    boss.HP = boss.Basic_Data.HP;
    boss.Changed_Speed = BOSS_B_SPEED;
    if (boss.HP_bar) set_shown(&boss.HP_bar->game_object(), false);
    if (boss.HP_text) set_shown(&boss.HP_text->game_object(), false);
}

// Base and current health are scaled separately, each from its own value and by its own
// percentage, so unlike boss B the current health is not simply a copy of the base.
void Fight_Master::scale_boss_D(Enemy& boss) const {
    boss.Basic_Data.HP = boss.Basic_Data.HP * BOSS_D_BASE_HP_PERCENT / PERCENT_BASE;
    boss.HP = boss.HP * BOSS_D_HP_PERCENT / PERCENT_BASE;
    // Hurt before the fight, by the Diablo artifacts' chance.
    const Now_Data* nd = Now_Data::me;
    // A draw equal to the chance does not hurt. The cut applies to the health already scaled above
    // and leaves the base alone.
    if (nd && nd->Diablo_Hurt_PER > static_cast<float>(engine::Random::range(HURT_ROLL_MIN, HURT_ROLL_MAX)))
        boss.HP = boss.HP * BOSS_D_HURT_PERCENT / PERCENT_BASE;
}

// ---- the dungeon start -------------------------------------------------------------------------

int Fight_Master::Dungeon_Row_LV(bool mode_D) const {
    // Each chapter after the first lifts a row by the last row's stage number. With N = 20, L = 50
    // and two chapters past the first, the level is 20 + 50 * 2 = 120. Mode D adds its chapter
    // bonus to L before multiplying; its first-chapter addition counts in that chapter only.
    const Now_Data* nd = Now_Data::me;
    const Dungeon_DB* db = Dungeon_DB::me;
    const Dungeon_Data* row = selected_row();
    if (!nd || !db || !row || db->dungeon_DB.empty()) return 0;
    const int N = row->StageNumber_for_HP;
    const int K = nd->NOW_DUNGEON_CHAPTER - Dungeon_DB::FIRST_CHAPTER;
    if (K <= 0) return mode_D ? N + DUNGEON_D_FIRST_CHAPTER_ADD : N;
    // The last row sets the step, so the table's order matters: with the highest stage at the end,
    // a new chapter's rows start above the old chapter's.
    const int L = db->dungeon_DB.back().StageNumber_for_HP;
    return N + (mode_D ? L + DUNGEON_D_CHAPTER_BONUS : L) * K;
}

void Fight_Master::PLAY_TO_Dungeon_Setting() {
    const Now_Data* nd = Now_Data::me;
    if (!nd) return;
    // The hell stone dungeon is known by its index alone and needs no table row; it goes straight
    // to the fifth mode.
    const bool hell_stone = nd->NOW_Selected_Dungeon == Dungeon_DB::P_STONE_DUNGEON;
    const Dungeon_Data* row = selected_row();
    // Checked before anything moves: a bad choice must not leave the menus out with no run.
    if (!hell_stone && (!row || !is_mode(row->Dungeon_TYPE))) {
        if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(NO_DUNGEON_KEY));
        return;
    }
    slide_icons(ICONS_OUT_Y);
    set_shown(Givup_BTN, true);
    set_shown(BOSS_BTN, false);
    if (UI_Master* hub = UI_Master::me)
        for (Sub_Quest_UI* quest : hub->sub_quest_ui)
            if (quest) quest->game_object().set_active(false);
    // BoxFairy_Timers holds a fairy's timer while she is active, so hiding her also lets it count
    // again.
    for (BoxFairy* fairy : {BoxFairy_BOY, BoxFairy_BOY_Second, BoxFairy_MAN, BoxFairy_MAN_Second})
        if (fairy) fairy->game_object().set_active(false);
    if (SoundManager::me) SoundManager::me->BGM_Play(SoundManager::BGM_DUNGEON);
    if (hell_stone) {
        set_shown(Givup_BTN, false);
        PLAY_TO_Dungen_E_Setting();
        return;
    }
    // The check at the top guarantees a row here, as the hell stone choice has already returned.
    switch (row->Dungeon_TYPE - Dungeon_DB::FIRST_DUNGEON_TYPE) {
        case 0: PLAY_TO_Dungen_A_Setting(); break;
        case 1: PLAY_TO_Dungen_B_Setting(); break;
        case 2: PLAY_TO_Dungen_C_Setting(); break;
        case 3: PLAY_TO_Dungen_D_Setting(); break;
        case 4: PLAY_TO_Dungen_E_Setting(); break;
        default: break;
    }
}

// The steps every mode starts with. The special fights' flags go too: they would bring the
// normal stage's groups into the dungeon.
void Fight_Master::dungeon_start(Stage_Type type, Stage_Type backdrop) {
    // Stage_Close must come first: it hides every backdrop, including the one shown below, and
    // stops a waiting theme change, whose REAL_START would turn the stage type back to normal.
    Stage_Close();
    // Giveup also chooses between the result popup and Stage_Fail by these flags.
    SPECIAL_BOSS_A = SPECIAL_BOSS_B = SPECIAL_BOSS_D = false;
    const auto shown_bg = static_cast<std::size_t>(backdrop);
    if (shown_bg < stage_Background.size()) set_shown(stage_Background[shown_bg], true);
    stage_type = type;
}

void Fight_Master::PLAY_TO_Dungen_A_Setting() {
    dungeon_start(Stage_Type::Dungeon_A, Stage_Type::Dungeon_A);
    All_setting();
    // Count_Down_Fight takes this down each fixed step, in modes A and D only.
    GameOver_time_check = DUNGEON_A_TIME_LIMIT;
    OBJ_Pool* pool = OBJ_Pool::me;
    if (pool && !pool->Dungeon_Boss_A.empty() && pool->Dungeon_Boss_A.front()) {
        Enemy& boss = hand_out_boss(*pool->Dungeon_Boss_A.front(), at_point(Portal_Spawn), Dungeon_Row_LV(false), false);
        set_kidnap_rhythm(boss);
    }
    // Stage_Close left the state stopped, and the battle clocks stand until it is running again.
    GS = GS_RUNNING;
}

void Fight_Master::PLAY_TO_Dungen_B_Setting() {
    // This mode borrows the backdrop of mode A but keeps its own type, so no countdown runs.
    dungeon_start(Stage_Type::Dungeon_B, Stage_Type::Dungeon_A);
    All_setting();
    if (OBJ_Pool* pool = OBJ_Pool::me) {
        const int LV = Dungeon_Row_LV(false);
        for (std::size_t i = 0; i < pool->Dungeon_Boss_B.size(); ++i)
            if (Enemy* boss = pool->Dungeon_Boss_B[i])
                set_up_boss_B(hand_out_boss(*boss, boss_B_position(i), LV, false));
    }
    // Read after the loop, because Stage_Close emptied the list and only the bosses just brought
    // in should count.
    show_stage_label(SPECIAL_B_LABEL_KEY, static_cast<int>(Live_Enemies.size()));
    GS = GS_RUNNING;
}

void Fight_Master::PLAY_TO_Dungen_C_Setting() {
    dungeon_start(Stage_Type::Dungeon_C, Stage_Type::Dungeon_C);
    if (Dungeon_C_BG) Dungeon_C_BG->set_position(DUNGEON_C_BG_START);
    Dungeon_C_monster_Kill_Count = 0;
    // Kept in a member because scroll_dungeon_C brings the monsters later, one call at a time, at
    // this level.
    Dungeon_C_Monster_LV = Dungeon_Row_LV(false);
    // The cannon's body fights alone.
    hide_units(Units);
    // The counter starts at the full target, which is also the first number on the label.
    Dungeon_C_monster_Kill_Count = DUNGEON_C_KILL_TARGET;
    show_stage_label(DUNGEON_C_LABEL_KEY, Dungeon_C_monster_Kill_Count);
    GS = GS_RUNNING;
    // Stage_Close stopped the player's animation, so it has to be set moving again.
    if (Player && Player->S_animator) Player->S_animator->Move();
}

void Fight_Master::PLAY_TO_Dungen_D_Setting() {
    if (SoundManager::me) SoundManager::me->BGM_Play(SoundManager::BGM_DUNGEON_D);
    dungeon_start(Stage_Type::Dungeon_D, Stage_Type::Dungeon_D);
    All_setting();
    // Two clocks run in this mode: this limit counts down while DIABLO_LAPTIME counts up.
    GameOver_time_check = DUNGEON_D_TIME_LIMIT;
    if (OBJ_Pool* pool = OBJ_Pool::me; pool && pool->Dungeon_Boss_D) {
        Enemy& boss = hand_out_boss(*pool->Dungeon_Boss_D, at_point(Portal_Spawn), Dungeon_Row_LV(true), false);
        if (boss.boss_data) boss.boss_data->Reset_Parts(DUNGEON_D_PART_TIMER_START);
        // Must follow the hand-out, since it scales the health the boss holds at that point.
        scale_boss_D(boss);
    }
    GS = GS_RUNNING;
}

void Fight_Master::PLAY_TO_Dungen_E_Setting() {
    Dungeon_E_Time = DUNGEON_E_BASE_TIME;
    // The bonus stretches the base time in proportion: if base and divisor were both 100, a bonus
    // of 20 would turn 60 seconds into 72.
    if (const Now_Data* nd = Now_Data::me; nd && nd->Dungeon_E_Play_time > DUNGEON_E_BONUS_THRESHOLD)
        Dungeon_E_Time = Dungeon_E_Time * (DUNGEON_E_BONUS_BASE + nd->Dungeon_E_Play_time) / DUNGEON_E_BONUS_DIVISOR;
    // Dungeon_E_Time itself runs down, so the full length is kept apart.
    Dungeon_E_Time_Start = Dungeon_E_Time;
    Dungeon_E_Hell_stone_Count = 0;
    Dungeon_E_Hell_stone_BOX_Count = 0;
    dungeon_start(Stage_Type::Dungeon_E, Stage_Type::Dungeon_C);
    if (Dungeon_C_BG) Dungeon_C_BG->set_position(DUNGEON_E_BG_START);
    hide_units(Units);
    if (OBJ_Pool* pool = OBJ_Pool::me)
        for (Enemy* golem : pool->Dungeon_Boss_E) {
            if (!golem) continue;
            golem->PS = PS_FRESH_ENEMY;
            golem->game_object().set_active(false);
            golem->transform().set_position(
                {static_cast<float>(engine::Random::range(DUNGEON_E_X_MIN, DUNGEON_E_X_MAX)), DUNGEON_E_Y, DUNGEON_E_Z});
            if (golem->HP_bar) set_shown(&golem->HP_bar->game_object(), false);
            if (golem->HP_text) set_shown(&golem->HP_text->game_object(), false);
            golem->game_object().set_active(true);
            golem->Changed_Speed = DUNGEON_E_SPEED;
            golem->Birth_Dungeon_A_Boss(DUNGEON_E_LV);
            // Each golem draws its own health, set after the birth so that it replaces whatever
            // the level gave.
            golem->Basic_Data.HP = engine::BigInteger(engine::Random::range(DUNGEON_E_HP_MIN, DUNGEON_E_HP_MAX));
            golem->HP = golem->Basic_Data.HP;
            golem->DUNGEON_BOSS_FIELD = false;
        }
    // Dungeon_Timers overwrites this text with the bare time from the first running step.
    show_stage_label(DUNGEON_E_LABEL_KEY, Time_Checker::ShowTime_Label(Dungeon_E_Time));
    if (UI_Master::me && UI_Master::me->Dungeon_Clear_Popup) {
        // The state is still stopped from Stage_Close, and this method leaves the start of the run
        // to the popup.
        UI_Master::me->Dungeon_Clear_Popup->START_SETTING();
    } else {
        GS = GS_RUNNING;  // no popup to count the run in: it starts at once
    }
}
