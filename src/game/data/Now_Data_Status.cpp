// The derived bonuses: their reset, the recount over every source and the option that lands in
// one of them. Nothing here is saved; every value follows from the saved sources and the tables.
// Tables and sources of unequal length are read where both have entries, so a save from a larger
// table set, or a scene without some holder, counts what it can and never reads past an end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/FloatToInt.h"
#include "game/data/Artifact_DB.h"
#include "game/data/Misile_DB.h"
#include "game/data/Misile_Option.h"
#include "game/data/Diablo_Buff.h"
#include "game/data/Now_Data.h"
#include "game/data/Option_Target.h"
#include "game/data/Unit_DB.h"

using engine::truncate_to_int32;

namespace {
using Kind = Option_Target::Kind;

// The entry of a list, or null for an index outside it.
template <class T>
T* entry_at(std::vector<T>& list, long long index) {
    return index >= 0 && static_cast<unsigned long long>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                               : nullptr;
}

int saturate(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void add_whole(int& target, float v) { target = saturate(static_cast<long long>(target) + truncate_to_int32(v)); }

float whole(float v) { return static_cast<float>(truncate_to_int32(v)); }

template <class T>
int total(const std::vector<T>& values) {
    long long sum = Now_Data::TOTAL_START;
    for (T v : values) sum += v;
    return saturate(sum);
}

int owned(const std::vector<int>& levels) {
    long long count = Now_Data::TOTAL_START;
    for (int v : levels) count += v > Now_Data::OWNED_ABOVE;
    return saturate(count);
}

// Hands one option to Option_PLUS through the scratch fields, as every source does.
void apply(Now_Data& d, int id, float default_value, float plus, int self) {
    if (id == NO_OPTION_ID) return;
    d.Option_ID = id;
    d.Option_Default = default_value;
    d.Option_Plus = plus;
    d.Option_PLUS(self);
}

// One missile slot at a tier, worked out as its card shows it.
void apply_missile_slot(Now_Data& d, const Misile_DB& db, const Misile_Data& row, Option_Slot slot, int tier,
                        int self) {
    if (!Misile_Option::Open(slot, tier)) return;
    const Misile_Option o = Misile_Option::of(row, slot);
    const Status_Data* option = db.Option_of(o.ID);
    if (!option) return;
    apply(d, o.ID, o.Value, o.Growth(option->Display, tier), self);
}

constexpr Option_Slot EQUIP_SLOTS[] = {Option_Slot::EQUIP_A, Option_Slot::EQUIP_B, Option_Slot::EQUIP_C};
constexpr Option_Slot BOX_SLOTS[] = {Option_Slot::BOX_A, Option_Slot::BOX_B, Option_Slot::BOX_C};

// The missiles in the open equip slots; an empty slot, or a missile the tables do not have, adds nothing.
void count_equipped(Now_Data& d, const Misile_DB& db) {
    const std::size_t slots = std::min(d.EQUIP_MISILEs.size(), static_cast<std::size_t>(std::max(d.EQUIP_POSSILBEs_Count, 0)));
    for (std::size_t h = 0; h < slots; ++h) {
        const int m = d.EQUIP_MISILEs[h];
        if (m == EMPTY_EQUIP_SLOT || m < 0) continue;
        const auto id = static_cast<std::size_t>(m);
        if (id >= db.misile_DB.size() || id >= d.Misile_TIER.size()) continue;
        for (Option_Slot slot : EQUIP_SLOTS)
            apply_missile_slot(d, db, db.misile_DB[id], slot, d.Misile_TIER[id], static_cast<int>(h));
    }
}

// The box options of every owned missile, each slot from its unlock tier on.
void count_owned_missiles(Now_Data& d, const Misile_DB& db) {
    const std::size_t n = std::min(d.Misile_TIER.size(), db.misile_DB.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int tier = d.Misile_TIER[i];
        if (tier <= Now_Data::OWNED_ABOVE) continue;
        for (Option_Slot slot : BOX_SLOTS) apply_missile_slot(d, db, db.misile_DB[i], slot, tier, static_cast<int>(i));
    }
}

// The special artifacts: buff A then buff B, the geometric option growing by a factor per level.
void count_special_artifacts(Now_Data& d, const Artifact_DB& db) {
    const std::size_t n = std::min(d.Diablo_Artifact_LV.size(), db.diablo_artifact_DB.size());
    for (std::size_t j = 0; j < n; ++j) {
        const int L = d.Diablo_Artifact_LV[j];
        if (L <= Now_Data::OWNED_ABOVE) continue;
        const Artifact_Data& a = db.diablo_artifact_DB[j];
        const struct {
            int type;
            float value, plus;
        } buffs[] = {{a.BUFF_A_Type, a.BUFF_A_Value, a.BUFF_A_Value_PLUS}, {a.BUFF_B_Type, a.BUFF_B_Value, a.BUFF_B_Value_PLUS}};
        for (const auto& b : buffs) {
            if (Diablo_Buff::Compounding(b.type))
                apply(d, b.type, Now_Data::ARRAY_BASE, Diablo_Buff::Value(b.type, b.value, b.plus, L), static_cast<int>(j));
            else
                apply(d, b.type, b.value, b.plus * static_cast<float>(L), static_cast<int>(j));
        }
    }
}

// Each unit gets the buff of every level point its level has reached; past the continuation
// point it counts them again from its continued level.
void count_unit_levels(Now_Data& d, const Unit_DB& db) {
    const int continuation = db.LV_Point[Unit_DB::CONTINUATION_POSITION];
    const std::size_t n = std::min(d.Now_Unit_LV.size(), db.unit_DB.size());
    for (std::size_t u = 0; u < n; ++u) {
        const int L = d.Now_Unit_LV[u];
        const int reached = L > continuation ? L - continuation : L;
        const Unit_Data& unit = db.unit_DB[u];
        for (std::size_t b = 0; b < db.LV_Point.size(); ++b) {
            if (reached < db.LV_Point[b]) break;
            apply(d, unit.BUFF_ID[b], unit.BUFF_Value[b], Now_Data::UNIT_BUFF_ADDEND, static_cast<int>(u));
        }
    }
}

// Launcher parts: the part's step once per part owned, shown the same way on its icon.
void count_launcher_parts(Now_Data& d, const Misile_DB& db) {
    const std::size_t n = std::min(d.Bazuka_Parts.size(), db.Bazuka_Parts_DB.size());
    for (std::size_t o = 0; o < n; ++o) {
        const int N = d.Bazuka_Parts[o];
        if (N <= Now_Data::OWNED_ABOVE) continue;
        const Misile_Option part = Misile_Option::of(db.Bazuka_Parts_DB[o], Option_Slot::EQUIP_A);
        apply(d, part.ID, Now_Data::ARRAY_BASE, part.Growth(Option_Display::Plain, N), static_cast<int>(o));
    }
}

// Normal artifacts: buff B is scaled by the artifact effect reached so far in this rebuild.
void count_artifacts(Now_Data& d, const Artifact_DB* db) {
    d.Artifact_Possesion.clear();
    for (std::size_t i = 0; i < d.Now_Artifact_LV.size(); ++i) {
        const int L = d.Now_Artifact_LV[i];
        if (L <= Now_Data::OWNED_ABOVE) continue;
        d.Artifact_Possesion.push_back(static_cast<int>(i));
        if (!db || i >= db->artifact_DB.size()) continue;
        const Artifact_Data& a = db->artifact_DB[i];
        const auto level = static_cast<float>(L);
        apply(d, a.BUFF_A_Type, a.BUFF_A_Value, a.BUFF_A_Value_PLUS * level, static_cast<int>(i));
        const float s = (Now_Data::STATUS_BASE + d.Artifact_Effect) / Now_Data::STATUS_BASE;
        apply(d, a.BUFF_B_Type, a.BUFF_B_Value * s, a.BUFF_B_Value_PLUS * level * s, static_cast<int>(i));
    }
}

// The portal-part colours: each adds its parts' effect, raised by its complete sets and by complete
// sets of every colour, to the bonus of its position.
void count_portal_parts(Now_Data& d) {
    d.Portal_BEST_Count();
    float Now_Data::* const targets[] = {&Now_Data::MISSILE_DMG_PER, &Now_Data::HUMAN_ATTACK_PER,
                                         &Now_Data::Mechanin_ATTACK_PER, &Now_Data::Air_ATTACK_PER};
    for (std::size_t c = Now_Data::FIRST_PORTAL_COLOUR; c < d.portal_Parts.size(); ++c) {
        const std::size_t p = c - Now_Data::FIRST_PORTAL_COLOUR;
        if (p >= std::size(targets)) break;
        const Now_Data::PORTAL_Parts& colour = d.portal_Parts[c];
        float S = Now_Data::Portal_PER(d.PORTAL_EF_VALUE, total(colour.PORTAL_Parts_count), colour.BEST_LEVEL,
                                       d.Total_PotalSet_LV);
        if (d.Total_PotalSet_LV <= Now_Data::OWNED_ABOVE && colour.BEST_LEVEL <= Now_Data::OWNED_ABOVE)
            S = S * (Now_Data::STATUS_BASE + d.Portal_Add_Effective) / Now_Data::STATUS_BASE;
        const float* by_colour = entry_at(d.Portal_Add_Effective_by_Color, static_cast<long long>(c));
        const float raise = Now_Data::STATUS_BASE + (by_colour ? *by_colour : Now_Data::ARRAY_BASE);
        d.*targets[p] += static_cast<float>(truncate_to_int32(raise * S) / SCALE_BASE);
    }
}

// Each building level past the first shortens the work by the same share, down to the floor.
void count_building_times(Now_Data& d) {
    const std::size_t n = std::min({d.Buidling_Working_time.size(), d.Buidling_Working_time_Origin.size(), d.Building_LV.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const float levels = static_cast<float>(d.Building_LV[i]) - 1.0f;
        const float share = std::max(Now_Data::STATUS_BASE - Now_Data::BUILDING_LEVEL_SHARE * levels, Now_Data::BUILDING_FLOOR_SHARE);
        d.Buidling_Working_time[i] = d.Buidling_Working_time_Origin[i] * share / Now_Data::STATUS_BASE;
    }
}
}  // namespace

void Now_Data::Status_Chogihwa() {
    for (const Option_Target& t : Option_Target::All()) {
        if (t.Float) this->*t.Float = t.Base;
        if (t.Int) this->*t.Int = static_cast<int>(t.Base);
    }
    // The bonuses no option raises.
    MISSILE_DMG = engine::BigInteger(START_MISSILE_DMG);
    SteamPACK_BUFF = engine::BigInteger(START_STEAMPACK_BUFF);
    LV_GOLD_BONUS = BOOM_BASE;
    GOLD_BONUS_PER_PORTAL = BASE_GOLD_BONUS_PER;
    P_STONE_BONUS_PER = BASE_GOLD_BONUS_PER;
    HUMAN_CRITICAL_PER = Mechanin_CRITICAL_PER = Air_CRITICAL_PER = All_UNIT_CRITICAL_PER = 0;
    HUMAN_CRITICAL_DMG_PER = Mechanin_CRITICAL_DMG_PER = Air_CRITICAL_DMG_PER = All_UNIT_CRITICAL_DMG_PER =
        BASE_CRITICAL_DMG_PER;
    ATTACK_PER_Missile_Count = 0;
    AUTOShot_Count = 0;

    for (auto* list : {&Unit_DMG_PER, &Unit_ATTACK_SPEED_PER, &Unit_Ciritical, &SKILL_Cooltime_Minus,
                       &SKILL_Effectivetime, &Portal_Add_Effective_by_Color, &Misile_Tierup_Discount_Per})
        std::fill(list->begin(), list->end(), ARRAY_BASE);
    std::fill(SKILL_Value_Plus.begin(), SKILL_Value_Plus.end(), SKILL_VALUE_BASE);

    Bazuka_Compo_count = total(Bazuka_Parts);
    Archive_COUNT = total(Archievement_LV);
    Artifact_COUNT = owned(Now_Artifact_LV);
    Missile_COUNT = owned(Misile_TIER);
}

// The sources that raise the artifact effect and the portal effects count before the artifacts
// and the portal parts that read them, so that every such option counts in the same rebuild.
void Now_Data::All_Buff_Counting() {
    if (const Misile_DB* db = Misile_DB::me) {
        count_equipped(*this, *db);
        count_owned_missiles(*this, *db);
    }
    if (const Artifact_DB* db = Artifact_DB::me) count_special_artifacts(*this, *db);
    if (const Unit_DB* db = Unit_DB::me) count_unit_levels(*this, *db);
    if (const Misile_DB* db = Misile_DB::me) count_launcher_parts(*this, *db);
    count_artifacts(*this, Artifact_DB::me);
    count_portal_parts(*this);
    count_building_times(*this);
}

void Now_Data::Option_PLUS(int Self_ID) {
    const Option_Target* t = Option_Target::of(Option_ID);
    if (!t) return;
    const float v = Option_Default + Option_Plus;
    switch (t->kind) {
        case Kind::None: break;
        case Kind::Add: this->*t->Float += v; break;
        case Kind::Add_Whole: this->*t->Float += whole(v); break;
        case Kind::Add_Whole_Int: add_whole(this->*t->Int, v); break;
        case Kind::Entry_Add:
            if (float* e = entry_at(this->*t->Floats, static_cast<long long>(t->Index))) *e += v;
            break;
        case Kind::Entry_Whole:
            if (float* e = entry_at(this->*t->Floats, static_cast<long long>(t->Index))) *e += whole(v);
            break;
        case Kind::Entry_Whole_Int:
            if (int* e = entry_at(this->*t->Ints, static_cast<long long>(t->Index))) add_whole(*e, v);
            break;
        case Kind::Per_Source:
            if (float* e = entry_at(this->*t->Floats, Self_ID)) *e += v;
            break;
        case Kind::Artifact_Final: DMG_PER_ARTIFACT_FINAL += v + Artifact_Effect; break;
        case Kind::Game_Speed:
            Changed_GameSpeed += v;
            Changed_GameSpeed = (GAME_SPEED_OFFSET + Changed_GameSpeed) / GAME_SPEED_DIVISOR;
            break;
        case Kind::SteamPack_Time:
            SteamPACK_Limit_Time = SteamPACK_Limit_Time * (BOOST_TIME_BASE + v) / BOOST_TIME_DIVISOR;
            break;
    }
}
