#pragma once
// One missile rarity: the parts a missile of this rarity needs for each tier step.
#include <vector>

struct Rare_Data {
    std::vector<int> Need_Parts;  // one entry per tier step
};
