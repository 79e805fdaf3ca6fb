// What the cannon's loop and counters call of its skills and boosters: the ends of the five timed
// skills and the two boosters, the boosters' strength by level, and the big shot. The skill
// starts, the boosters' popups and the bursts come with the skills' own work.
#include <cstddef>

#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/battle/Character.h"
#include "game/battle/Main_Player.h"
#include "game/battle/Misile.h"
#include "game/battle/OBJ_Pool.h"
#include "game/battle/Skill_Use_BTN.h"
#include "game/data/Misile_DB.h"
#include "game/data/Now_Data.h"
#include "game/shell/UI_Master.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace {
void show(engine::GameObject* o, bool on) { engine::set_shown(o, on); }
int at_or(const std::vector<int>& list, int i, int fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : fallback;
}
// The table value of skill s at its current level; 0 for a level the table does not have.
int skill_value(int s) {
    const Now_Data* d = Now_Data::me;
    const Misile_DB* db = Misile_DB::me;
    if (!d || !db || s < 0 || static_cast<std::size_t>(s) >= db->skill_DB.size()) return 0;
    const auto& levels = db->skill_DB[static_cast<std::size_t>(s)].Skill_LV;
    const int lv = at_or(d->Active_Skill_LV, s, -1);
    return lv >= 0 && static_cast<std::size_t>(lv) < levels.size() ? levels[static_cast<std::size_t>(lv)].Value : 0;
}
std::string level_text(int level) {
    std::string text = Main_Player::LEVEL_FORMAT;
    text.replace(text.find("{0}"), 3, std::to_string(level));
    return text;
}
}  // namespace

void Main_Player::end_skill_button(int s) {
    Skill_Use_BTN* b = button(s);
    if (!b) return;
    b->USE_ING = false;
    show(b->ING_EF, false);
}

void Main_Player::OFF_Add_Mineral() {
    Add_Mineral_ING = false;
    show(Add_Mineral_sprite, false);
    end_skill_button(SKILL_EXTRA_GOLD);
}

void Main_Player::OFF_Cloudshot() {
    Cloudshot_ING = false;
    if (Skill_Unit) Skill_Unit->game_object().set_active(false);
    end_skill_button(SKILL_CLOUD_SHOT);
}

void Main_Player::OFF_Double_Shot_ING() {
    Double_Shot_ING = false;
    show(Double_Shot_sprite, false);
    for (engine::GameObject* o : Second_Bazuka) show(o, false);
    if (player) {
        for (int i = 0; i < LAUNCHERS; ++i) {
            const int p = SECOND_BARREL_OFFSET + i;
            if (static_cast<std::size_t>(p) < player->Shot_Point.size() && player->Shot_Point[static_cast<std::size_t>(p)])
                player->Shot_Point[static_cast<std::size_t>(p)]->game_object().set_active(false);
        }
    }
    end_skill_button(SKILL_DOUBLE_SHOT);
}

void Main_Player::OFF_Add_SteamPACK() {
    SteamPACK = false;
    Add_SteamPACK_ING = false;
    show(SteamPACK_sprite, false);
    show(Add_SteamPACK_sprite, false);
    if (Now_Data::me) Now_Data::me->MISSILE_SPEED = NORMAL_MISSILE_SPEED;
    // The bonus is forgotten once taken off, so a second end takes nothing more.
    if (player) player->Basic_Data.Critical_DMG -= engine::BigInteger::from_float(ADD_CRITIC);
    ADD_CRITIC = 0;
    end_skill_button(SKILL_FORCED_STEAM_PACK);
}

void Main_Player::OFF_FAST_MARINE() {
    FAST_MARINE_ING = false;
    show(FAST_MARINE_sprite, false);
    end_skill_button(SKILL_FAST_UNITS);
}

void Main_Player::Quit_Auto_Shot() {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(BOOSTER_ENDED_KEY));
    Autoshot_ING = false;
    show(Autoshot_sprite, false);
    if (Autoshot_time_label && Now_Data::me) Autoshot_time_label->text = level_text(Now_Data::me->Autoshot_LV + 1);
    // Saving with no time elapsed: anything else would cut the other buffs too.
    if (Now_Data::me) Now_Data::me->Buff_Time_Save(Now_Data::BUFF_ELAPSED_THRESHOLD);
}

void Main_Player::Quit_Mineral_Bonus() {
    if (UI_Master::me) UI_Master::me->Warning(ui::Localization::get(BOOSTER_ENDED_KEY));
    Mineral_Bonus_ING = PERCENT_BASE;
    show(Mineral_Bonus_sprite, false);
    if (Mineral_Bonus_time_label && Now_Data::me)
        Mineral_Bonus_time_label->text = level_text(Now_Data::me->MINERALBOOM_LV + 1);
    if (Now_Data::me) Now_Data::me->Buff_Time_Save(Now_Data::BUFF_ELAPSED_THRESHOLD);
}

float Main_Player::Autoshot_TIME() const {
    const int lv = Now_Data::me ? Now_Data::me->Autoshot_LV : 0;
    return static_cast<float>(AUTOSHOT_BASE_SECONDS + lv * AUTOSHOT_STEP_SECONDS);
}

int Main_Player::Mineral_Bonus_Value() const {
    const int lv = Now_Data::me ? Now_Data::me->MINERALBOOM_LV : 0;
    return MINERAL_BASE_PERCENT + lv * MINERAL_STEP_PERCENT;
}

void Main_Player::Skill_A() {
    OBJ_Pool* pool = OBJ_Pool::me;
    if (!pool || pool->Big_misile_misile.empty() || !player) return;
    auto& big = pool->Big_misile_misile;
    int& cursor = OBJ_Pool::Big_misile_Number;
    if (cursor < 0) cursor = 0;
    // Missiles still in flight are passed over; past the end the search gives up for this time.
    while (static_cast<std::size_t>(cursor) < big.size() && big[static_cast<std::size_t>(cursor)] &&
           big[static_cast<std::size_t>(cursor)]->game_object().active_self())
        ++cursor;
    if (static_cast<std::size_t>(cursor) >= big.size() || !big[static_cast<std::size_t>(cursor)]) {
        cursor = 0;
        return;
    }
    Misile& m = *big[static_cast<std::size_t>(cursor)];
    m.game_object().set_active(false);
    if (Bigshot_Point) m.transform().set_position(Bigshot_Point->position());
    const int plus = Now_Data::me ? at_or(Now_Data::me->SKILL_Value_Plus, SKILL_BIG_SHOT, 0) : 0;
    m.DMG = player->Basic_Data.ATK * engine::BigInteger(skill_value(SKILL_BIG_SHOT)) *
            engine::BigInteger(PERCENT_BASE + plus) / engine::BigInteger(PERCENT_BASE);
    m.game_object().set_active(true);
    cursor = static_cast<std::size_t>(cursor) + 1 >= big.size() ? 0 : cursor + 1;
    if (Now_Data::me && Now_Data::me->ADD_small_Missile > 0) SmallShot_BOOM(Now_Data::me->ADD_small_Missile);
}

// The bursts fire with their own work; until then a counter that asks for one fires nothing.
void Main_Player::Fire_Work(int) {}
void Main_Player::MINI_Shot(int) {}
void Main_Player::SmallShot_BOOM(int) {}
