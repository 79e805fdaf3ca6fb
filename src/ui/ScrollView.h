#pragma once
// A clipped window onto a content object that is larger than it: only what falls inside the
// window's rectangle (centred on its object) is seen. The content moves inside it; a spring eases
// it to a given position, as a list does when it snaps onto a row. The spring runs on the real
// clock, so a list still snaps while the game stands still.
#include "engine/Behaviour.h"
#include "engine/Vec.h"

namespace engine {
class GameObject;
}

namespace ui {

class ScrollView : public engine::Behaviour {
public:
    // Closer than this the spring snaps onto its target and stops.
    static constexpr float SETTLE_DISTANCE = 0.001f;

    // The window's size in its object's units.
    float width = 0, height = 0;
    // The object that scrolls: a child of the window.
    engine::GameObject* content = nullptr;

    // Eases the content's local position towards target; a higher strength gets there sooner
    // (about 1/strength seconds to cover two thirds of the way).
    void spring_to(engine::Vec3 target, float strength);
    bool springing() const { return m_springing; }
    engine::Vec3 spring_target() const { return m_target; }

    void update() override;

private:
    engine::Vec3 m_target{};
    float m_strength = 0;
    bool m_springing = false;
};

}  // namespace ui
