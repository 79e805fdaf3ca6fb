#pragma once
// A group of widgets drawn together; its depth orders it against the other panels (higher on top).
#include "engine/Behaviour.h"

namespace ui {

class Panel : public engine::Behaviour {
public:
    int depth = 0;
};

}  // namespace ui
