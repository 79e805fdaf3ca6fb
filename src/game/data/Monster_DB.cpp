/*
 * Loads the stage, monster and group tables and computes a monster's hit points and gold for a
 * stage level. Monsters load before groups, whose rows name monster IDs, and the stage themes are
 * checked last, once the groups they index exist. Hit points follow two curves held by Unit_DB,
 * which must be loaded before the first calculation. Gold is a share of the hit points, so a
 * change to the hit points moves the gold too.
 */
#include "game/data/Monster_DB.h"

#include <cassert>
#include <charconv>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/data/TableFile.h"
#include "game/data/Unit_DB.h"

using engine::BigInteger;
using engine::Log;
using game::TableFile;

Monster_DB* Monster_DB::me = nullptr;

namespace {
// Shortest text that reads back to the same float.
std::string float_text(float f) {
    char buf[32];
    // to_chars writes no terminator, so the text ends at res.ptr; 32 characters hold the shortest
    // form of any float.
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, res.ptr);
}
}  // namespace

Monster_DB::~Monster_DB() { engine::unregister_me(me, this); }

void Monster_DB::awake() {
    if (!me) engine::register_me(me, this);
    Setting();
}

void Monster_DB::on_destroy() { engine::unregister_me(me, this); }

void Monster_DB::Setting() {
    TableFile stages = TableFile::read(DB_file, DB_file_string);
    stages.require_rows();
    stage_DB.assign(stages.size(), {});
    for (std::size_t i = 0; i < stages.size(); ++i) {
        auto row = stages.row(i);
        Stage_Data& s = stage_DB[i];
        s.Theme = row.int32("theme");
        s.Enemy_Delay = row.real("enemy_delay");
        // The time between two groups: at zero they would all come at once, without end.
        if (!(s.Enemy_Delay > 0)) row.fail("enemy_delay", "must be above 0");
        s.Basic_HP = row.digits("hp");
        s.HP_per_LV = row.digits("hp_per_lv");
        s.Drop_Gold = row.digits("gold");
    }

    Log::info("Monster_DB: reading the monster table");
    TableFile monsters = TableFile::read(Monster_DB_file, Monster_DB_file_string);
    monster_DB.assign(monsters.size(), {});
    // The kill counts run parallel to monster_DB and start again from zero with each load.
    monster_kill_count.assign(monsters.size(), 0);
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        auto row = monsters.row(i);
        Monster_Data& m = monster_DB[i];
        m.Name = row.text("name");
        m.Basic_HP = row.digits("hp");
        // One column feeds both the movement speed and, as text, the attack speed.
        float speed = row.real("speed");
        m.Move_Speed = speed;
        m.ATK_Speed = float_text(speed);
        m.Drop_Gold = row.digits("gold");
        m.Group_Avarage = row.int32("group_size");
        int placement = row.int32("random_pos");
        Log::info("Monster_DB: placement flag " + std::to_string(placement));
        m.Random_Position = placement == PLACEMENT_MARKER;
        Log::info(std::string("Monster_DB: random position ") + (m.Random_Position ? "true" : "false"));
    }

    TableFile groups = TableFile::read(Monster_Groups_file, Monster_Groups_file_string);
    Monster_Groups.assign(groups.size(), {});
    for (std::size_t i = 0; i < groups.size(); ++i) {
        auto row = groups.row(i);
        Enemy_Group_Data& g = Monster_Groups[i];
        g.Boss_ID = row.index_below("boss_id", monster_DB.size());
        g.Monster_ID = row.int32_list("monster_ids");
        // The director draws a kind from this list: it must not be empty.
        if (g.Monster_ID.empty()) row.fail("monster_ids", "empty list");
        for (int id : g.Monster_ID)
            if (id < 0 || static_cast<std::size_t>(id) >= monster_DB.size())
                row.fail("monster_ids", std::to_string(id) + " is not a monster row");
    }
    // Themes index the groups, so each stage's theme must have one.
    for (std::size_t i = 0; i < stages.size(); ++i) stages.row(i).index_below("theme", Monster_Groups.size());

    Log::info("Monster_DB: tables ready");
}

BigInteger Monster_DB::Monster_HP_by_LV(int ID, int LV, bool Boss, bool Portal) {
    assert(ID >= 0 && static_cast<std::size_t>(ID) < monster_DB.size());
    assert(Unit_DB::me && !Unit_DB::me->JEGOP_TEN_table.empty());
    const Unit_DB& tables = *Unit_DB::me;
    const auto& first = tables.JEGOP_SASIP_PER_table;
    const auto& second = tables.JEGOP_TEN_table;
    const std::size_t change = static_cast<std::size_t>(Graph_Change_Stage);
    assert(change < first.size());

    // Each LV_BASE levels move one position along the curve: LV_BASE itself gives 0 and twice that
    // gives 1. The level is widened first so the subtraction cannot overflow.
    long long raw_pos = (static_cast<long long>(LV) - LV_BASE) / LV_BASE;
    // The two curves count as one table: the first serves positions below the change and the
    // second the rest, so the last position reads the second's last entry.
    const int pos = static_cast<int>(m_clamp(raw_pos, change + second.size()));
    const int cyc = pos % BOSS_CYCLE;

    BigInteger v;
    if (static_cast<std::size_t>(pos) < change) {
        v = BigInteger::parse_or(first[static_cast<std::size_t>(pos)], 0) / SCALE_BASE;
    } else {
        // The second curve multiplies the first curve's entry at the change, which carries the
        // growth on from there; position `change` reads second[0].
        v = BigInteger::parse_or(first[change], 0) * BigInteger::parse_or(second[pos - change], 0) /
            SECOND_SEGMENT_DIVISOR;
    }
    BigInteger h = v * Basic_HP;
    // Adds a linear part on top of the curve: position 3 adds three times Basic_HP.
    h = h + Basic_HP * BigInteger(pos);
    h = h * BigInteger::parse_or(monster_DB[static_cast<std::size_t>(ID)].Basic_HP, 0) / SCALE_BASE;

    if (Boss) {
        // The inner call skips this branch, so the recursion ends after one step. It returns the
        // value h already has, so a boss starts from 2h / BOSS_DIVISOR.
        BigInteger n = Monster_HP_by_LV(ID, LV, false, false);
        h = (h + n) / BOSS_DIVISOR;
        // Bosses gain BOSS_STEP points per position within a cycle and fall back to no extra when
        // the next cycle begins.
        h = h * BigInteger(SCALE_BASE + cyc * BOSS_STEP) / SCALE_BASE;
    }
    Answer = h;
    return h;
}

BigInteger Monster_DB::Monster_Gold_by_LV(int ID, int LV, bool Boss) {
    BigInteger g = Monster_HP_by_LV(ID, LV, Boss, false);
    g = g * GOLD_RATIO / SCALE_BASE;
    // Answer keeps the gold before the flat addend, which only the returned amount includes.
    Answer = g;
    return g + BigInteger(GOLD_ADDEND);
}
