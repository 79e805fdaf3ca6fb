#pragma once
// The monsters of one theme: its stage boss and the kinds its groups are drawn from.
#include <vector>

struct Enemy_Group_Data {
    int Boss_ID = 0;
    std::vector<int> Monster_ID;
};
