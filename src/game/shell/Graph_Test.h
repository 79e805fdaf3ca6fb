#pragma once
// Developer tool: the monster hit-point curve drawn as a row of markers, one every Skip_count
// levels, each raised by its level's hit points; the same points as CSV text for a headless run.
// Bound to editor buttons; no player-facing code calls it.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BigInteger.h"
#include "engine/GameObject.h"
#include "game/data/Constants.h"

namespace engine {
class World;
}
class Monster_DB;

class Graph_Test : public engine::Behaviour {
public:
    static constexpr int MONSTER_ID = 1;
    static constexpr int FIRST_INDEX = 0, INDEX_STEP = 1;
    static constexpr int DEFAULT_TARGET_COUNT = 100;
    // A marker a curve step: the curve rises once every LV_BASE levels.
    static constexpr int DEFAULT_SKIP_COUNT = LV_BASE;
    static constexpr long long HP_DIVISOR = 1000;
    static constexpr float X_STEP = 0.2f, HEIGHT_SCALE = 0.01f, DEPTH = 0.0f;
    static constexpr const char* NAME_PREFIX = "HP_";

    // One marker's values.
    struct Point {
        int level;
        engine::BigInteger hit_points;
        float height;
    };

    Monster_DB* monster_DB = nullptr;
    // The marker template: its picture is copied onto each marker.
    engine::GameObject* Cube = nullptr;
    engine::GameObject* target_OBJ = nullptr;
    std::vector<engine::GameObject*> List_Obj;
    std::vector<Point> Points;
    int Target_Count = DEFAULT_TARGET_COUNT;
    int Skip_count = DEFAULT_SKIP_COUNT;

    static int Level_of(int i, int skip) { return (i + 1) * skip; }

    void Setting();
    void Delete();
    // "level,hit_points,height" and a line a marker.
    std::string CSV() const;
    // The curve of the shipped tables, made with the table holders in the world and gone after.
    static std::string Shipped_CSV(engine::World& w);

    void on_destroy() override;
};
