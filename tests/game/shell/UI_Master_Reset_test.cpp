// The new game of the pause menu: its question, what the store holds after it (a new player's save,
// key by key), and a kill at any moment leaving the old game or the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/Registry.h"
#include "game/battle/Fight_Master.h"
#include "game/battle/Main_Player.h"
#include "game/data/Now_Data.h"
#include "game/data/Now_Data_Fields.h"
#include "game/data/SaveKeys.h"
#include "game/data/Security.h"
#include "game/data/Stage_Levels.h"
#include "game/rewards/Shop_Item_BTN.h"
#include "game/rewards/Sub_Quest_UI.h"
#include "game/rewards/Time_attack_Panel.h"
#include "game/shell/Tutorial_Manager.h"
#include "game/shell/UI_Master.h"
#include "support/KilledChild.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

using engine::BigInteger;

namespace {
using Values = std::map<std::string, std::optional<std::string>>;

// Keys a new game leaves as they are: the player's settings, the bought speeds and offers, the
// event candy, the timed buffs, the offline reward and the load's one-time marks.
const std::set<std::string, std::less<>> KEPT = {
    "Event_Candy", "PASWORD_Event_Candy", "Missile_Buff_Time", "Mineral_Buff_Time", "Cooltime_Buff_Time",
    "Mineral_CART_Buff_Time", "IAP_GameSpeed", "Possible_Speed", "Speed_Sample", "LAST_DIABLO",
    "Archievemnet_Upgrade_LV", "sub_quest_count", "REST_TIME", "REST_DAY", "REWARD_BOX_ID", "Language",
    "SOUND_Volume", "BGM_Volume", "URANIUM_PACK_A", "URANIUM_PACK_B", "PACK_Bought", "Download_A", "Download_B",
    "Starter_Grant", "Save_Format"};
bool kept(std::string_view key) {
    return KEPT.contains(key) || key.starts_with(SaveKeys::EventShopItem_Used) ||
           key.starts_with(SaveKeys::TIME_SCENE_FINAL_VISIT);
}

// Held value and mask: the masks are drawn afresh, so only the amounts they leave can match.
struct Currency {
    std::string_view held, mask;
};
constexpr Currency CURRENCIES[] = {{SaveKeys::GOLD, SaveKeys::PASWORD_KI_A},
                                   {SaveKeys::CRYSTAL, SaveKeys::PASWORD_KI_B},
                                   {SaveKeys::MEDAL, SaveKeys::PASWORD_KI_C},
                                   {SaveKeys::P_STONE, SaveKeys::PASWORD_KI_D}};
constexpr int LAP_GOALS = 40, SCENES = 4;

// Every key the game stores, with the indexed ones over the save state's lengths.
std::vector<std::string> every_key(const Now_Data& d) {
    std::vector<std::string> keys(SaveKeys::ALL.begin(), SaveKeys::ALL.end());
    for (const auto& [key, member] : Now_Data_Fields::INT_ARRAYS)
        for (std::size_t i = 0; i < (d.*member).size(); ++i) keys.push_back(SaveKeys::indexed(key, i));
    for (const auto& [key, member] : Now_Data_Fields::FLOAT_ARRAYS)
        for (std::size_t i = 0; i < (d.*member).size(); ++i) keys.push_back(SaveKeys::indexed(key, i));
    for (std::size_t p = 0; p < d.portal_Parts.size(); ++p)
        for (std::size_t j = 0; j < d.portal_Parts[p].PORTAL_Parts_count.size(); ++j)
            keys.push_back(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j));
    for (std::size_t s = 0; s < d.Active_Skill_LV.size(); ++s) keys.push_back(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, s));
    for (std::size_t g = 0; g < LAP_GOALS; ++g) keys.push_back(SaveKeys::indexed(SaveKeys::DIABLO_LAPTIME_RECORD, g));
    for (int s = 0; s < SCENES; ++s) keys.push_back(std::string(SaveKeys::TIME_SCENE_FINAL_VISIT) + std::to_string(s));
    return keys;
}

Values stored(const std::vector<std::string>& keys) {
    Values v;
    for (const auto& key : keys) {
        const std::string text = Security::GetString(key, "");
        v[key] = text.empty() ? std::nullopt : std::optional(text);
    }
    return v;
}

// What the load reads for a key the store does not hold: the fresh save state's value.
std::map<std::string, std::string> held_in_memory(const Now_Data& d) {
    using namespace Now_Data_Fields;
    std::map<std::string, std::string> m;
    for (const auto& [key, member] : INTS) m[std::string(key)] = std::to_string(d.*member);
    for (const auto& [key, member] : INT_ARRAYS)
        for (std::size_t i = 0; i < (d.*member).size(); ++i) m[SaveKeys::indexed(key, i)] = std::to_string((d.*member)[i]);
    for (const auto& [key, member] : FLOAT_ARRAYS)
        for (std::size_t i = 0; i < (d.*member).size(); ++i) {
            char text[32];
            const auto end = std::to_chars(std::begin(text), std::end(text), (d.*member)[i]).ptr;
            m[SaveKeys::indexed(key, i)] = std::string(text, end);
        }
    auto counters = [&](const auto& fields) {
        for (const auto& [key, member] : fields) m[std::string(key)] = (d.*member).to_string();
    };
    counters(LIFETIME_COUNTERS);
    counters(CURRENT_COUNTERS);
    m[std::string(SaveKeys::LV)] = std::to_string(d.LV);
    m[std::string(SaveKeys::BEST_LV)] = std::to_string(d.BEST_LV);
    m[std::string(SaveKeys::Arch_Star)] = d.Arch_Star.to_string();
    m[std::string(SaveKeys::NOW_Subquest_A_ID)] = std::to_string(d.NOW_Subquest_A_ID);
    m[std::string(SaveKeys::NOW_Subquest_B_ID)] = std::to_string(d.NOW_Subquest_B_ID);
    for (std::size_t p = 0; p < d.portal_Parts.size(); ++p)
        for (std::size_t j = 0; j < d.portal_Parts[p].PORTAL_Parts_count.size(); ++j)
            m[SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j)] = std::to_string(d.portal_Parts[p].PORTAL_Parts_count[j]);
    return m;
}

std::optional<BigInteger> amount(const Values& v, const Currency& c) {
    const auto held = v.at(std::string(c.held)), mask = v.at(std::string(c.mask));
    if (!held || !mask) return std::nullopt;
    return BigInteger::parse_or(*held, BigInteger(0)) - BigInteger::parse_or(*mask, BigInteger(0));
}

// Each key the two saves hold apart, with what each holds ("-" for nothing); a key one of them
// lacks reads as the load's default there.
std::vector<std::string> differences(const Values& a, const Values& b, const std::map<std::string, std::string>& defaults) {
    std::vector<std::string> out;
    for (const auto& entry : a) {
        // Named copies, not a structured binding: the lambdas below capture the key.
        const std::string& key = entry.first;
        const auto& va = entry.second;
        if (kept(key)) continue;
        const bool currency = std::any_of(std::begin(CURRENCIES), std::end(CURRENCIES),
                                          [&](const Currency& c) { return key == c.held || key == c.mask; });
        if (currency) continue;
        const auto vb = b.at(key);
        auto read = [&](const std::optional<std::string>& v) -> std::string {
            if (v) return *v;
            const auto d = defaults.find(key);
            return d == defaults.end() ? "0" : d->second;
        };
        if (read(va) != read(vb)) out.push_back(key + ": " + va.value_or("-") + " / " + vb.value_or("-"));
    }
    for (const Currency& c : CURRENCIES)
        if (amount(a, c) != amount(b, c)) out.push_back(std::string(c.held) + " amount");
    return out;
}

bool press(engine::World& w, const std::string& name) {
    engine::GameObject* o = w.find(name);
    return o && o->get<ui::Button>() && o->get<ui::Button>()->click();
}

// As the start comic's last button does for a new player.
void begin_first_battle(Game_Scene& scene, engine::World& w) {
    scene.hub->GO_GAME();
    scene.hub->sub_quest_ui[0]->SET_FIRST_QUEST();
    w.run_for(1.0);
}

constexpr int LONG_GAME_LV = 345, LONG_GAME_LEVELS = 5, LONG_GAME_PARTS = 3, LONG_GAME_COUNT = 999,
              LONG_GAME_P_STONE = 90, LONG_GAME_MILESTONE = 2;

// A game played a long way: every group the new game takes back holds something, in memory and in
// the store, and so does every key the store keeps beside the save state.
void a_long_game(Game_Scene& scene, engine::World& w) {
    using namespace Now_Data_Fields;
    Now_Data& d = *scene.save_state;
    d.LV = d.BEST_LV = LONG_GAME_LV;
    Security::SetInt(SaveKeys::LV, d.LV);
    Security::SetInt(SaveKeys::BEST_LV, d.BEST_LV);
    for (const auto& [key, member] : INTS) Security::SetInt(key, d.*member = 7);
    for (const auto& [key, member] : INT_ARRAYS)
        for (std::size_t i = 0; i < (d.*member).size(); ++i)
            Security::SetInt(SaveKeys::indexed(key, i), (d.*member)[i] = LONG_GAME_LEVELS);
    for (const auto& [key, member] : FLOAT_ARRAYS)
        for (std::size_t i = 0; i < (d.*member).size(); ++i) Security::SetFloat(SaveKeys::indexed(key, i), (d.*member)[i] = 12.5f);
    for (std::size_t p = 0; p < d.portal_Parts.size(); ++p)
        for (std::size_t j = 0; j < d.portal_Parts[p].PORTAL_Parts_count.size(); ++j)
            Security::SetInt(SaveKeys::indexed(SaveKeys::PORTAL_Parts_count, p, j),
                             d.portal_Parts[p].PORTAL_Parts_count[j] = LONG_GAME_PARTS);
    d.Portal_BEST_Count();
    auto count = [&](const auto& counters) {
        for (const auto& [key, member] : counters) Security::SetString(key, (d.*member = LONG_GAME_COUNT).to_string());
    };
    count(LIFETIME_COUNTERS);
    count(CURRENT_COUNTERS);
    Security::SetString(SaveKeys::Arch_Star, (d.Arch_Star = 44).to_string());
    for (std::size_t s = 0; s < d.Active_Skill_LV.size(); ++s)
        Security::SetFloat(SaveKeys::indexed(SaveKeys::Skill_Cooltime_now, s), 30.0f);
    // A record is kept for the goal of the level played, so for none past the best level's.
    for (int g = 0; g <= Time_attack_Panel::Goal_For_LV(d.BEST_LV); ++g)
        Security::SetFloat(SaveKeys::indexed(SaveKeys::DIABLO_LAPTIME_RECORD, static_cast<std::size_t>(g)), 75.0f);
    Security::SetInt(SaveKeys::DROPPORT_MILESTONE, LONG_GAME_MILESTONE);
    Security::SetInt(SaveKeys::Tutorial_Step, Tutorial_Manager::FINISHED_STEP);
    scene.tutorial->Tutorial_Step = Tutorial_Manager::FINISHED_STEP;
    d.NOW_Subquest_A_ID = 9;
    d.NOW_Subquest_B_ID = 4;
    Security::SetInt(SaveKeys::NOW_Subquest_A_ID, 9);
    Security::SetInt(SaveKeys::NOW_Subquest_B_ID, 4);
    Security::SetFloat(SaveKeys::DIABLO_LAPTIME, d.DIABLO_LAPTIME = 88.0f);
    d.IAIP_Items.assign(3, Now_Data::IAIP_ITEM_VALUE);
    Security::SetInt(SaveKeys::IAIP_Items, 3);
    d.GoldChange(BigInteger::parse_or("123456789012345678901234567890", BigInteger(0)));
    d.CRYSTAL_Change(5000);
    d.MEDAL_Change(700);
    d.P_STONE_Change(LONG_GAME_P_STONE);
    d.EVENT_Candy_Change(25);
    for (auto* lock : {scene.tutorial->Missile_LOCK, scene.tutorial->Marine_LOCK, scene.tutorial->Artifact_LOCK,
                       scene.tutorial->Dungeon_LOCK})
        lock->set_active(false);
    w.run_for(0.5);
}

class ResetTest : public test_support::SceneFixture {
protected:
    ResetTest() : SceneFixture(small_with_tables()) {
        w().set_preferences(&store.prefs());
        begin_first_battle(*scene, w());
    }
    ~ResetTest() override { w().set_preferences(nullptr); }

    Now_Data& data() { return *scene->save_state; }
    void a_long_game() { ::a_long_game(*scene, w()); }
    void ask_and(const char* answer) {
        scene->hub->OPEN_Pause_Popup();
        ASSERT_TRUE(press(w(), "RESET_BTN"));
        ASSERT_TRUE(scene->hub->Reset_ASK_Popup->active_self());
        EXPECT_EQ(scene->hub->Reset_ASK_label->text, ui::Localization::get(UI_Master::RESET_ASK_KEY));
        ASSERT_TRUE(press(w(), answer));
    }
};
}  // namespace

TEST_F(ResetTest, TheQuestionsNoChangesNothing) {
    a_long_game();
    const auto keys = every_key(data());
    const Values before = stored(keys);
    ask_and("RESET_NO_BTN");
    EXPECT_FALSE(scene->hub->Reset_ASK_Popup->active_self());
    EXPECT_TRUE(scene->hub->PAUSE_POPUP->active_self()) << "back on the pause menu";
    EXPECT_EQ(stored(keys), before);
    EXPECT_EQ(data().LV, LONG_GAME_LV);
}

// Each key the new game stores holds what a new player's save holds; the only keys allowed to
// differ are the ones a new game keeps. The save state in memory matches as well.
TEST_F(ResetTest, AResetStoresExactlyANewPlayersSaveKeyByKey) {
    a_long_game();
    scene->hub->PAUSE();
    ask_and("RESET_YES_BTN");
    run(0.5);
    const auto keys = every_key(data());
    const Values after_reset = stored(keys);
    const auto memory_after_reset = held_in_memory(data());
    EXPECT_EQ(store.prefs().pending(), 0u) << "committed with its frame";
    std::size_t held = 0;
    for (const auto& [key, value] : after_reset) held += value.has_value();
    EXPECT_EQ(held, store.prefs().size()) << "the store holds no key the comparison does not know";

    EXPECT_FALSE(scene->hub->Reset_ASK_Popup->active_self());
    EXPECT_FALSE(scene->hub->PAUSE_POPUP->active_self());
    EXPECT_EQ(scene->hub->GOLD_label->text, "0");
    EXPECT_EQ(scene->hub->P_STONE_label->text, "0") << "the real amount, not a fixed value less its mask";
    EXPECT_EQ(data().Event_Candy - data().PASWORD_Event_Candy, 25) << "kept";
    EXPECT_EQ(scene->tutorial->Tutorial_Step, Tutorial_Manager::FIRST_STEP);
    for (auto* lock : {scene->tutorial->Missile_LOCK, scene->tutorial->Marine_LOCK, scene->tutorial->Artifact_LOCK,
                       scene->tutorial->Dungeon_LOCK})
        EXPECT_TRUE(lock->active_self()) << lock->name;
    scene->hub->Open_Marins_Popup();
    EXPECT_EQ(scene->hub->Warining_MSG->text, ui::Localization::get("Lock_Units"));
    EXPECT_EQ(scene->director->GS, GS_RUNNING) << "the first stage runs";
    EXPECT_EQ(scene->director->Game_Speed, UI_Master::PLAYING_GAME_SPEED) << "also when asked for while paused";

    // A new player's save, made the same way: a game loaded over an empty store, into its first battle.
    scene->destroy();
    {
        test_support::InstalledFrameworkStore empty;
        engine::World fresh_world;
        Game_Scene fresh(fresh_world, small_with_tables());
        fresh.load();
        begin_first_battle(fresh, fresh_world);
        const Values new_player = stored(keys);
        const auto defaults = held_in_memory(*fresh.save_state);
        for (const auto& d : differences(after_reset, new_player, defaults)) ADD_FAILURE() << "stored apart: " << d;
        for (const auto& [key, value] : defaults)
            if (!kept(key)) EXPECT_EQ(memory_after_reset.at(key), value) << "held apart: " << key;
        fresh.destroy();
    }
}

TEST_F(ResetTest, TheTutorialBeginsAgainFromItsFirstStep) {
    a_long_game();
    scene->tutorial->game_object().set_active(false);  // as a finished tutorial switches itself off
    ask_and("RESET_YES_BTN");
    ASSERT_TRUE(scene->tutorial->game_object().active_self());
    data().GoldChange(Tutorial_Manager::MISSILE_TUTO_GOLD);
    run(0.5);
    EXPECT_TRUE(scene->tutorial->Tutorial_IMGs[Tutorial_Manager::MISSILE_IMG_A]->active_self()) << "the first step's picture";
}

// The quest slot bought in the shop outlives the new game, as the purchase does: it shows with a
// quest of its own straight after the reset and again after the next start. Without the purchase,
// the second slot stays closed, also when a launcher the new game takes away had opened more.
TEST_F(ResetTest, ABoughtQuestSlotShowsWithAQuestAfterTheNewGameAndAfterTheNextStart) {
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought ? "package bought" : "no package");
        a_long_game();
        Security::DeleteKey(SaveKeys::sub_quest_count);
        if (bought)
            Security::SetInt(SaveKeys::sub_quest_count, data().sub_quest_count = Shop_Item_BTN::QUEST_SLOTS_WITH_PACKAGE);
        else
            data().sub_quest_count = Main_Player::UNLOCKED_SUB_QUESTS;  // a long game owns every launcher
        for (Sub_Quest_UI* slot : scene->hub->sub_quest_ui) slot->Setting(false);
        ask_and("RESET_YES_BTN");
        run(0.5);

        Sub_Quest_UI& second = *scene->hub->sub_quest_ui[1];
        const int quest = data().NOW_Subquest_B_ID;
        EXPECT_EQ(data().sub_quest_count, bought ? Shop_Item_BTN::QUEST_SLOTS_WITH_PACKAGE : Now_Data::START_SUB_QUESTS);
        EXPECT_EQ(data().NOW_Subquest_A_ID, Sub_Quest_UI::FIRST_QUEST);
        EXPECT_EQ(second.game_object().active_self(), bought);
        EXPECT_EQ(quest != Sub_Quest_UI::NO_QUEST, bought);
        EXPECT_EQ(Security::GetInt(SaveKeys::NOW_Subquest_B_ID, -99), quest);
        if (bought) {
            EXPECT_NE(second.Sub_Quest_Goal_Type, scene->hub->sub_quest_ui[0]->Sub_Quest_Goal_Type) << "not the first slot's goal";
            EXPECT_EQ(second.now_value, engine::BigInteger(0)) << "a new quest starts from zero";
        }

        scene->reload();
        run(0.5);
        EXPECT_EQ(data().sub_quest_count, bought ? Shop_Item_BTN::QUEST_SLOTS_WITH_PACKAGE : Now_Data::START_SUB_QUESTS);
        EXPECT_EQ(data().NOW_Subquest_B_ID, quest);
        EXPECT_EQ(scene->hub->sub_quest_ui[1]->game_object().active_self(), bought) << "after the next start";
        begin_first_battle(*scene, w());
    }
}

namespace {
constexpr double FRAME = 1.0 / 60;

Game_Scene::Sizes with_tables() {
    Game_Scene::Sizes s = Game_Scene::Sizes::small();
    s.tables = true;
    return s;
}

// Plays a long game over the file and commits it, tells the parent, plays on a few frames, starts
// a new game through the pause menu and plays on, telling the parent after each frame. Never
// returns: it is killed.
[[noreturn]] void reset_until_killed(const std::filesystem::path& path, int frames_before_reset, int tell) {
    engine::Registry::clear_all();
    test_support::InstalledFrameworkStore store(engine::PreferenceStore::open_file(path));
    engine::World w;
    w.set_preferences(&store.prefs());
    Game_Scene scene(w, with_tables());
    scene.load();
    begin_first_battle(scene, w);
    a_long_game(scene, w);
    w.save_now();
    if (store.prefs().pending() != 0) _exit(2);
    for (int frame = 0;; ++frame) {
        if (frame == frames_before_reset) {
            scene.hub->OPEN_Pause_Popup();
            if (!press(w, "RESET_BTN") || !press(w, "RESET_YES_BTN")) _exit(3);
        }
        w.frame(FRAME);
        if (write(tell, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

// What a reloaded game holds of each group, in the order the new game writes them.
std::vector<long long> marks(const Now_Data& d) {
    return {d.LV,
            d.Now_Unit_LV.front(),
            d.Building_LV.back(),
            d.portal_Parts.back().PORTAL_Parts_count.back(),
            d.ALL_KILL.to_int32(),
            Security::GetInt(SaveKeys::Tutorial_Step, -1),
            Security::GetInt(SaveKeys::DROPPORT_MILESTONE, -1),
            (d.P_STONE - d.PASWORD_KI_D).to_int32()};
}
}  // namespace

// A game killed at any moment around its new game comes back as the old game or as the new one,
// each group of it whole: never some groups reset and others not.
TEST(UI_Master_Reset, AKillAroundTheNewGameLeavesTheOldGameOrTheNewOneNeverAMix) {
    test_support::TempDir dir;
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    const std::vector<long long> old_game = {LONG_GAME_LV, LONG_GAME_LEVELS, LONG_GAME_LEVELS, LONG_GAME_PARTS,
                                             LONG_GAME_COUNT, Tutorial_Manager::FINISHED_STEP, LONG_GAME_MILESTONE,
                                             LONG_GAME_P_STONE};
    const std::vector<long long> new_game = {Stage_Levels::START_LV, Now_Data::LOCKED_LEVEL, 0, 0, 0,
                                             Tutorial_Manager::FIRST_STEP, 0, 0};
    int olds = 0, news = 0;
    for (int round = 0; round < 12; ++round) {
        const auto path = dir.path() / ("save_" + std::to_string(round) + ".db");
        const int frames_before_reset = std::uniform_int_distribution<int>(0, 8)(random);
        const int kill_after = std::uniform_int_distribution<int>(0, 16)(random);
        test_support::KilledChild child([&](int tell) { reset_until_killed(path, frames_before_reset, tell); });
        int frame = -1;
        while (frame < kill_after && child.next(frame)) {
        }
        ASSERT_TRUE(child.kill_now()) << "round " << round << " ended by itself: " << child.exit_code();

        engine::Registry::clear_all();
        test_support::InstalledFrameworkStore store(engine::PreferenceStore::open_file(path));
        engine::World w;
        Game_Scene scene(w, with_tables());
        scene.load();
        const auto found = marks(*scene.save_state);
        if (found == old_game)
            ++olds;
        else if (found == new_game)
            ++news;
        else
            ADD_FAILURE() << "a mix of the old game and the new one, round " << round;
        scene.destroy();
    }
    std::cout << olds << " old, " << news << " new\n";
}
