#pragma once
// Works out, each frame, where the window shows every shown object of the world. Battle objects
// (those with a picture or a collider, and what hangs under them) are drawn where the world places
// them, through the scene's camera. The screens' widgets carry no screen places of their own, so
// they are laid out here, generically: the widgets shown from the start form bars (bars with
// labels along the top, bars of buttons along the bottom), and every container the scene built
// hidden and later shows is an open screen, drawn as a card over the lower part of the window,
// the one shown last on top. New screens therefore appear without any code here. Owned by the
// window; nothing in it needs a display, so tests run it headless.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Vec.h"
#include "front/Draw_Item.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace front {

class Screen_Layout {
public:
    // The width of a text at a pixel size; the painter hands over its font's measure.
    std::function<float(const std::string&, float)> text_width = [](const std::string& t, float px) {
        float n = 0;
        for (unsigned char c : t) n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
        return n * px * 0.56f;
    };

    // Rebuilds the list for the world as it stands, on a window of width x height pixels.
    void build(const engine::World& world, int width, int height);
    const std::vector<Draw_Item>& items() const { return m_items; }

    // The button drawn topmost at a window point, or nullptr.
    ui::Button* button_at(float x, float y) const;
    // Whether the point lies on an open screen's card, which keeps presses off the battle field.
    bool on_card(float x, float y) const;
    // Scrolls the card under a window point by that many pixels (down is positive), as far as it
    // reaches; from the next build on. Nothing happens off the cards.
    void scroll(float x, float y, float by);
    // The camera the battle is seen through (nullptr when the world has none).
    const engine::Camera* camera() const { return m_camera; }
    // Where a world point shows in the window, through that camera.
    engine::Vec3 to_window(engine::Vec3 world) const;

private:
    struct Seen {
        std::string name;
        bool built_hidden = false;
        bool was_active = false;
        std::uint64_t shown_at = 0;  // pass in which it was last shown
        std::uint64_t pass = 0;      // last pass that met it
        std::uint64_t flags_pass = 0;
        bool has_world = false, has_button = false;  // somewhere in its subtree
        bool battle = false;  // world objects outside the screens it holds: a battle tree
    };
    struct Subtree {
        bool world = false, button = false, battle = false;
    };
    // The widgets of one bar or one card, placed once the whole world has been met.
    struct Flow {
        bool card = false;
        std::string title;
        const engine::GameObject* object = nullptr;
        std::uint64_t shown_at = 0;
        std::size_t order = 0;  // nesting order among cards shown together: inner cards on top
        std::size_t outer = 0;  // the outermost card it lies in (itself if none): they stack as one
        std::uint32_t shown_order = 0;  // the engine's count: which of a frame's screens came last
        int depth = 0;          // a panel's depth puts it above others
        float alpha = 1;
        bool has_label = false, has_button = false;
        std::vector<Draw_Item> items;
        std::vector<bool> new_row;  // the item starts a row of its own (a grid's cells)
        bool break_next = false;
        float height = 0;
    };
    struct Context;

    static constexpr std::uint64_t FLAGS_REFRESH_PASSES = 30, FORGET_PASSES = 3600;
    // What the window remembers of an object, brought up to this pass.
    Seen& observe(engine::GameObject& o);
    Subtree scan(const engine::GameObject& o) const;
    void visit(engine::GameObject& o, Context ctx);
    void draw_world(engine::GameObject& o, Context ctx);
    void add_widget(engine::GameObject& o, const Context& ctx);
    void place_flow(Flow& f, float left, float top, float width);
    float world_px() const;  // window pixels per world unit

    std::unordered_map<const engine::GameObject*, Seen> m_seen;
    std::unordered_map<const engine::GameObject*, float> m_scroll;  // of the open cards
    std::uint64_t m_pass = 0;
    std::vector<Draw_Item> m_items;
    struct World_Item {
        int order;
        float nearness;
        Draw_Item item;
    };
    std::vector<World_Item> m_world_items;
    std::vector<Flow> m_flows;
    const engine::Camera* m_camera = nullptr;
    engine::Vec3 m_camera_at{};
    float m_half_h = 5, m_half_w = 2.8f;
    int m_width = 0, m_height = 0;
    float m_unit = 1;  // the layout's pixel scale: 1 on a window 540 pixels wide
};

}  // namespace front
