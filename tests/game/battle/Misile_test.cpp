#include "game/battle/Misile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "game/battle/Battle_Physics.h"
#include "game/battle/Misile_Cleaner.h"
#include "game/data/Sprite_DB.h"
#include "support/BattleFixture.h"

using engine::Vec3;

namespace {
class MisileTest : public test_support::BattleFixture {
protected:
    MisileTest() {
        w().wake_all();
        director->GS = GS_RUNNING;
    }
    engine::Transform& point(Vec3 at) {
        auto& o = w().create("target");
        o.transform().set_position(at);
        return o.transform();
    }
    Misile& arc(Vec3 from, engine::Transform* to) {
        Misile& m = make_missile(from.x, from.y);
        m.Direct = false;
        m.target = to;
        m.game_object().set_active(true);
        return m;
    }
    static constexpr double kFrame = 1.0 / 60.0;
};
}  // namespace

TEST_F(MisileTest, AnArcStartsAtTheShotPassesItsPeakAndEndsAtTheTarget) {
    struct Case {
        Vec3 from, to;
    } cases[] = {{{-4, -1, 0}, {3, 0, 0}}, {{-4, 0, 0}, {6, -2, 0}}, {{-4, -1, 0}, {-1, 1, 0}}};
    for (const auto& c : cases) {
        Misile& m = arc(c.from, &point(c.to));
        ASSERT_TRUE(m.WORK_Possible);
        EXPECT_GT(m.dat, Misile::SHORTEST_FLIGHT);
        EXPECT_NE(m.dat, Misile::FALLBACK_FLIGHT);
        const float expected_peak = std::max(c.to.x / Misile::PEAK_DIVISOR + Misile::PEAK_LIFT, Misile::LOWEST_PEAK);
        float highest = c.from.y;
        Vec3 last = m.transform().position();
        EXPECT_EQ(last, c.from);
        double flown = 0;
        while (m.game_object().active_self() && flown < 5) {
            last = m.transform().position();
            highest = std::max(highest, last.y);
            w().frame(kFrame);
            flown += kFrame;
        }
        // It retires on the first frame at or past its flight time, right at the target.
        EXPECT_NEAR(flown, m.dat, kFrame + 1e-4);
        EXPECT_NEAR(m.transform().position().x, c.to.x, 0.05f);
        EXPECT_NEAR(m.transform().position().y, c.to.y, 0.05f);
        EXPECT_NEAR(highest, expected_peak, 0.05f);
        EXPECT_FALSE(m.WORK_Possible);
    }
    EXPECT_EQ(shown_count(pool->effect_boom), 0) << "the arc's end retires quietly";
}

TEST_F(MisileTest, ATargetAboveThePeakTakesTheFallbackFlightAndStaysFinite) {
    Misile& m = arc({-4, -1, 0}, &point({0, 6, 0}));  // peak 2, far below the target
    EXPECT_FLOAT_EQ(m.dat, Misile::FALLBACK_FLIGHT);
    for (int i = 0; i < 60 && m.game_object().active_self(); ++i) {
        w().frame(kFrame);
        const Vec3 p = m.transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    EXPECT_FALSE(m.game_object().active_self());
}

TEST_F(MisileTest, AnArcWithoutATargetFliesStraight) {
    Misile& m = arc({-4, 0, 0}, nullptr);
    EXPECT_TRUE(m.WORK_Possible);
    w().frame(0.5);
    EXPECT_NEAR(m.transform().position().x, -4 + Misile::DEFAULT_SPEED * 0.5f, 1e-4);
}

TEST_F(MisileTest, APauseFreezesFlightAndAgeing) {
    Misile& straight = make_missile(-4);
    straight.game_object().set_active(true);
    Misile& curved = arc({-4, -1, 0}, &point({3, 0, 0}));
    w().frame(0.1);
    const Vec3 s = straight.transform().position(), c = curved.transform().position();
    const float life = straight.Life_time, elapsed = curved.elapsed_time;

    director->GS = GS_PAUSED;
    run(5);
    EXPECT_EQ(straight.transform().position(), s);
    EXPECT_EQ(curved.transform().position(), c);
    EXPECT_EQ(straight.Life_time, life);
    EXPECT_EQ(curved.elapsed_time, elapsed);
    EXPECT_TRUE(straight.game_object().active_self());

    director->GS = GS_RUNNING;
    w().frame(0.1);
    EXPECT_GT(straight.transform().position().x, s.x);
    EXPECT_GT(curved.elapsed_time, elapsed);
}

TEST_F(MisileTest, OnlyTheOneshotStraightFlightFollowsTheSteamPackSpeed) {
    struct Case {
        bool oneshot;
        float missile_speed;
        float distance;  // in half a second at speed 12
    } cases[] = {{false, 1, 6}, {false, 2, 6}, {true, 1, 6}, {true, 2, 12}};
    for (const auto& c : cases) {
        now->MISSILE_SPEED = c.missile_speed;
        Misile& m = make_missile(-6);
        m.Oneshot = c.oneshot;
        m.game_object().set_active(true);
        w().frame(0.5);
        EXPECT_NEAR(m.transform().position().x, -6 + c.distance, 1e-4) << c.oneshot << " " << c.missile_speed;
        m.Exit();
    }
}

TEST_F(MisileTest, LifeAndTheHeightBandEndAMissileWithAnExplosion) {
    Misile& still = make_missile(0);
    still.Speed = Misile::STILL_THRESHOLD;
    still.game_object().set_active(true);
    run(Misile::MISSILE_LIFE - 0.1);
    EXPECT_TRUE(still.game_object().active_self());
    EXPECT_EQ(still.transform().position().x, 0) << "too slow to move, yet it ages";
    run(0.2);
    EXPECT_FALSE(still.game_object().active_self());
    EXPECT_EQ(shown_count(pool->effect_boom), 1);
    EXPECT_EQ(pool->effect_boom[0]->transform().position(), Vec3(0, 0, 0));

    Misile& up = make_missile(0);
    up.transform().set_rotation(90);
    up.game_object().set_active(true);
    run(1.0);  // 12 units up: out of the band at 8
    EXPECT_FALSE(up.game_object().active_self());
    EXPECT_EQ(shown_count(pool->effect_boom), 2);
    EXPECT_NEAR(pool->effect_boom[1]->transform().position().y, Misile::UPPER_BOUND, 0.25f);
}

TEST_F(MisileTest, ShowingArmsAndSetsUpClearResets) {
    auto& sprites = w().create("sprites").add<Sprite_DB>();
    sprites.Misile_Sprite = {"rocket", "flare"};
    auto& trail = w().create("trail");
    w().wake_all();
    Misile& m = make_missile(0);
    m.Main_Sprite = &m.game_object().add<engine::SpriteRenderer>();
    m.Main_particle = &trail;
    m.Missile_ID = 1;
    m.After_Bomb = true;
    m.Life_time = 0.01f;
    m.game_object().set_active(true);
    EXPECT_EQ(m.Main_Sprite->sprite, "flare");
    EXPECT_TRUE(trail.active_self());
    EXPECT_EQ(m.Life_time, Misile::MISSILE_LIFE);
    EXPECT_TRUE(m.WORK_Possible);

    m.Missile_ID = 7;  // no such sprite: the picture stays
    m.Critical = m.Piercing = true;
    m.DMG = engine::BigInteger(900);
    m.owner = &shooter(Ch_Type::Player);
    m.Clear();
    EXPECT_FALSE(m.Critical || m.Piercing || m.After_Bomb);
    EXPECT_EQ(m.DMG, engine::BigInteger(Misile::START_DMG));
    EXPECT_EQ(m.owner, nullptr);
    EXPECT_FALSE(trail.active_self());
    m.Exit();
    m.game_object().set_active(true);
    EXPECT_EQ(m.Main_Sprite->sprite, "flare");
}

// A shown missile takes its kind's sprite whatever it showed before, names of any length that
// differ anywhere; Clear brings back the start damage from any value.
TEST_F(MisileTest, AShowTakesTheKindsSpriteAndClearTheStartDamage) {
    struct Names {
        const char* before;
        const char* kind;
    } names[] = {{"missile_1", "missile_2"},          {"missile_10", "nissile_10"},
                 {"missile_a_bc", "missile_X_bc"},     {"missile_sixteen!", "missile_sixteen?"},
                 {"missile_seventeen", "missile_sevemteen"}, {"rocket", "rockey"},
                 {"missile_1", "missile_12"}};
    auto& sprites = w().create("sprites").add<Sprite_DB>();
    w().wake_all();
    for (const auto& n : names) {
        sprites.Misile_Sprite = {n.kind};
        Misile& m = make_missile(0);
        m.Main_Sprite = &m.game_object().add<engine::SpriteRenderer>();
        m.Main_Sprite->sprite = n.before;
        m.game_object().set_active(true);
        EXPECT_EQ(m.Main_Sprite->sprite, n.kind) << n.before;
    }
    const engine::BigInteger big = *engine::BigInteger::parse("123456789012345678901234567890");
    for (const engine::BigInteger& dmg : {engine::BigInteger(900), engine::BigInteger(-1), big,
                                          engine::BigInteger(Misile::START_DMG)}) {
        Misile& m = make_missile(0);
        m.DMG = m.T_DMG = dmg;
        m.Clear();
        EXPECT_EQ(m.DMG, engine::BigInteger(Misile::START_DMG)) << dmg;
        EXPECT_EQ(m.T_DMG, engine::BigInteger(Misile::START_DMG)) << dmg;
    }
}

TEST_F(MisileTest, TheCleanerExplodesOnlyTaggedMissiles) {
    auto& zone = w().create("cleaner");
    zone.layer = CLEANER_LAYER;
    zone.transform().set_position({8, 0, 0});
    zone.add<engine::Collider2D>().radius = 1;
    auto& cleaner = zone.add<Misile_Cleaner>();
    w().wake_all();

    Misile& tagged = make_missile(7);
    tagged.Speed = 0;
    Misile& untagged = make_missile(7.5f);
    untagged.Speed = 0;
    untagged.game_object().tag = "Untagged";
    tagged.game_object().set_active(true);
    untagged.game_object().set_active(true);
    run(0.1);
    EXPECT_FALSE(tagged.game_object().active_self());
    EXPECT_TRUE(untagged.game_object().active_self());
    EXPECT_EQ(cleaner.misile, &untagged) << "the last one in, whatever it was";
    EXPECT_EQ(shown_count(pool->effect_boom), 1);
}

// Missiles that blow up amid a row of others: each of the others still flies its step of that
// frame, and the explosions come in the row's order, each where its missile ended.
TEST_F(MisileTest, MissilesThatBlowUpAmidOthersLeaveTheRestOfTheFrameWhole) {
    std::vector<Misile*> row;
    for (int i = 0; i < 5; ++i) {
        row.push_back(&make_missile(-4, float(i) * 0.5f));
        row.back()->game_object().set_active(true);
    }
    w().frame(kFrame);
    std::vector<float> x;
    for (Misile* m : row) x.push_back(m->transform().position().x);
    row[1]->Life_time = row[3]->Life_time = 0.001f;
    w().frame(kFrame);
    const float step = Misile::DEFAULT_SPEED * static_cast<float>(kFrame);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(row[i]->transform().position().x, x[i] + step) << i;
        EXPECT_EQ(row[i]->game_object().active_self(), i != 1 && i != 3) << i;
    }
    ASSERT_EQ(shown_count(pool->effect_boom), 2);
    EXPECT_EQ(pool->effect_boom[0]->transform().position(), row[1]->transform().position());
    EXPECT_EQ(pool->effect_boom[1]->transform().position(), row[3]->transform().position());
}

// A missile amid a row of others flies exactly as it does alone, whatever its shot or transform:
// turned, under a moving parent, moved through another transform, one-shot, too slow to move, an
// arc with no target, starting at -0 or about to end. Compared bit for bit, frame after frame.
TEST_F(MisileTest, AMissileInARowFliesBitForBitAsItDoesAlone) {
    auto& parent = w().create("moving parent");
    parent.transform().set_position({0.5f, -0.25f, 0});
    parent.transform().set_local_scale({2, 2, 1});  // so a step in its space is not one in the world
    auto& carried = w().create("carried");
    carried.transform().set_position({-5, 1, 0});
    w().wake_all();
    now->MISSILE_SPEED = 1.5f;
    struct Case {
        const char* name;
        std::function<void(Misile&)> set;
    } cases[] = {
        {"plain", [](Misile&) {}},
        {"turned up", [](Misile& m) { m.transform().set_rotation(90); }},
        {"turned a little", [](Misile& m) { m.transform().set_rotation(30); }},
        {"under a parent", [&](Misile& m) { m.game_object().set_parent(&parent); }},
        {"through another", [&](Misile& m) { m.ThisTransform = &carried.transform(); }},
        {"one-shot", [](Misile& m) { m.Oneshot = true; }},
        {"too slow", [](Misile& m) { m.Speed = Misile::STILL_THRESHOLD; }},
        {"arc without target", [](Misile& m) { m.Direct = false; }},
        {"at minus zero", [](Misile& m) { m.transform().set_position({-4, -0.0f, -0.0f}); }},
        {"near the band", [](Misile& m) { m.transform().set_position({-4, 7.999f, 0}); }},
    };
    const int kFrames = 40;
    struct Trace {
        std::vector<std::uint32_t> bits;  // each frame: x, y, z, life and shown
        void add(const Misile& m, engine::Transform& t) {
            const Vec3 p = t.position();
            for (float f : {p.x, p.y, p.z, m.Life_time}) bits.push_back(std::bit_cast<std::uint32_t>(f));
            bits.push_back(m.game_object().active_self());
        }
    };
    auto launch = [&](const Case& c) -> Misile& {
        carried.transform().set_position({-5, 1, 0});
        Misile& m = make_missile(-4, 4);
        c.set(m);
        m.game_object().set_active(true);
        m.Life_time = 0.4f;  // set after the show's own, so that some end by age within the frames
        return m;
    };
    auto own = [](Misile& m) -> engine::Transform& { return m.ThisTransform ? *m.ThisTransform : m.transform(); };
    std::vector<Trace> alone;
    for (const Case& c : cases) {
        Misile& m = launch(c);
        Trace trace;
        for (int f = 0; f < kFrames; ++f) {
            w().frame(kFrame);
            trace.add(m, own(m));
        }
        m.Exit();
        alone.push_back(trace);
    }
    // A plain missile leads the row, so that every case is stepped after another in one run.
    for (std::size_t lead = 0; lead < std::size(cases); ++lead) {
        std::vector<Misile*> row{&launch(cases[0])};
        row.push_back(&launch(cases[lead]));
        std::vector<Trace> traces(row.size());
        for (int f = 0; f < kFrames; ++f) {
            w().frame(kFrame);
            for (std::size_t i = 0; i < row.size(); ++i) traces[i].add(*row[i], own(*row[i]));
        }
        EXPECT_EQ(traces[1].bits, alone[lead].bits) << cases[lead].name;
        for (Misile* m : row) m->Exit();
    }
}

// A missile stepped in the run, which flies on from what it noted of its last step, keeps
// stepping exactly as its own hook steps an identical twin that no walk reaches, whatever changes
// under it in flight: its place, turn, parent or transform, its shot's fields, its age, the time
// step. Compared bit for bit, place, stamp and age, frame after frame.
TEST_F(MisileTest, AMissileFlyingOnFromItsNoteStepsAsItsOwnHookWould) {
    auto& parent = w().create("moving parent");
    parent.transform().set_position({0.5f, -0.25f, 0});
    parent.transform().set_local_scale({2, 2, 1});
    auto& carried = w().create("carried");
    w().wake_all();
    now->MISSILE_SPEED = 1.5f;
    constexpr int kAt = 6;  // the frame whose start changes it, once it has flown on a while
    // A step of a quarter, and then of an eighth, which sums land on the origin exactly.
    constexpr double kQuarterFrame = 1.0 / 64, kEighthFrame = 1.0 / 128;
    constexpr float kQuarterSpeed = 16;
    struct Case {
        const char* name;
        Vec3 from;
        std::function<void(Misile&)> change;
        double dt_after = kFrame;
        double dt = kFrame;
        float speed = Misile::DEFAULT_SPEED;
        bool reaches_origin = false;
    } cases[] = {
        {"left alone", {-4, 1, 0}, [](Misile&) {}},
        {"placed anew", {-4, 1, 0}, [](Misile& m) { m.transform().set_position({-2, 3, 0}); }},
        {"placed at minus zero", {-4, 1, 0}, [](Misile& m) { m.transform().set_position({-2, -0.0f, 0}); }},
        {"placed out of the band", {-4, 1, 0}, [](Misile& m) { m.transform().set_position({-2, 9, 0}); }},
        {"placed on the axis", {-4, 1, 0}, [](Misile& m) { m.transform().set_position({-2, 0, 0}); }},
        {"turned", {-4, 1, 0}, [](Misile& m) { m.transform().set_rotation(30); }},
        {"carried off", {-4, 1, 0}, [&](Misile& m) { m.game_object().set_parent(&parent); }},
        {"through another", {-4, 1, 0}, [&](Misile& m) { m.ThisTransform = &carried.transform(); }},
        {"faster", {-4, 1, 0}, [](Misile& m) { m.Speed = 20.0f; }},
        {"too slow", {-4, 1, 0}, [](Misile& m) { m.Speed = Misile::STILL_THRESHOLD; }},
        {"one-shot", {-4, 1, 0}, [](Misile& m) { m.Oneshot = true; }},
        {"no longer direct", {-4, 1, 0}, [](Misile& m) { m.Direct = false; }},
        {"aged", {-4, 1, 0}, [](Misile& m) { m.Life_time = 0.05f; }},
        {"another time step", {-4, 1, 0}, [](Misile&) {}, kFrame / 3},
        // Along the x axis onto the origin, where the transform is the identity for a frame and
        // its child follows it as it would any parent that does nothing.
        {"onto the origin", {-2.25f, 0, 0}, [](Misile&) {}, kQuarterFrame, kQuarterFrame, kQuarterSpeed, true},
        {"onto the origin later", {-2.25f, 0, 0}, [](Misile&) {}, kEighthFrame, kQuarterFrame, kQuarterSpeed,
         true},
    };
    const int kFrames = 24;
    struct Trace {
        std::vector<std::uint64_t> values;  // each frame: place, stamp, age, working, child's frame
        bool at_origin = false;
        void add(Misile& m, const engine::GameObject& child) {
            engine::Transform& t = m.ThisTransform ? *m.ThisTransform : m.transform();
            const Vec3 p = t.local_position();
            for (float f : {p.x, p.y, p.z, m.Life_time}) values.push_back(std::bit_cast<std::uint32_t>(f));
            values.insert(values.end(), {t.stamp(), m.WORK_Possible, child.transform().world_is_local()});
            at_origin = at_origin || p == Vec3{};
        }
    };
    auto make = [&](const Case& c) -> std::pair<Misile*, engine::GameObject*> {
        carried.transform().set_position({-5, 1, 0});
        Misile& m = make_missile(c.from.x, c.from.y);
        m.Speed = c.speed;
        auto& child = w().create("trail", &m.game_object());
        return {&m, &child};
    };
    for (const Case& c : cases) {
        // A plain one leads the row, so that this one is stepped after another in the run.
        Misile& lead = make_missile(-4, -1);
        auto [flown, flown_child] = make(c);
        auto [twin, twin_child] = make(c);
        lead.game_object().set_active(true);
        flown->game_object().set_active(true);
        twin->Life_time = flown->Life_time;
        twin->WORK_Possible = true;
        Trace in_run, by_hook;
        for (int f = 0; f < kFrames && flown->WORK_Possible; ++f) {
            if (f == kAt) {
                c.change(*flown);
                c.change(*twin);
            }
            w().frame(f < kAt ? c.dt : c.dt_after);
            twin->update();
            in_run.add(*flown, *flown_child);
            by_hook.add(*twin, *twin_child);
        }
        EXPECT_EQ(in_run.values, by_hook.values) << c.name;
        EXPECT_EQ(by_hook.at_origin, c.reaches_origin) << c.name;
        for (Misile* m : {&lead, flown, twin}) m->Exit();
    }
}

// The notes of a missile's flight stay in its world's frame walk while another world plays:
// what was written meanwhile to one world's missiles is looked at when that world's walk comes
// again, even though the other world's walk saw the same writes first.
TEST_F(MisileTest, AWorldsFlightNotesAreLookedAtAgainAfterAnotherWorldPlayed) {
    auto& carried = w().create("carried");
    carried.transform().set_position({-3, 2, 0});
    Misile& here = make_missile(-4, 1);
    here.game_object().set_active(true);
    engine::World other;
    auto& o = other.create("other's missile");
    o.transform().set_position({-4, -1, 0});
    Misile& there = o.add<Misile>();
    other.wake_all();
    for (int f = 0; f < 3; ++f) {
        w().frame(kFrame);
        other.frame(kFrame);
    }
    here.ThisTransform = &carried.transform();
    other.frame(kFrame);
    const Vec3 own = here.transform().position();
    for (int f = 0; f < 3; ++f) {
        const float away = carried.transform().position().x;
        w().frame(kFrame);
        EXPECT_EQ(here.transform().position(), own) << "it no longer moves its own object";
        EXPECT_GT(carried.transform().position().x, away) << "it moves what it was given";
    }
    EXPECT_GT(there.transform().position().x, -4) << "the other world's missile flew";
}
