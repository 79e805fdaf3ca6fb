/*
 * Builds the curve in one pass: each index becomes a level, the level's hit points become a
 * height, and the height places a marker. Markers and points are kept in parallel lists, filled by
 * Setting and emptied together by Delete. CSV only reads the points, so it has to run between the
 * two. Shipped_CSV goes through that whole order on table holders it creates itself.
 */
#include "game/shell/Graph_Test.h"

#include <cstdio>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/data/Misile_DB.h"
#include "game/data/Monster_DB.h"
#include "game/data/Unit_DB.h"

void Graph_Test::Setting() {
    // Clearing first lets a second call replace the curve instead of adding to it; without a
    // monster table the result is an empty curve.
    Delete();
    if (!monster_DB) return;
    const engine::SpriteRenderer* picture = Cube ? Cube->get<engine::SpriteRenderer>() : nullptr;
    for (int i = FIRST_INDEX; i < Target_Count; i += INDEX_STEP) {
        // The curve starts one step up, not at level 0: with a skip of 10, index 0 gives level 10
        // and index 99 gives level 1000.
        const int level = Level_of(i, Skip_count);
        engine::BigInteger hp = monster_DB->Monster_HP_by_LV(MONSTER_ID, level, false, false);
        // Divided while still a big integer, then narrowed to float: 250000 hit points give height
        // 250, drawn at y = 2.5.
        const float height = static_cast<float>((hp / HP_DIVISOR).to_double());
        auto& marker = world().create(NAME_PREFIX + std::to_string(i * Skip_count));
        marker.transform().set_position({static_cast<float>(i) * X_STEP, height * HEIGHT_SCALE, DEPTH});
        if (picture) {
            auto& copy = marker.add<engine::SpriteRenderer>();
            copy.sprite = picture->sprite;
            copy.color = picture->color;
            copy.sorting_order = picture->sorting_order;
        }
        marker.wake();
        target_OBJ = &marker;
        List_Obj.push_back(&marker);
        // The hit points are moved out here, so hp must not be read after this line. The stored
        // height is the one before HEIGHT_SCALE.
        Points.push_back({level, std::move(hp), height});
    }
}

void Graph_Test::Delete() {
    for (engine::GameObject* o : List_Obj) world().destroy(*o);
    List_Obj.clear();
    Points.clear();
    target_OBJ = nullptr;
}

void Graph_Test::on_destroy() {
    // The markers go with the scene by themselves.
    List_Obj.clear();
    target_OBJ = nullptr;
}

std::string Graph_Test::CSV() const {
    std::string out = "level,hit_points,height\n";
    for (const Point& p : Points) {
        char height[32];
        // Nine significant digits are enough to read the same float back.
        std::snprintf(height, sizeof height, "%.9g", static_cast<double>(p.height));
        out += std::to_string(p.level) + "," + p.hit_points.to_string() + "," + height + "\n";
    }
    return out;
}

std::string Graph_Test::Shipped_CSV(engine::World& w) {
    // The holders in start-up order: missiles first, whose options the units name; the monster
    // curve reads the units' power tables.
    auto& tables = w.create("Tables");
    w.create("Misile_DB", &tables).add<Misile_DB>();
    w.create("Unit_DB", &tables).add<Unit_DB>();
    auto& monsters = w.create("Monster_DB", &tables).add<Monster_DB>();
    auto& graph = w.create("Graph_Test").add<Graph_Test>();
    graph.monster_DB = &monsters;
    // The table holders have to be awake before Setting reads the monster curve.
    w.wake_all();
    graph.Setting();
    // Taken before Delete, which empties the points the text is made from.
    std::string csv = graph.CSV();
    // Destroying the graph object would only drop its marker pointers, so the markers are
    // destroyed here first.
    graph.Delete();
    w.destroy(graph.game_object());
    w.destroy(tables);
    return csv;
}
