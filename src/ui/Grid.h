#pragma once
// Lays its shown children out in cells, row by row in child order, from its own origin: x grows to
// the right, y downward. Positions change only when asked, as a screen's grid does after its rows
// were added.
#include "engine/Behaviour.h"

namespace ui {

class Grid : public engine::Behaviour {
public:
    float cell_width = 100;
    float cell_height = 100;
    // Cells per row; 0 or less puts every child in one row.
    int columns = 0;

    void reposition();
};

}  // namespace ui
