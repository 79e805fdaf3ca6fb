/*
 * Checks how a U_time_leader obtains and keeps the time. Time_Load stores the clock's time in
 * world_date and raises Time_reading, and a request still marked as loading is repeated while the
 * world runs. The hand-set clock decides every answer, so the expected times are exact.
 */
#include "game/data/U_time_leader.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/UTime.h"
#include "support/GameFixture.h"
#include "support/ManualClock.h"

using std::chrono::hours;
using test_support::ManualClock;

namespace {
class TimeKeeperTest : public test_support::GameFixture {
  protected:
    U_time_leader& make_keeper(const char* name) {
        auto& o = w().create(name);
        UTime& source = o.add<UTime>();
        U_time_leader& k = o.add<U_time_leader>();
        // The source is linked before wake, so the keeper does not wake without one.
        k.utime = &source;
        o.wake();
        return k;
    }
    ManualClock clock;
};
}  // namespace

TEST_F(TimeKeeperTest, HoldsTheClocksTimeAsSoonAsItAsks) {
    U_time_leader& keeper = make_keeper("keeper");
    EXPECT_FALSE(keeper.Time_reading);
    keeper.Time_Load();
    EXPECT_TRUE(keeper.Time_reading);
    EXPECT_FALSE(keeper.time_Load_ING);
    const engine::DateTime asked = clock.now();
    EXPECT_EQ(keeper.world_date, asked);

    // The answer stays as it was until the next request.
    clock.advance(hours{2});
    w().run_for(3.0);
    EXPECT_EQ(keeper.world_date, asked);
}

TEST_F(TimeKeeperTest, RepeatsARequestLeftUnanswered) {
    U_time_leader& keeper = make_keeper("keeper");
    keeper.Time_Load();
    // As if the answer had not come: the waiting routine asks again after its first wait.
    keeper.Time_reading = false;
    keeper.time_Load_ING = true;
    clock.advance(hours{1});
    // Half the first wait is too short for a repeat. The full wait that follows brings the total
    // to one and a half, past the moment the repeat is due.
    w().run_for(U_time_leader::FIRST_WAIT / 2);
    EXPECT_TRUE(keeper.time_Load_ING);
    w().run_for(U_time_leader::FIRST_WAIT);
    EXPECT_FALSE(keeper.time_Load_ING);
    EXPECT_TRUE(keeper.Time_reading);
    EXPECT_EQ(keeper.world_date, clock.now());
}

TEST_F(TimeKeeperTest, ASecondKeeperRemovesItselfAndLeavesTheFirstRegistered) {
    U_time_leader& first = make_keeper("first");
    make_keeper("second");
    EXPECT_EQ(U_time_leader::me, &first);
    // The second keeper leaves the world only once a frame has run. The registration is checked
    // before and after, since its removal must not clear or replace the first.
    w().frame(1.0 / 60);
    EXPECT_EQ(w().find("second"), nullptr);
    EXPECT_EQ(U_time_leader::me, &first);
}
