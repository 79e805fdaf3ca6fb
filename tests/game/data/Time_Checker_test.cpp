#include "game/data/Time_Checker.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/data/Security.h"
#include "game/data/UTime.h"
#include "game/data/U_time_leader.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "support/ManualClock.h"

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using test_support::ManualClock;

namespace {
constexpr const char* kKey = "LAST_VISIT";

// A time keeper with its time source, as the game scene makes them, over a hand-set clock.
class TimeCheckerTest : public test_support::GameFixture {
  protected:
    TimeCheckerTest() {
        auto& o = w().create("U_time_leader");
        UTime& source = o.add<UTime>();
        keeper = &o.add<U_time_leader>();
        keeper->utime = &source;
        o.wake();
    }
    test_support::InstalledFrameworkStore store;
    ManualClock clock;
    U_time_leader* keeper = nullptr;
};
}  // namespace

TEST_F(TimeCheckerTest, CountsWholeSecondsSinceAStoredTimeAndNothingWithoutOne) {
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), Time_Checker::NO_TIME);

    Time_Checker::Time_Save(kKey);
    clock.advance(milliseconds{90'750});
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), 90);
    // The clock set back past the stored time: a negative count, cut toward zero.
    clock.advance(seconds{-120});
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, true), -29);
    // A century away is more seconds than an int holds: held at the largest.
    clock.advance(hours{24 * 365 * 100});
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), INT_MAX);
    // As far back the other way, the count stays a number: never the mark for no stored time.
    clock.advance(hours{-2 * 24 * 365 * 100});
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), Time_Checker::NO_TIME + 1);

    Time_Checker::Time_Remove(kKey);
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), Time_Checker::NO_TIME);
}

TEST_F(TimeCheckerTest, MeasuresFromTheTimeNowNotTheKeepersLastAnswer) {
    keeper->Time_Load();
    clock.advance(hours{1});
    // Saving an hour after the keeper last asked stores the time of saving.
    Time_Checker::Time_Save(kKey);
    EXPECT_EQ(Security::GetString(kKey, ""), clock.now().to_text());
    clock.advance(seconds{5});
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), 5);
}

TEST_F(TimeCheckerTest, StoresNothingAndMeasuresNothingWhenTheTimeCannotBeRead) {
    Time_Checker::Time_Save(kKey);
    clock.advance(seconds{30});
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), 30);

    keeper->utime = nullptr;  // every answer now fails
    clock.advance(seconds{30});
    Time_Checker::Time_Save(kKey);
    EXPECT_FALSE(keeper->Time_reading);
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), Time_Checker::NO_TIME) << "not the last difference again";
    EXPECT_EQ(Time_Checker::DAY_LOAD(kKey), Time_Checker::NO_TIME);

    // The mark was not renewed while the time was unreadable.
    keeper->utime = UTime::_instance;
    EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), 60);
}

TEST_F(TimeCheckerTest, AFirstSceneVisitStoresItsTimeAndLaterVisitsCountFromIt) {
    constexpr int scene = 3;
    EXPECT_EQ(Time_Checker::Get_Scene_Visit_Time(scene), Time_Checker::NO_VISIT);
    EXPECT_EQ(Security::GetString(Time_Checker::scene_key(scene), ""), clock.now().to_text());
    EXPECT_EQ(Time_Checker::scene_key(scene), std::string("TIME_SCENE_FINAL_VISIT3"));

    clock.advance(milliseconds{125'500});
    EXPECT_EQ(Time_Checker::Get_Scene_Visit_Time(scene), 125);
    EXPECT_EQ(Time_Checker::Get_Scene_Visit_Time(scene + 1), Time_Checker::NO_VISIT)
        << "each scene its own time";

    // A clock set back before the last visit counts as no visit.
    clock.advance(minutes{-10});
    EXPECT_EQ(Time_Checker::Get_Scene_Visit_Time(scene), Time_Checker::NO_VISIT);

    // Saving the visit again starts the count over.
    Time_Checker::SCENE_Final_Time_Save(scene);
    clock.advance(seconds{7});
    EXPECT_EQ(Time_Checker::Get_Scene_Visit_Time(scene), 7);
}

TEST_F(TimeCheckerTest, ADayChangesAtLocalMidnight) {
    struct Case {
        engine::DateTime stored, now;
        int days;
    };
    const Case cases[] = {
        {ManualClock::at(2025, 3, 9, 23, 59, 59), ManualClock::at(2025, 3, 10, 0, 0, 0), 1},
        {ManualClock::at(2025, 3, 10, 0, 0, 0), ManualClock::at(2025, 3, 10, 23, 59, 59), 0},
        {ManualClock::at(2024, 12, 31, 23, 0, 0), ManualClock::at(2025, 1, 1, 1, 0, 0), 1},
        {ManualClock::at(2024, 6, 1, 12, 0, 0), ManualClock::at(2025, 6, 1, 12, 0, 0), 365},
        {ManualClock::at(2024, 2, 28, 12, 0, 0), ManualClock::at(2024, 3, 1, 12, 0, 0), 2},
        {ManualClock::at(2025, 3, 10, 8, 0, 0), ManualClock::at(2025, 3, 9, 8, 0, 0), -1},
        // Flown west: an hour later on the time line, but the local day is the one before.
        {ManualClock::at(2025, 3, 10, 7, 0, 0, 9 * 60), ManualClock::at(2025, 3, 9, 23, 0, 0, 0), -1},
    };
    EXPECT_EQ(Time_Checker::DAY_LOAD(kKey), Time_Checker::NO_TIME);
    for (const auto& c : cases) {
        clock.set(c.stored);
        Time_Checker::Time_Save(kKey);
        clock.set(c.now);
        EXPECT_EQ(Time_Checker::DAY_LOAD(kKey), c.days) << c.stored.to_text() << " -> " << c.now.to_text();
    }
}

TEST_F(TimeCheckerTest, ADamagedStoredTimeReadsAsNoneAndASceneTimeIsRenewed) {
    constexpr int scene = 1;
    for (const char* damaged : {"garbage", "2025-06-15T12:00:00.000+09:00x", "2025-02-30T12:00:00.000+09:00",
                                "99999999999999999999999999999"}) {
        Security::SetString(kKey, damaged);
        EXPECT_EQ(Time_Checker::Time_LOAD(kKey, false), Time_Checker::NO_TIME) << damaged;
        EXPECT_EQ(Time_Checker::DAY_LOAD(kKey), Time_Checker::NO_TIME) << damaged;

        Security::SetString(Time_Checker::scene_key(scene), damaged);
        EXPECT_EQ(Time_Checker::SCENE_Final_Time_Load(scene), clock.now()) << damaged;
        EXPECT_EQ(Security::GetString(Time_Checker::scene_key(scene), ""), clock.now().to_text());
    }
}

TEST(Time_Checker, ShowsARemainingTimeInOneTwoOrThreeNumbers) {
    struct Case {
        float left;
        const char* label;
        const char* label_noT;
        int units;
    };
    const Case cases[] = {
        {0.0f, "0", "0.0s", 1},
        {59.5f, "59", "59.5s", 1},
        {60.0f, "60", "60.0s", 2},
        {61.0f, "1:01", "1m 01s", 2},
        {3599.0f, "59:59", "59m 59s", 60},
        {3600.0f, "60:00", "60m 00s", 61},
        {3601.0f, "1:00:01", "1h 00m 01s", 61},
        {90061.5f, "25:01:01", "25h 01m 01s", 1502},
        {-5.0f, "-5", "-5.0s", 1},
        // Beyond the whole numbers: held at the largest, never undefined.
        {1e12f, "596523:07:07", "596523h 07m 07s", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Time_Checker::ShowTime_Label(c.left), c.label) << c.left;
        EXPECT_EQ(Time_Checker::ShowTime_Label_noT(c.left), c.label_noT) << c.left;
        EXPECT_EQ(Time_Checker::Show_INT(c.left), c.units) << c.left;
    }
    EXPECT_EQ(Time_Checker::ShowTime_Label(std::nanf("")), "0");
    EXPECT_EQ(Time_Checker::Show_INT(std::nanf("")), 1);
}
