// The portal on a portal monster: plain or rare at its set-up, the rare life timer and what the
// end of that life or a kill leaves behind.
#include "game/battle/Portal.h"

#include <gtest/gtest.h>

#include <set>

#include "game/data/Sprite_DB.h"
#include "support/BattleFixture.h"

using engine::BigInteger;

namespace {
class PortalTest : public test_support::BattleFixture {
protected:
    // The sprite lists must be filled before any portal is set up, because a set-up picks its
    // frames out of them by index.
    PortalTest() {
        auto& sprites = w().create("sprites").add<Sprite_DB>();
        // Each sprite is named after its list and index, so "red3" is entry 3 of the red list and
        // a test can tell from the string alone which list and which index were used. The loop
        // includes FRAME_INDEX_B itself, since the second main frame is read at that index.
        for (auto [set, name] : {std::pair{&sprites.Portal_Parts_Empty, "empty"}, {&sprites.Portal_Parts_Red, "red"},
                                 {&sprites.Portal_Parts_Green, "green"}, {&sprites.Portal_Parts_Blue, "blue"},
                                 {&sprites.Portal_Parts_Black, "black"}})
            for (int i = 0; i <= Portal::FRAME_INDEX_B; ++i) set->push_back(std::string(name) + std::to_string(i));
        spawn = &w().create("spawn").transform();
        // Any position that differs from the x of 2 checked in the kill test would do. It lets the
        // tests tell a portal put back at its spawn from one left where it stood.
        spawn->set_position({5, 0.5f, 0});
        director->Portal_Spawn = spawn;
        w().wake_all();
        director->GS = GS_RUNNING;
        // Kept at zero, while the kill test still expects exactly one part, so that part does not
        // depend on this percentage.
        now->Portal_Parts_Drop_Per = 0;
    }

    // A portal monster with its portal's frame, part slots and timer, not yet born.
    Enemy& portal_monster() {
        Enemy& e = make_enemy(2);
        e.CH_ID = Fight_Master::PORTAL_MONSTER_ID;
        e.Portal = true;
        e.HP_text = &w().create("hp", &e.game_object()).add<ui::Label>();
        Portal& p = e.game_object().add<Portal>();
        // The link goes both ways: the portal reaches its monster through enemy, and the tests
        // reach the portal through portal_data on line with the same monster.
        p.enemy = &e;
        p.Main_Sprite_A = &w().create("a", &e.game_object()).add<engine::SpriteRenderer>();
        p.Main_Sprite_B = &w().create("b", &e.game_object()).add<engine::SpriteRenderer>();
        for (int i = 0; i < Portal::PART_SLOTS; ++i) {
            auto& slot = w().create("slot", &e.game_object());
            p.Portal_Parts.push_back(&slot.add<engine::SpriteRenderer>());
        }
        p.Timer = &w().create("timer", &e.game_object()).add<ui::Slider>();
        e.portal_data = &p;
        // The children above were created after the constructor's wake_all, so they need a wake of
        // their own before the monster is born.
        w().wake_all();
        return e;
    }
    Enemy& rare_monster() {
        // The pending flag goes up before the birth. The tests use the returned monster as a rare
        // one without calling Setting again, so a flag raised later would leave them a plain
        // portal.
        director->Rare_Portal_Possible = true;
        return born(portal_monster(), 20);
    }
    // Gives the indices of the active part slots in rising order. A vector instead of a count lets
    // a test check which slot is shown as well as how many.
    static std::vector<int> shown_slots(const Portal& p) {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(p.Portal_Parts.size()); ++i)
            if (p.Portal_Parts[i]->game_object().active_self()) out.push_back(i);
        return out;
    }
    // Adds up the parts of every colour and slot, so a part paid into the wrong record or paid
    // twice still changes the sum.
    int parts_owned() const {
        int n = 0;
        for (const auto& record : now->portal_Parts)
            for (int c : record.PORTAL_Parts_count) n += c;
        return n;
    }
    // Steps the portal until it turns plain; the count of steps it took (or the cap).
    static int steps_to_expiry(Portal& p, int cap = 5000) {
        // The cap keeps a portal that never expires from hanging the test. The caller then sees a
        // step count far from the expected one.
        int n = 0;
        while (p.Portal_Color != Portal::PLAIN_COLOR && n < cap) {
            p.fixed_update();
            ++n;
        }
        return n;
    }

    engine::Transform* spawn = nullptr;
};
}  // namespace

TEST_F(PortalTest, ASetUpTurnsRareOnlyWhenARarePortalIsPendingAndTakesTheChance) {
    // With a chance pending and to_default true, rare is false, so the flag is expected to stay
    // up: true && !false. In the last case it is expected down: true && !true. Each round sets the
    // flag itself, so nothing carries over from the round before.
    struct Case {
        bool pending, to_default, rare;
    } const cases[] = {{false, false, false}, {true, true, false}, {false, true, false}, {true, false, true}};
    Enemy& e = born(portal_monster(), 20);
    Portal& p = *e.portal_data;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pending " << c.pending << ", to default " << c.to_default);
        director->Rare_Portal_Possible = c.pending;
        p.Setting(c.to_default);
        EXPECT_EQ(p.Portal_Color != Portal::PLAIN_COLOR, c.rare);
        EXPECT_EQ(director->Rare_Portal_Possible, c.pending && !c.rare) << "only a rare set-up takes the chance";
        EXPECT_EQ(p.Timer->game_object().active_self(), c.rare);
        if (c.rare) {
            // The braces build a list holding one index, so exactly one slot may be shown and it
            // must be the one named by Drop_Parts.
            EXPECT_EQ(shown_slots(p), std::vector<int>{p.Drop_Parts});
            EXPECT_FLOAT_EQ(p.life_time, Portal::RARE_LIFE_TIME);
            EXPECT_FLOAT_EQ(p.Timer->value(), Portal::FULL_TIMER);
        } else {
            EXPECT_TRUE(shown_slots(p).empty());
            EXPECT_EQ(p.Drop_Parts, 0);
            EXPECT_EQ(p.Main_Sprite_A->sprite, "empty" + std::to_string(Portal::FRAME_INDEX_A));
            EXPECT_EQ(p.Main_Sprite_B->sprite, "empty" + std::to_string(Portal::FRAME_INDEX_B));
            EXPECT_TRUE(e.HP_bar->game_object().active_self());
            EXPECT_TRUE(e.HP_text->game_object().active_self());
        }
    }
}

TEST_F(PortalTest, RarePortalsComeInAllFourColoursWithTheirOwnFrameAndPart) {
    // Indexed by Portal_Color, whose rare values run from 1 to 4. Entry 0 only fills the place of
    // the plain colour.
    const char* names[] = {"", "red", "green", "blue", "black"};
    Enemy& e = born(portal_monster(), 20);
    Portal& p = *e.portal_data;
    std::set<int> colours, parts;
    // If the four colours are equally likely, 200 draws miss one of them with a chance of about 4
    // * 0.75^200, far below one in a billion, so the set sizes checked at the end are stable.
    for (int i = 0; i < 200; ++i) {
        // Raised again in each round, because a rare set-up uses the chance up.
        director->Rare_Portal_Possible = true;
        p.Setting(false);
        // These range checks are ASSERTs because the values index names and Portal_Parts below. A
        // value out of range must end the test before it is used.
        ASSERT_GE(p.Portal_Color, 1);
        ASSERT_LE(p.Portal_Color, 4);
        ASSERT_GE(p.Drop_Parts, 0);
        ASSERT_LT(p.Drop_Parts, Portal::PART_SLOTS);
        const std::string set = names[p.Portal_Color];
        EXPECT_EQ(p.Main_Sprite_A->sprite, set + std::to_string(Portal::FRAME_INDEX_A));
        EXPECT_EQ(p.Main_Sprite_B->sprite, set + std::to_string(Portal::FRAME_INDEX_B));
        EXPECT_EQ(p.Portal_Parts[p.Drop_Parts]->sprite, set + std::to_string(p.Drop_Parts));
        colours.insert(p.Portal_Color);
        parts.insert(p.Drop_Parts);
    }
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_EQ(parts.size(), static_cast<std::size_t>(Portal::PART_SLOTS));
}

TEST_F(PortalTest, ALapsedRarePortalStandsRestoredAtTheSpawnAndPaysNothing) {
    // The steps of a whole life at speed 1. At speed 2 each step takes off twice as much, so half
    // as many are expected.
    const int full_steps = static_cast<int>(Portal::RARE_LIFE_TIME / Fight_Master::STEP_INCREMENT);
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "game speed " << speed);
        director->Game_Speed = speed;
        Enemy& e = rare_monster();
        Portal& p = *e.portal_data;
        e.transform().set_position({1, 2, 0});  // walked or pushed away from its spawn
        // Health and bar are both lowered first, otherwise the later checks for full values would
        // pass even if nothing had been restored.
        e.HP = e.Basic_Data.HP / 3;
        e.HP_bar->set_value(0.3f);
        const BigInteger gold_before = gold();
        const int lv = now->LV;

        // The first step is taken by hand to measure how much of the timer one step removes. The 1
        // added to the count below stands for it.
        p.fixed_update();
        EXPECT_NEAR(p.Timer->value(), 1.0f - Fight_Master::STEP_INCREMENT * speed / Portal::RARE_LIFE_TIME, 1e-4f);
        const int steps = 1 + steps_to_expiry(p);
        // One step of tolerance covers the truncated division and the rounding that builds up over
        // many float subtractions.
        EXPECT_NEAR(steps, full_steps / speed, 1.0);

        EXPECT_EQ(p.Portal_Color, Portal::PLAIN_COLOR);
        EXPECT_FALSE(p.Timer->game_object().active_self());
        EXPECT_TRUE(shown_slots(p).empty());
        EXPECT_EQ(p.Main_Sprite_A->sprite, "empty" + std::to_string(Portal::FRAME_INDEX_A));
        EXPECT_EQ(e.HP, e.Basic_Data.HP);
        EXPECT_FLOAT_EQ(e.HP_bar->value(), Enemy::FULL_BAR);
        EXPECT_EQ(e.HP_text->text, Now_Data::INT_to_ABC(e.HP));
        EXPECT_EQ(e.PS, PS_ALIVE);
        EXPECT_FLOAT_EQ(e.transform().position().x, 5);
        EXPECT_FLOAT_EQ(e.transform().position().y, 0.5f + Portal::PORTAL_LIFT);
        EXPECT_EQ(gold(), gold_before);
        EXPECT_EQ(now->LV, lv);
        EXPECT_EQ(parts_owned(), 0);
        // The next speed builds a new monster, so this one is removed and the live list emptied to
        // start that round alone.
        e.Remove();
        director->Live_Enemies.clear();
    }
}

TEST_F(PortalTest, AKilledRarePortalPaysItsPartOnceAndItsTimerNeverRevivesIt) {
    Enemy& e = rare_monster();
    Portal& p = *e.portal_data;
    // Read before the kill, so the expected record does not depend on what Die leaves in the
    // portal.
    const int colour = p.Portal_Color, part = p.Drop_Parts;
    for (int i = 0; i < 900; ++i) p.fixed_update();  // close to the end of its life
    const int lv = now->LV;
    e.Die();
    // Colours start at 1 and records at 0: a kill with colour 2 and part 3 adds to
    // portal_Parts[1].PORTAL_Parts_count[3].
    EXPECT_EQ(now->portal_Parts[colour - 1].PORTAL_Parts_count[part], 1);
    EXPECT_EQ(now->LV, lv + 1);

    // Together with the 900 steps above this runs past the end of the life, where a living portal
    // would be restored.
    for (int i = 0; i < 500; ++i) p.fixed_update();
    EXPECT_NE(e.PS, PS_ALIVE) << "a killed portal monster is not revived";
    EXPECT_EQ(parts_owned(), 1);
    EXPECT_EQ(now->LV, lv + 1);

    // The same slot as a plain enemy later: a colour left over from its portal life does not run.
    e.Remove();
    // Only the flag on the enemy is cleared. The Portal component stays and is stepped again
    // below, so it must leave an enemy that is no portal monster alone.
    e.Portal = false;
    born(e);
    for (int i = 0; i < 500; ++i) p.fixed_update();
    EXPECT_FLOAT_EQ(e.transform().position().x, 2) << "not pulled back to the portal spawn";
}
