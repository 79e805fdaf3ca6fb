#pragma once
// The screens whose items open in table order (units, skills) set their rows up alike: row i shows
// item i, and a row after the first shows only once the item before it is past level 0, so the
// list reveals the next item to open after the last opened one. Row 0 keeps its visibility.
#include <cstddef>
#include <vector>

#include "game/data/Now_Data.h"

template <class Row>
void Set_Rows_In_Order(const std::vector<Row*>& rows, int Row::*id, const std::vector<int>& levels, bool OPEN) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i];
        if (!row) continue;
        row->*id = static_cast<int>(i);
        row->Setting(OPEN);
        if (i == 0) continue;
        row->game_object().set_active(i - 1 < levels.size() && levels[i - 1] > Now_Data::LOCKED_LEVEL);
    }
}
