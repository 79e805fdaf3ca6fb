// The cannon's six skills as their buttons fire them: the big shot, and the five timed skills
// (extra gold, cloud shot, double shot, forced steam pack, fast units) with their starts and ends.
// The step loop counts the timed ones down and ends them; the battle end ends them all.
#include <cstddef>
#include <iterator>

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
// The index is tested for being negative before it is cast, since -1 as a size_t would be huge.
int at_or(const std::vector<int>& list, int i, int fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : fallback;
}
// The table value of skill s at its current level; 0 for a level the table does not have.
int skill_value(int s) {
    const Now_Data* d = Now_Data::me;
    const Misile_DB* db = Misile_DB::me;
    if (!d || !db || s < 0 || static_cast<std::size_t>(s) >= db->skill_DB.size()) return 0;
    const auto& levels = db->skill_DB[static_cast<std::size_t>(s)].Skill_LV;
    // A skill with no level entry reads as -1, which the check below turns into the value 0.
    const int lv = at_or(d->Active_Skill_LV, s, -1);
    return lv >= 0 && static_cast<std::size_t>(lv) < levels.size() ? levels[static_cast<std::size_t>(lv)].Value : 0;
}
}  // namespace

float Main_Player::effect_time(int s, float base_seconds) {
    const Now_Data* d = Now_Data::me;
    if (!d) return base_seconds;
    const float own = s >= 0 && static_cast<std::size_t>(s) < d->SKILL_Effectivetime.size()
                          ? d->SKILL_Effectivetime[static_cast<std::size_t>(s)]
                          : 0.0f;
    // The skill's own bonus and the one for all skills are summed before they scale the time, so
    // they add up rather than compound.
    return base_seconds * (SKILL_TIME_BASE + own + d->ALL_SKILL_Effectivetime) / SKILL_TIME_DIVISOR;
}

void Main_Player::say_skill_line(int s) {
    if (player && s >= 0 && s < static_cast<int>(std::size(SKILL_LINE_KEYS)))
        player->Chat(ui::Localization::get(SKILL_LINE_KEYS[s]));
}

// Starting it again while it runs sets the clock anew instead of adding to what is left, as with
// the other timed skills here.
void Main_Player::Skill_B() {
    Add_Mineral_ING = true;
    Now_Add_Mineral_Time = effect_time(SKILL_EXTRA_GOLD, EXTRA_GOLD_SECONDS);
    show(Add_Mineral_sprite, true);
    say_skill_line(SKILL_EXTRA_GOLD);
}

void Main_Player::Skill_C() {
    Cloudshot_ING = true;
    Now_Cloudshot_Time = effect_time(SKILL_CLOUD_SHOT, CLOUD_SHOT_SECONDS);
    if (Skill_Unit) Skill_Unit->Birth_Skill_Unit();
    say_skill_line(SKILL_CLOUD_SHOT);
}

void Main_Player::Skill_D() {
    Double_Shot_ING = true;
    const int plus = Now_Data::me ? at_or(Now_Data::me->SKILL_Value_Plus, SKILL_DOUBLE_SHOT, 0) : 0;
    // Whole-number arithmetic, so the division comes last: with a PERCENT_BASE of 100, 7 seconds
    // and a plus of 50 give 7 * 150 / 100 = 10, where dividing first would lose the bonus.
    const int seconds = (skill_value(SKILL_DOUBLE_SHOT) + DOUBLE_SHOT_VALUE_OFFSET) * (plus + PERCENT_BASE) / PERCENT_BASE;
    Now_Double_Shot_Time = effect_time(SKILL_DOUBLE_SHOT, static_cast<float>(seconds));
    show(Double_Shot_sprite, true);
    // One id picks both the second launcher's object and its barrel, the latter
    // SECOND_BARREL_OFFSET further on in Shot_Point.
    const int launcher = Now_Data::me ? Now_Data::me->Bazuka_ID : 0;
    if (launcher >= 0 && static_cast<std::size_t>(launcher) < Second_Bazuka.size())
        show(Second_Bazuka[static_cast<std::size_t>(launcher)], true);
    if (player) {
        const auto p = static_cast<std::size_t>(SECOND_BARREL_OFFSET + launcher);
        if (launcher >= 0 && p < player->Shot_Point.size() && player->Shot_Point[p])
            player->Shot_Point[p]->game_object().set_active(true);
    }
    say_skill_line(SKILL_DOUBLE_SHOT);
}

void Main_Player::Skill_E() {
    Add_SteamPACK_ING = true;
    const float t = effect_time(SKILL_FORCED_STEAM_PACK, FORCED_STEAM_PACK_SECONDS);
    Now_Add_SteamPACK_Time = t;
    // The ordinary steam pack's clock gets the same length, overwriting what was left on it,
    // because this skill also switches that state on below.
    Now_SteamPACK_Time = t;
    const int plus = Now_Data::me ? at_or(Now_Data::me->SKILL_Value_Plus, SKILL_FORCED_STEAM_PACK, 0) : 0;
    const int c = skill_value(SKILL_FORCED_STEAM_PACK) * (PERCENT_BASE + plus) / PERCENT_BASE;
    // A second start while it runs replaces the bonus instead of stacking it, so the one end
    // gives back exactly what the body had before.
    if (player)
        player->Basic_Data.Critical_DMG += engine::BigInteger(c) - engine::BigInteger::from_float(ADD_CRITIC);
    // Recorded only after the line above has used the old value: going from a bonus of 30 to one
    // of 50 adds 20 to the body, and the end then takes off 50.
    ADD_CRITIC = static_cast<float>(c);
    show(Add_SteamPACK_sprite, true);
    say_skill_line(SKILL_FORCED_STEAM_PACK);
    SteamPACK = true;
    show(SteamPACK_sprite, true);
    // One-shot missiles read this speed at each flight step, so those already in the air change
    // pace too.
    if (Now_Data::me) Now_Data::me->MISSILE_SPEED = STEAMPACK_MISSILE_SPEED;
}

void Main_Player::Skill_F() {
    FAST_MARINE_ING = true;
    Now_FAST_MARINE_Time = effect_time(SKILL_FAST_UNITS, FAST_UNITS_SECONDS);
    show(FAST_MARINE_sprite, true);
    say_skill_line(SKILL_FAST_UNITS);
}

// Clears the button's running state and its effect; a skill without a button is passed over, so
// the ends can call this regardless.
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
    // Every second launcher and its barrel is switched off, not just the current Bazuka_ID's, so a
    // launcher changed during the skill leaves none behind.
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

// Ends the ordinary steam pack along with the forced one, whatever time its own clock still has.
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

// Takes the next idle missile from the pool, going round from a cursor that all calls share and
// that outlives each shot. When none is found nothing is fired, the small missiles included.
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
        // The next press searches from the front: with five slots, the cursor at 3 and slots 3 and
        // 4 in flight, this press fires nothing and the next starts at slot 0.
        cursor = 0;
        return;
    }
    Misile& m = *big[static_cast<std::size_t>(cursor)];
    m.game_object().set_active(false);
    if (Bigshot_Point) m.transform().set_position(Bigshot_Point->position());
    const int plus = Now_Data::me ? at_or(Now_Data::me->SKILL_Value_Plus, SKILL_BIG_SHOT, 0) : 0;
    // Multiplied out before dividing, to keep the percentage: ATK 10, value 3 and plus 50 on a
    // base of 100 give 10 * 3 * 150 / 100 = 45.
    m.DMG = player->Basic_Data.ATK * engine::BigInteger(skill_value(SKILL_BIG_SHOT)) *
            engine::BigInteger(PERCENT_BASE + plus) / engine::BigInteger(PERCENT_BASE);
    // Showing comes last because on_enable arms the missile and, for an arc, takes its start from
    // the current position.
    m.game_object().set_active(true);
    // Moves past the slot just used, wrapping from the last one to 0, so the missile fired longest
    // ago tends to come up next.
    cursor = static_cast<std::size_t>(cursor) + 1 >= big.size() ? 0 : cursor + 1;
    if (Now_Data::me && Now_Data::me->ADD_small_Missile > 0) SmallShot_BOOM(Now_Data::me->ADD_small_Missile);
}
