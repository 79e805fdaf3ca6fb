#include "engine/HookList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
struct Hooked {
    int rank = 0;
    std::uint32_t place = 0;  // the list's note of where it sat last
};

struct Fixture {
    engine::HookList<Hooked> list;
    std::vector<Hooked> items = std::vector<Hooked>(200);
    Fixture() {
        for (int i = 0; i < 200; ++i) items[i].rank = i;
    }
    void add(int i) { list.add(&items[i], static_cast<std::uint64_t>(i), items[i].place); }
    void remove(int i) { list.remove(&items[i], static_cast<std::uint64_t>(i), items[i].place); }
    std::vector<int> walk() {
        std::vector<int> out;
        list.for_each([&](Hooked* h) { out.push_back(h->rank); });
        return out;
    }
};
}  // namespace

// Each item's note of its place goes stale as others join before it and as the list gives up
// old places: a stale note must still find the item, never act on another item in its place.
TEST(HookList, StaleNotesOfPlacesStillFindEachItem) {
    Fixture f;
    for (int i = 199; i >= 100; --i) f.add(i);  // each joins in front, moving every note after it
    for (int i = 0; i < 100; i += 2) f.add(i);
    for (int i = 0; i < 200; i += 3) f.remove(i);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i)
        if ((i >= 100 || i % 2 == 0) && i % 3 != 0) expected.push_back(i);
    EXPECT_EQ(f.walk(), expected);
    EXPECT_EQ(f.list.size(), expected.size());

    // Leaving and coming back in any order keeps the order of rank.
    for (int i : {150, 151, 4, 198}) f.remove(i);
    for (int i : {198, 3, 150, 4, 151}) f.add(i);
    expected.insert(expected.end(), {3, 150, 198});  // 150 and 198 had left before
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(f.walk(), expected);

    // An item that is not in the list at all leaves nothing, whatever its note says.
    f.items[1].place = f.items[2].place;
    f.remove(1);
    EXPECT_EQ(f.walk(), expected);

    // Almost all leave, so the walk gives up their places: every note is stale after that, and
    // the layout tells so, while leaving alone did not.
    const engine::HookList<Hooked>::Layout before = f.list.layout();
    for (int i : expected)
        if (i != 8 && i != 101 && i != 199) f.remove(i);
    EXPECT_TRUE(f.list.layout() == before);
    EXPECT_EQ(f.walk(), (std::vector<int>{8, 101, 199}));
    EXPECT_FALSE(f.list.layout() == before);
    f.remove(101);
    for (int i : {0, 150, 101}) f.add(i);
    EXPECT_EQ(f.walk(), (std::vector<int>{0, 8, 101, 150, 199}));
    EXPECT_EQ(f.list.size(), 5u);
}
