#pragma once
// A group of widgets drawn together; its depth orders it against the other panels (higher on top)
// and its alpha fades all of them at once.
#include "engine/Behaviour.h"

namespace ui {

class Panel : public engine::Behaviour {
public:
    int depth = 0;
    float alpha = 1;
};

}  // namespace ui
