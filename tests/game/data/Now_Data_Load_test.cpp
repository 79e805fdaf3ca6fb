/*
 * Writes entries into the save store, loads them into a new save state and compares its fields,
 * the store after the load and the hub's speed label with what was written. `start()` drives this
 * path: it adds another save state and runs DATALOAD on it, while the fixture's own `data` plays
 * the running game whose changes must survive. The store is shared by the starts within a test, so
 * a load also reads what the one before it wrote back. Currencies are stored as the amount plus a
 * mask, so a held value means something only beside its own mask.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/shell/UI_Master.h"
#include "support/GameFixture.h"
#include "support/InstalledFrameworkStore.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {

// A hub with its two sub-quest slots and speed label, the cannon and a save state over an empty
// store. `start()` makes a second save state and loads it, as the next start of the game does.
class LoadTest : public test_support::GameFixture {
protected:
    LoadTest() {
        auto& hub = w().create("hub");
        ui = &hub.add<UI_Master>();
        for (int slot = 0; slot < 2; ++slot) {
            auto& o = w().create("quest " + std::to_string(slot));
            // The slots begin hidden, and a start without a saved quest must leave them so.
            o.set_active(false);
            Sub_Quest_UI& q = o.add<Sub_Quest_UI>();
            q.Slot = slot;
            ui->sub_quest_ui.push_back(&q);
        }
        ui->Speed_Label = &w().create("speed").add<ui::Label>();
        cannon = &w().create("cannon").add<Main_Player>();
        data = &w().create("save state").add<Now_Data>();
        w().wake_all();
    }

    // Earlier save states stay in the world beside the new one, so a test can go on reading `data`
    // or an older result after a further start.
    Now_Data& start(bool vip = false) {
        auto& o = w().create("next start");
        Now_Data& d = o.add<Now_Data>();
        // Set ahead of waking and loading, because the one-time steps of a first start depend on
        // it: a VIP build ends with 100 medals.
        d.VIP_Version = vip;
        w().wake_all();
        d.DATALOAD();
        return d;
    }

    // Held 1188 under mask 1111 is an amount of 77.
    static BigInteger real(const BigInteger& held, int mask) { return held - mask; }
    static bool fresh_mask(int mask) { return mask >= Now_Data::MASK_LOW && mask < Now_Data::MASK_HIGH; }

    test_support::InstalledFrameworkStore store;
    UI_Master* ui = nullptr;
    Main_Player* cannon = nullptr;
    Now_Data* data = nullptr;
};

// One saved field: how a save writes it under its key(s), and what the load must give back.
struct Saved {
    std::string name;
    std::function<void()> write;
    std::function<bool(const Now_Data&)> loaded;
};

// Distinct values per field, so that two fields sharing a key would show; big integers past the
// 32-bit range, as long-running counters get.
template <class T>
T value_of(int n) {
    // A quarter is exact in binary, so the loaded float can be compared with ==: n = 13 gives
    // 13.25.
    if constexpr (std::is_same_v<T, float>) return static_cast<float>(n) + 0.25f;
    else if constexpr (std::is_same_v<T, BigInteger>) return BigInteger::pow10(12) * n;
    else return n;
}
template <class T>
void store_value(const std::string& key, const T& value) {
    // Picks the setter by type: BigInteger goes in as decimal text, and what is neither float nor
    // BigInteger as an int.
    if constexpr (std::is_same_v<T, float>) Security::SetFloat(key, value);
    else if constexpr (std::is_same_v<T, BigInteger>) Security::SetString(key, value.to_string());
    else Security::SetInt(key, value);
}

struct Table {
    std::vector<Saved> all;
    // Raised before use, so the first entry gets 12. Scalars take the number itself and arrays a
    // hundred times it: the first array holds 1200, 1201 and so on, the float after it 13.25.
    int next = 11;
    template <class T>
    void scalar(std::string key, T Now_Data::*f) {
        const T value = value_of<T>(++next);
        // The closures copy key, value and member pointer and hold nothing of the Table, so they
        // remain usable after it is gone.
        all.push_back({key, [=] { store_value(key, value); }, [=](const Now_Data& d) { return d.*f == value; }});
    }
    // Every element under the array's key and its index, over the lengths a fresh object has.
    template <class T>
    void array(std::string key, std::vector<T> Now_Data::*f) {
        // Bases lie 100 apart, so arrays of up to 100 elements share no value.
        const int base = (++next) * 100;
        all.push_back({key,
                       [=] {
                           // A default-built object gives the length, as the load is expected to
                           // fill an array of that size.
                           for (std::size_t i = 0; i < (Now_Data().*f).size(); ++i)
                               store_value(SaveKeys::indexed(key, i), value_of<T>(base + static_cast<int>(i)));
                       },
                       [=](const Now_Data& d) {
                           // An array that came back empty has no element to disagree, so it is
                           // ruled out first.
                           bool same = !(d.*f).empty();
                           for (std::size_t i = 0; i < (d.*f).size(); ++i)
                               same = same && (d.*f)[i] == value_of<T>(base + static_cast<int>(i));
                           return same;
                       }});
    }
};

// A saved value's key is its field's name; saves made by earlier builds use these keys.
#define SCALAR(f) t.scalar(#f, &Now_Data::f)
// Both macros act on a local named `t`, so they work inside saved_fields() and are undefined after
// it.
#define ARRAY(f) t.array(#f, &Now_Data::f)

// The order of the entries decides their values, and the load's repairs compare some fields with
// each other, so two places below depend on which entry comes first.
std::vector<Saved> saved_fields() {
    Table t;
    ARRAY(EventShopItem_Used);
    SCALAR(Missile_Buff_Time);
    SCALAR(Mineral_Buff_Time);
    SCALAR(Cooltime_Buff_Time);
    SCALAR(Mineral_CART_Buff_Time);
    SCALAR(LV);
    // Listed after LV and so one higher, 18 against 17. Swapped, the best level would lie below
    // the level and the load would raise it.
    SCALAR(BEST_LV);
    SCALAR(LAST_DIABLO);
    SCALAR(LV_Misile);
    ARRAY(Misile_TIER);
    ARRAY(EQUIP_MISILEs);
    ARRAY(Misile_Parts);
    ARRAY(Bazuka_Parts);
    SCALAR(Bazuka_ID);
    ARRAY(Bazuka_Possible);
    ARRAY(Active_Skill_LV);
    ARRAY(Now_Unit_LV);
    ARRAY(Now_Unit_Tier);
    ARRAY(Now_Artifact_LV);
    // The parts before the levels: a level at or above its parts count is left as saved.
    ARRAY(Diablo_Artifact_Parts_count);
    // Parts count from 3100 and levels from 3200. In the other order the levels would be lower
    // than their parts and be raised by the load.
    ARRAY(Diablo_Artifact_LV);
    ARRAY(Building_LV);
    ARRAY(Building_Point);
    ARRAY(Buidling_Working_time_Check);
    ARRAY(BOX_Count);
    ARRAY(Archievement_LV);
    ARRAY(HIDDEN);
    SCALAR(NOW_Subquest_A_ID);
    SCALAR(NOW_Subquest_B_ID);
    SCALAR(CLEAR_QUEST);
    SCALAR(ALL_PROMOTE);
    SCALAR(ALL_HIDDEN);
    SCALAR(Archievemnet_Upgrade_LV);
    SCALAR(Arch_Star);
    SCALAR(Autoshot_EXP);
    SCALAR(Autoshot_LV);
    SCALAR(MINERALBOOM_EXP);
    SCALAR(MINERALBOOM_LV);
    SCALAR(Booster_LOCKON);
    SCALAR(Booster_MINERAL_MINE);
    SCALAR(NOW_DUNGEON_CHAPTER);
    SCALAR(NOW_DUNGEON_LV);
    SCALAR(DIABLO_LAPTIME);
    SCALAR(ALL_TAP);
    SCALAR(ALL_MINERAL);
    SCALAR(ALL_GAS);
    SCALAR(ALL_P_STONE);
    SCALAR(ALL_PLAYTIME);
    SCALAR(ALL_KILL);
    SCALAR(ALL_BOSSKILL);
    SCALAR(ALL_DUNGEON_CLEAR);
    SCALAR(ALL_SKILL_USE);
    SCALAR(ALL_FAIRY);
    SCALAR(ALL_DROPPORT);
    SCALAR(NOW_TAP);
    SCALAR(NOW_KILL);
    SCALAR(NOW_BOSSKILL);
    SCALAR(NOW_PLAYTIME);
    SCALAR(NOW_SKILL_USE);
    SCALAR(NOW_FARIY);
    SCALAR(NOW_DROPPORT);
    auto& all = t.all;
    // Portal parts: one key per colour and part.
    all.push_back({"PORTAL_Parts_count",
                   [] {
                       // Colour 1, part 2 is stored as 13 and colour 2, part 1 as 22, so a swap of
                       // the two indices would show.
                       for (std::size_t p = 0; p < Now_Data::PORTAL_COLOURS; ++p)
                           for (std::size_t j = 0; j < Now_Data::HIDDEN_LENGTH; ++j)
                               Security::SetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j),
                                                static_cast<int>(10 * p + j + 1));
                   },
                   [](const Now_Data& d) {
                       bool same = true;
                       for (std::size_t p = 0; p < d.portal_Parts.size(); ++p)
                           for (std::size_t j = 0; j < d.portal_Parts[p].PORTAL_Parts_count.size(); ++j)
                               same = same && d.portal_Parts[p].PORTAL_Parts_count[j] == static_cast<int>(10 * p + j + 1);
                       return same;
                   }});
    // Saved as a count: 3 comes back as three elements of IAIP_ITEM_VALUE.
    all.push_back({"IAIP_Items", [] { Security::SetInt(SaveKeys::IAIP_Items, 3); },
                   [](const Now_Data& d) { return d.IAIP_Items == std::vector<int>(3, Now_Data::IAIP_ITEM_VALUE); }});
    // Bought with the tier that holds it: a speed no tier holds goes back to none.
    all.push_back({"IAP_GameSpeed",
                   [] {
                       Security::SetInt(SaveKeys::Possible_Speed, 2);
                       Security::SetInt(SaveKeys::IAP_GameSpeed, 2);
                   },
                   [](const Now_Data& d) { return d.IAP_GameSpeed == 2.0f; }});
    return all;
}
#undef SCALAR
#undef ARRAY

}  // namespace

TEST_F(LoadTest, EverySavedFieldComesBackFromItsKey) {
    const auto fields = saved_fields();
    for (const auto& f : fields) f.write();
    // The currencies as a save holds them: masked, with their masks.
    Security::SetInt(SaveKeys::PASWORD_KI_A, 4321);
    // Gold of 10^30 under mask 4321. The others below work out as 1188 - 1111 = 77, 2225 - 2222 =
    // 3, 3337 - 3333 = 4 and, for the candy, 5560 - 5555 = 5.
    Security::SetString(SaveKeys::GOLD, (BigInteger::pow10(30) + 4321).to_string());
    Security::SetInt(SaveKeys::PASWORD_KI_B, 1111);
    Security::SetString(SaveKeys::CRYSTAL, "1188");
    Security::SetInt(SaveKeys::PASWORD_KI_C, 2222);
    Security::SetString(SaveKeys::MEDAL, "2225");
    Security::SetInt(SaveKeys::PASWORD_KI_D, 3333);
    Security::SetString(SaveKeys::P_STONE, "3337");
    Security::SetInt(SaveKeys::PASWORD_Event_Candy, 5555);
    Security::SetInt(SaveKeys::Event_Candy, 5560);
    // Taken after the writes and before the load, so that any gain booked while loading would
    // change the text.
    const std::string mined = Security::GetString(SaveKeys::ALL_MINERAL, "");
    // A cart running while the game starts does not double what was saved.
    cannon->Mineral_CART_ING = true;

    const Now_Data& d = start();
    for (const auto& f : fields) EXPECT_TRUE(f.loaded(d)) << f.name;
    EXPECT_EQ(real(d.GOLD, d.PASWORD_KI_A), BigInteger::pow10(30));
    EXPECT_EQ(real(d.CRYSTAL, d.PASWORD_KI_B), 77);
    EXPECT_EQ(real(d.MEDAL, d.PASWORD_KI_C), 3);
    EXPECT_EQ(real(d.P_STONE, d.PASWORD_KI_D), 4);
    EXPECT_EQ(d.Event_Candy - d.PASWORD_Event_Candy, 5);
    // The amounts above must hold under masks drawn anew, so held values and masks are checked as
    // a difference and not against the stored numbers.
    for (int mask : {d.PASWORD_KI_A, d.PASWORD_KI_B, d.PASWORD_KI_C, d.PASWORD_KI_D, d.PASWORD_Event_Candy})
        EXPECT_TRUE(fresh_mask(mask)) << mask;
    EXPECT_NE(d.PASWORD_KI_A, 4321) << "the loaded gold carries a fresh mask";
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_MINERAL, ""), mined) << "loaded gold is no gain";
    EXPECT_TRUE(cannon->Mineral_CART_ING);
    // Both slots are set up with their saved quests (which this table-less world cannot show).
    EXPECT_EQ(ui->sub_quest_ui[0]->Sub_Quest_ID, d.NOW_Subquest_A_ID);
    EXPECT_EQ(ui->sub_quest_ui[1]->Sub_Quest_ID, d.NOW_Subquest_B_ID);
    // The bought speed comes back as it was bought, not stepped on to the next setting.
    EXPECT_EQ(ui->Speed_Label->text, "x3");
}

TEST_F(LoadTest, AFirstStartTakesTheDefaultsAndItsOneTimeStepsOnlyOnce) {
    for (bool vip : {false, true}) {
        SCOPED_TRACE(vip ? "VIP build" : "normal build");
        // Without an empty store the second round would find the markers of the first and skip the
        // one-time steps.
        Security::DeleteAll();
        // The current language outlives a start, so it is cleared for the check that the start set
        // it.
        ui::Localization::clear();
        const Now_Data& d = start(vip);
        EXPECT_EQ(d.LV, Stage_Levels::START_LV);
        EXPECT_EQ(d.BEST_LV, Stage_Levels::START_LV);
        EXPECT_EQ(real(d.GOLD, d.PASWORD_KI_A), 0);
        EXPECT_EQ(real(d.CRYSTAL, d.PASWORD_KI_B), 0);
        EXPECT_EQ(real(d.MEDAL, d.PASWORD_KI_C), vip ? 100 : 0);
        EXPECT_EQ(real(d.P_STONE, d.PASWORD_KI_D), 0);
        EXPECT_EQ(d.ALL_MINERAL, 0);
        EXPECT_EQ(d.Misile_TIER.size(), Now_Data::MISSILES);
        EXPECT_EQ(d.Misile_TIER[0], Now_Data::FIRST_OWNED_TIER) << "the first missile is owned";
        EXPECT_EQ(d.IAP_GameSpeed, 0.0f);
        EXPECT_TRUE(d.IAIP_Items.empty());
        EXPECT_EQ(d.NOW_Subquest_A_ID, Sub_Quest_UI::NO_QUEST);
        EXPECT_FALSE(ui->sub_quest_ui[0]->game_object().active_self());
        EXPECT_FALSE(ui->sub_quest_ui[1]->game_object().active_self());
        EXPECT_EQ(ui->Speed_Label->text, "") << "no bought speed, nothing applied";
        // The fallback -1 tells a missing marker from a stored one; the start has to write it.
        EXPECT_EQ(Security::GetInt(SaveKeys::Starter_Grant, -1), Now_Data::STARTER_GRANT_GIVEN);
        EXPECT_EQ(Security::GetInt(SaveKeys::Save_Format, -1), Now_Data::SAVE_FORMAT_CURRENT);
        EXPECT_EQ(Security::GetString(SaveKeys::Language, ""), Now_Data::DEFAULT_LANGUAGE);
        EXPECT_EQ(ui::Localization::language(), Now_Data::DEFAULT_LANGUAGE);
    }

    // A later start keeps what the player and older saves stored, and applies the stored language.
    Security::SetInt(SaveKeys::Save_Format, 7);
    Security::SetString(SaveKeys::Language, "Testish");
    ui::Localization::load_text("Testish", "A=a");
    Security::SetInt(SaveKeys::Starter_Grant, Now_Data::STARTER_GRANT_NOT_GIVEN);
    Security::SetInt(SaveKeys::PASWORD_KI_A, 2000);
    // Gold of 2005 - 2000 = 5 with the grant marked as not given: the load must leave the mark as
    // it is.
    Security::SetString(SaveKeys::GOLD, "2005");
    start();
    EXPECT_EQ(Security::GetInt(SaveKeys::Save_Format, -1), 7);
    EXPECT_EQ(Security::GetString(SaveKeys::Language, ""), "Testish");
    EXPECT_EQ(ui::Localization::language(), "Testish");
    EXPECT_EQ(Security::GetInt(SaveKeys::Starter_Grant, -1), Now_Data::STARTER_GRANT_NOT_GIVEN)
        << "a player with gold is not granted";
    Security::SetString(SaveKeys::Language, Now_Data::DEFAULT_LANGUAGE);
    // With another language's text loaded in between, finding English afterwards shows that the
    // start applied the stored name.
    ui::Localization::load_text("Other", "A=b");
    start();
    EXPECT_EQ(ui::Localization::language(), "English") << "a stored language is applied at every start";
}

TEST_F(LoadTest, RepairsRaiseTheFirstMissileAndDiabloLevelsAndDamagedValuesReadAsDefaults) {
    struct Diablo {
        int level, parts, loaded;
    };
    // The level ends as the larger of the two: 2 with 5 parts becomes 5, 7 with 3 parts stays 7,
    // and 0 with none stays 0.
    const std::vector<Diablo> artifacts = {{2, 5, 5}, {5, 5, 5}, {7, 3, 7}, {0, 0, 0}};
    for (std::size_t i = 0; i < artifacts.size(); ++i) {
        Security::SetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_LV, i), artifacts[i].level);
        Security::SetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_Parts_count, i), artifacts[i].parts);
    }
    // Missile 0 and missile 1 start from the same unowned tier, so the difference after the load
    // is the repair.
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, 0), Now_Data::UNOWNED_TIER);
    Security::SetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, 1), Now_Data::UNOWNED_TIER);
    // Damaged entries: a held value that is no number beside its mask, a level that is no number.
    Security::SetInt(SaveKeys::PASWORD_KI_A, 5000);
    // Falling back to a default of 0 for the text and then taking off the mask would give -5000,
    // so the pair has to be judged before the subtraction.
    Security::SetString(SaveKeys::GOLD, "12x");
    Security::SetInt(SaveKeys::PASWORD_Event_Candy, 6000);
    Security::SetString(SaveKeys::Event_Candy, "many");
    Security::SetString(SaveKeys::LV, "abc");

    const Now_Data& d = start();
    for (std::size_t i = 0; i < artifacts.size(); ++i) {
        EXPECT_EQ(d.Diablo_Artifact_LV[i], artifacts[i].loaded) << i;
        // The repair must reach the store as well as the object.
        EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Diablo_Artifact_LV, i), -1), artifacts[i].loaded) << i;
    }
    EXPECT_EQ(d.Misile_TIER[0], Now_Data::FIRST_OWNED_TIER);
    EXPECT_EQ(Security::GetInt(SaveKeys::indexed(SaveKeys::Misile_TIER, 0), -1), Now_Data::FIRST_OWNED_TIER);
    EXPECT_EQ(d.Misile_TIER[1], Now_Data::UNOWNED_TIER) << "only the first missile is repaired";
    EXPECT_EQ(real(d.GOLD, d.PASWORD_KI_A), 0) << "never the default less a stale mask";
    EXPECT_EQ(d.Event_Candy - d.PASWORD_Event_Candy, 0);
    EXPECT_EQ(d.LV, Stage_Levels::START_LV);
}

// A held value and its mask are one reading: with either side missing or unreadable, or the held
// value below its mask, the amount reads as zero under a fresh mask instead of a made-up one.
TEST_F(LoadTest, ACurrencyWhoseHeldValueAndMaskDoNotBelongTogetherReadsAsZero) {
    struct Pair {
        std::string_view key, mask_key;
        BigInteger Now_Data::*held;
        int Now_Data::*mask;
    };
    const Pair pairs[] = {
        {SaveKeys::GOLD, SaveKeys::PASWORD_KI_A, &Now_Data::GOLD, &Now_Data::PASWORD_KI_A},
        {SaveKeys::CRYSTAL, SaveKeys::PASWORD_KI_B, &Now_Data::CRYSTAL, &Now_Data::PASWORD_KI_B},
        {SaveKeys::MEDAL, SaveKeys::PASWORD_KI_C, &Now_Data::MEDAL, &Now_Data::PASWORD_KI_C},
        {SaveKeys::P_STONE, SaveKeys::PASWORD_KI_D, &Now_Data::P_STONE, &Now_Data::PASWORD_KI_D},
    };
    struct Damage {
        const char* what;
        // An empty optional means the key is deleted, which is not the same as a stored text that
        // does not parse.
        std::optional<std::string> held, mask;
    };
    // The two seen: a damaged mask beside a real held value, and a held value copied from an entry
    // with a smaller mask.
    const Damage damages[] = {
        {"mask missing", "103734", std::nullopt},
        {"mask unreadable", "103734", "99x"},
        {"held missing", std::nullopt, "99172"},
        {"held unreadable", "1e5", "99172"},
        {"held below its mask", "37350", "99172"},
    };
    // Marked as given, so that the starter step has no part in the amounts checked below.
    Security::SetInt(SaveKeys::Starter_Grant, Now_Data::STARTER_GRANT_GIVEN);
    for (const Damage& damage : damages) {
        for (const Pair& p : pairs) {
            // Deleting matters from the second round on: the previous start has saved a repaired
            // pair under these keys.
            damage.held ? Security::SetString(p.key, *damage.held) : Security::DeleteKey(p.key);
            damage.mask ? Security::SetString(p.mask_key, *damage.mask) : Security::DeleteKey(p.mask_key);
        }
        damage.held ? Security::SetString(SaveKeys::Event_Candy, *damage.held) : Security::DeleteKey(SaveKeys::Event_Candy);
        damage.mask ? Security::SetString(SaveKeys::PASWORD_Event_Candy, *damage.mask)
                    : Security::DeleteKey(SaveKeys::PASWORD_Event_Candy);
        engine::Log::clear();
        const Now_Data& d = start();
        for (const Pair& p : pairs) {
            // Plain subtraction would give 37350 - 99172 = -61822 for the last case, and the whole
            // 103734 as an amount if a missing mask counted as 0.
            EXPECT_EQ(real(d.*p.held, d.*p.mask), 0) << damage.what << " " << p.key;
            EXPECT_TRUE(fresh_mask(d.*p.mask)) << damage.what << " " << p.key;
            EXPECT_EQ(Security::GetString(p.key, ""), (d.*p.held).to_string()) << "the repaired pair is saved";
        }
        EXPECT_EQ(d.Event_Candy - d.PASWORD_Event_Candy, 0) << damage.what;
        EXPECT_TRUE(engine::Log::contains("the saved GOLD and its mask do not belong together")) << damage.what;
    }
    // A sound pair keeps its amount, down to zero.
    for (const auto& [held, amount] : {std::pair{"99172", 0}, std::pair{"103734", 103734 - 99172}}) {
        // Equal to the mask is a real amount of zero and not damage, as only a held value below it
        // is; 103734 keeps 4562.
        Security::SetString(SaveKeys::GOLD, held);
        Security::SetString(SaveKeys::PASWORD_KI_A, "99172");
        const Now_Data& d = start();
        EXPECT_EQ(real(d.GOLD, d.PASWORD_KI_A), amount) << held;
    }
}

TEST_F(LoadTest, LoadedLevelsAndCountersOutOfRangeAreRepairedLoggedAndSaved) {
    struct Case {
        const char* what;
        int lv, best_lv;
        int loaded_lv, loaded_best;
    };
    const int start_lv = Stage_Levels::START_LV;
    // The best level is raised to at least the loaded level: 60 with best 30 gives 60, and 25 with
    // best -1 gives 25.
    for (const Case c : {Case{"a level below the first", -5, 40, start_lv, 40},
                         Case{"a negative best level", 25, -1, 25, 25},
                         Case{"a best level below the level", 60, 30, 60, 60},
                         Case{"past the stage table the stage goes on", 100000, 100000, 100000, 100000},
                         Case{"sound", 33, 47, 33, 47}}) {
        Security::SetInt(SaveKeys::LV, c.lv);
        Security::SetInt(SaveKeys::BEST_LV, c.best_lv);
        engine::Log::clear();
        const Now_Data& d = start();
        EXPECT_EQ(d.LV, c.loaded_lv) << c.what;
        EXPECT_EQ(d.BEST_LV, c.loaded_best) << c.what;
        EXPECT_EQ(Security::GetInt(SaveKeys::LV, 0), c.loaded_lv) << c.what;
        EXPECT_EQ(Security::GetInt(SaveKeys::BEST_LV, 0), c.loaded_best) << c.what;
        // Derived from the case, so the log is checked both ways: a repair must be logged and a
        // sound pair must not be.
        const bool repaired = c.lv != c.loaded_lv || c.best_lv != c.loaded_best;
        EXPECT_EQ(engine::Log::contains("is out of range"), repaired) << c.what;
        engine::Log::clear();
        // This start reads what the one before it saved; it stays silent because the repaired
        // values, not the damaged ones, are in the store.
        start();
        EXPECT_FALSE(engine::Log::contains("is out of range")) << c.what << ": logged once, not at every start";
    }

    Security::SetString(SaveKeys::ALL_KILL, "-61822");
    Security::SetString(SaveKeys::NOW_TAP, "-3");
    Security::SetString(SaveKeys::Arch_Star, "-1");
    // A sound counter among the damaged ones: it must keep its 12 while the others go to 0.
    Security::SetString(SaveKeys::ALL_BOSSKILL, "12");
    const Now_Data& d = start();
    EXPECT_EQ(d.ALL_KILL, BigInteger(0));
    EXPECT_EQ(d.NOW_TAP, BigInteger(0));
    EXPECT_EQ(d.Arch_Star, BigInteger(0));
    EXPECT_EQ(d.ALL_BOSSKILL, BigInteger(12));
    EXPECT_EQ(Security::GetString(SaveKeys::ALL_KILL, ""), "0");
}

TEST_F(LoadTest, TheBoughtSpeedIsAppliedAsSavedAndNotAtOrBelowTheThreshold) {
    struct Case {
        int owned_tier, saved_speed;
        const char* label;
    };
    // A speed of 1 shows as x2 under either tier, and 2 as x3. A speed of 0 counts as none, so the
    // label is left alone.
    for (const Case c : {Case{1, 1, "x2"}, Case{2, 1, "x2"}, Case{2, 2, "x3"}, Case{2, 0, "untouched"}}) {
        // A marker text: if it is still there after the start, the load applied no speed.
        ui->Speed_Label->text = "untouched";
        Security::SetInt(SaveKeys::Possible_Speed, c.owned_tier);
        Security::SetInt(SaveKeys::IAP_GameSpeed, c.saved_speed);
        const Now_Data& d = start();
        EXPECT_EQ(d.IAP_GameSpeed, static_cast<float>(c.saved_speed)) << c.owned_tier << " " << c.saved_speed;
        EXPECT_EQ(ui->Speed_Label->text, c.label) << c.owned_tier << " " << c.saved_speed;
    }
}

TEST_F(LoadTest, TheBoughtSpeedStepThePlayerChoseIsTheOneTheNextStartRuns) {
    Security::SetInt(SaveKeys::Possible_Speed, UI_Master::SPEED_TIER_ONE + 1);  // the second tier
    // The save state begins with no speed, and two steps along the second tier end at its entry 2.
    ui->Time_Scale_CHANGE_BY_IAPP();
    ui->Time_Scale_CHANGE_BY_IAPP();
    ASSERT_EQ(data->IAP_GameSpeed, UI_Master::IAP_TIER_TWO[2].speed);
    EXPECT_EQ(Security::GetFloat(SaveKeys::IAP_GameSpeed, -1), UI_Master::IAP_TIER_TWO[2].speed);
    // The steps above have already set the label, so it is overwritten to show that the next start
    // writes it again.
    ui->Speed_Label->text = "untouched";
    const Now_Data& d = start();
    EXPECT_EQ(d.IAP_GameSpeed, UI_Master::IAP_TIER_TWO[2].speed);
    EXPECT_EQ(ui->Speed_Label->text, UI_Master::IAP_TIER_TWO[2].caption);
}

TEST_F(LoadTest, ResetDataStartsANewGameAndKeepsTheRest) {
    data->GoldChange(BigInteger::pow10(40));
    data->CRYSTAL_Change(70);
    data->MEDAL_Change(-30);
    data->P_STONE_Change(9);
    data->EVENT_Candy_Change(12);
    data->LV = 55;
    data->LV_Misile = 9;
    data->BEST_LV = 70;
    data->ALL_PROMOTE = 3;
    data->ALL_HIDDEN = 2;
    data->Arch_Star = 5;
    data->Now_Unit_LV[0] = 4;
    data->ALL_KILL = 800;
    data->NOW_DROPPORT = 6;
    // As the old game saved them.
    Security::SetInt(SaveKeys::LV, 55);
    // Without stored entries the next start would read defaults, and a reset that changed the
    // object but not the store would go unnoticed.
    Security::SetInt(SaveKeys::LV_Misile, 9);
    Security::SetString(SaveKeys::ALL_KILL, "800");
    Security::SetString(SaveKeys::NOW_DROPPORT, "6");

    data->RESET_DATA();
    // The list is built before the first pass, so start() has loaded by the time `data` is
    // checked. The second pass reads from the store and so proves the reset was saved.
    for (const Now_Data* d : {data, &start()}) {
        SCOPED_TRACE(d == data ? "after the reset" : "at the next start");
        EXPECT_EQ(real(d->GOLD, d->PASWORD_KI_A), Now_Data::RESET_AMOUNT);
        EXPECT_EQ(real(d->CRYSTAL, d->PASWORD_KI_B), Now_Data::RESET_AMOUNT);
        EXPECT_EQ(real(d->MEDAL, d->PASWORD_KI_C), Now_Data::RESET_AMOUNT);
        EXPECT_EQ(real(d->P_STONE, d->PASWORD_KI_D), Now_Data::RESET_AMOUNT);
        EXPECT_EQ(d->LV, Stage_Levels::START_LV);
        EXPECT_EQ(d->LV_Misile, Now_Data::START_LV_MISILE);
        for (const BigInteger* counter :
             {&d->ALL_TAP, &d->ALL_MINERAL, &d->ALL_GAS, &d->ALL_P_STONE, &d->ALL_PLAYTIME, &d->ALL_KILL,
              &d->ALL_BOSSKILL, &d->ALL_DUNGEON_CLEAR, &d->ALL_SKILL_USE, &d->ALL_FAIRY, &d->ALL_DROPPORT, &d->NOW_TAP,
              &d->NOW_KILL, &d->NOW_BOSSKILL, &d->NOW_PLAYTIME, &d->NOW_SKILL_USE, &d->NOW_FARIY, &d->NOW_DROPPORT})
            EXPECT_EQ(*counter, 0);
    }
    // Untouched, in memory (the screens that changed them save them themselves).
    EXPECT_EQ(data->BEST_LV, 70);
    EXPECT_EQ(data->ALL_PROMOTE, 3);
    EXPECT_EQ(data->ALL_HIDDEN, 2);
    EXPECT_EQ(data->Arch_Star, 5);
    EXPECT_EQ(data->Now_Unit_LV[0], 4);
    // The event candy is outside the reset, so the 12 added above is still there as held value
    // less mask.
    EXPECT_EQ(data->Event_Candy - data->PASWORD_Event_Candy, 12);
}

TEST_F(LoadTest, BuffTimeSaveCountsDownToTheFloorAndSavesTheTimers) {
    struct Case {
        float elapsed;
        std::vector<float> left;  // mineral, missile, cool-down, cart
    };
    const std::vector<float> before = {10.0f, 20.5f, 0.5f, 0.0f};
    // Three seconds off: 10 gives 7, 20.5 gives 17.5, and 0.5 stops at 0 instead of -2.5. A
    // negative time is ignored, since taking off -5 would lengthen the buffs.
    for (const Case& c : {Case{0.0f, before}, Case{-5.0f, before}, Case{3.0f, {7.0f, 17.5f, 0.0f, 0.0f}},
                          Case{1.0e6f, {0.0f, 0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.elapsed);
        // Timers, keys, `before` and `left` share one order, as the loops pair them by index.
        float* timers[] = {&data->Mineral_Buff_Time, &data->Missile_Buff_Time, &data->Cooltime_Buff_Time,
                           &data->Mineral_CART_Buff_Time};
        const std::string_view keys[] = {SaveKeys::Mineral_Buff_Time, SaveKeys::Missile_Buff_Time,
                                         SaveKeys::Cooltime_Buff_Time, SaveKeys::Mineral_CART_Buff_Time};
        for (std::size_t i = 0; i < 4; ++i) {
            *timers[i] = before[i];
            // Cleared so that the value read back must come from this save; the fallback -1 would
            // give away a missing one.
            Security::DeleteKey(keys[i]);
        }
        data->Buff_Time_Save(c.elapsed);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(*timers[i], c.left[i]) << keys[i];
            EXPECT_EQ(Security::GetFloat(keys[i], -1.0f), c.left[i]) << keys[i];
            EXPECT_GE(*timers[i], Now_Data::BUFF_FLOOR);
        }
    }
}

// Counters and buff times change too often to be stored at each change; the quit is their last
// chance, so every one of them must come back at the next start as it was when the game closed.
TEST_F(LoadTest, WhatTheQuitSavesComesBackAtTheNextStart) {
    const std::pair<BigInteger Now_Data::*, long long> counters[] = {
        {&Now_Data::NOW_KILL, 11}, {&Now_Data::ALL_KILL, 222},  {&Now_Data::NOW_BOSSKILL, 3},
        {&Now_Data::ALL_BOSSKILL, 44}, {&Now_Data::NOW_TAP, 55}, {&Now_Data::ALL_TAP, 6666},
    };
    for (const auto& [member, value] : counters) data->*member = BigInteger(value);
    const std::pair<float Now_Data::*, float> buffs[] = {
        {&Now_Data::Mineral_Buff_Time, 12.5f},
        {&Now_Data::Missile_Buff_Time, 30.0f},
        {&Now_Data::Cooltime_Buff_Time, 7.0f},
        {&Now_Data::Mineral_CART_Buff_Time, 90.0f},
    };
    for (const auto& [member, value] : buffs) data->*member = value;

    // The counters and timers were set directly in the object, so this call is what carries them
    // into the store.
    data->Save_On_Quit();
    const Now_Data& d = start();
    for (const auto& [member, value] : counters) EXPECT_EQ(d.*member, BigInteger(value)) << value;
    for (const auto& [member, value] : buffs) EXPECT_EQ(d.*member, value) << value << ": no time taken off at a quit";
}

// A quest slot bought in the shop is kept over a restart, or the second slot's quest would stop
// following its counter; a damaged count never closes the first slot.
TEST_F(LoadTest, AnOpenedQuestSlotStaysOpenAtTheNextStart) {
    struct Case {
        std::optional<int> stored;
        int loaded;
    };
    // 2 is kept, while a missing entry, 0 and -4 come back as START_SUB_QUESTS.
    for (const Case c : {Case{std::nullopt, Now_Data::START_SUB_QUESTS}, Case{2, 2}, Case{0, Now_Data::START_SUB_QUESTS},
                         Case{-4, Now_Data::START_SUB_QUESTS}}) {
        SCOPED_TRACE(c.stored.value_or(-99));
        // Removes the count of the case before, so the case without a stored value really has
        // none.
        Security::DeleteKey(SaveKeys::sub_quest_count);
        if (c.stored) Security::SetInt(SaveKeys::sub_quest_count, *c.stored);
        EXPECT_EQ(start().sub_quest_count, c.loaded);
    }
}
