#pragma once
// How the window shows a picture it has no file for: each picture name (or, for an object that
// names no picture, the object's own name) maps to one shape, colour and size from one table, so
// the cannon, each enemy kind, missiles, coins, buttons and icons can be told apart.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Vec.h"

namespace front {

enum class Shape : std::uint8_t { Box, Round, Circle, Triangle, Diamond, Star, Hexagon, Cannon, Ground };

struct Look {
    Shape shape = Shape::Box;
    engine::Color color{0.6f, 0.6f, 0.6f, 1};
    float size = 0.6f;   // world units across, for objects that tell no size of their own
    bool known = false;  // the table named it; unknown names get a colour of their own kind
    bool bare = false;   // drawn even on an object that carries no picture (effects, fairies)
};

class Shape_Table {
public:
    // The look of a name. Names are matched without case against the table's words in order;
    // a name no word matches is a grey box tinted by its kind (the name without its trailing
    // numbers), so two kinds still differ.
    static Look look(std::string_view name);
    // The kind of a name: lower case, trailing "_12" style numbers and digits removed.
    static std::string kind(std::string_view name);
};

}  // namespace front
