#pragma once
// One achievement: its levels in claiming order. Entry k is the goal and reward of level k.
#include <vector>

#include "game/data/Arch_Data.h"

struct Arch_Datasss {
    std::vector<Arch_Data> Arch;
};
