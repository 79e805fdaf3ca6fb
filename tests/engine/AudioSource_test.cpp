#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.h"

using namespace engine;

// A source keeps the names of its last play; whatever was written into its object's name or its
// clip since, in place or anew, the next play records the texts as they read then.
TEST(AudioSource, APlayRecordsTheNamesAsTheyReadNowHoweverTheyChangedSinceTheLastPlay) {
    World w;
    GameObject& o = w.create("CH_0");
    auto& src = o.add<AudioSource>();
    w.wake_all();
    struct Case {
        const char* what;
        std::function<void()> play;
        std::string source, clip;
    };
    const std::vector<Case> cases = {
        {"a first play", [&] { src.play_clip("hit"); }, "CH_0", "hit"},
        {"the same again", [&] { src.play_clip("hit"); }, "CH_0", "hit"},
        {"the object renamed in place", [&] { o.name[3] = '1'; src.play_clip("hit"); }, "CH_1", "hit"},
        {"the clip changed in place", [&] { src.clip[0] = 'b'; src.play(); }, "CH_1", "bit"},
        {"the clip changed back, then asked for", [&] { src.clip[0] = 'h'; src.play_clip("hit"); }, "CH_1", "hit"},
        {"a one-shot between", [&] { src.play_one_shot("hot"); }, "CH_1", "hot"},
        {"the clip after the one-shot", [&] { src.play(); }, "CH_1", "hit"},
        {"a longer name", [&] { o.name = "Skill_CH_10"; src.play_clip("a_long_clip_name"); }, "Skill_CH_10",
         "a_long_clip_name"},
        {"a longer name changed in place", [&] { o.name[9] = '2'; src.play(); }, "Skill_CH_20", "a_long_clip_name"},
        {"an object without a name", [&] { o.name.clear(); src.play_clip("hit"); }, "", "hit"},
        {"the clip written anew", [&] { src.clip = "boom"; src.play(); }, "", "boom"},
    };
    for (const Case& c : cases) {
        const std::size_t before = w.played_sounds().size();
        c.play();
        ASSERT_EQ(w.played_sounds().size(), before + 1) << c.what;
        EXPECT_EQ(w.played_sounds().back().source, c.source) << c.what;
        EXPECT_EQ(w.played_sounds().back().clip, c.clip) << c.what;
    }
    EXPECT_EQ(src.clip, "boom");
}

// A source learns where its world and its object's name are at its first play, whichever kind of
// play that is: each first play records the object's name and the clip asked for.
TEST(AudioSource, EveryKindOfFirstPlayRecordsItsObjectsName) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> play;
        const char* clip;
    };
    const std::vector<Case> cases = {
        {"a clip asked for", [](AudioSource& s) { s.play_clip("hit"); }, "hit"},
        {"the clip it holds", [](AudioSource& s) { s.play(); }, "held"},
        {"a one-shot", [](AudioSource& s) { s.play_one_shot("coin"); }, "coin"},
    };
    for (const Case& c : cases) {
        World w;
        GameObject& o = w.create("Skill_CH_3");
        auto& src = o.add<AudioSource>();
        src.clip = "held";
        w.wake_all();
        c.play(src);
        ASSERT_EQ(w.played_sounds().size(), 1u) << c.what;
        EXPECT_EQ(w.played_sounds().back().source, "Skill_CH_3") << c.what;
        EXPECT_EQ(w.played_sounds().back().clip, c.clip) << c.what;
    }
}
