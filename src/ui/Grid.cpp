/*
 * Places shown children by a running index that hidden ones do not advance, so they leave no gap.
 */
#include "ui/Grid.h"

#include "engine/GameObject.h"

namespace ui {

void Grid::reposition() {
    int i = 0;
    for (engine::GameObject* child : game_object().children()) {
        if (!child->active_self()) continue;
        // With 3 columns, the fifth shown child (i = 4) lands in column 1, row 1.
        const int column = columns > 0 ? i % columns : i;
        const int row = columns > 0 ? i / columns : 0;
        engine::Vec3 p = child->transform().local_position();
        p.x = static_cast<float>(column) * cell_width;
        p.y = -static_cast<float>(row) * cell_height;
        child->transform().set_local_position(p);
        ++i;
    }
}

}  // namespace ui
