#include "front/Screen_Layout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "front/Caption.h"
#include "engine/Physics2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/Sprite.h"

namespace front {

namespace {
// Sizes on a window 540 pixels wide; everything scales with the window's width.
constexpr float REFERENCE_WIDTH = 540;
// The scenes give widget sizes in pixels of a 1080-wide phone screen.
constexpr float AUTHORED_WIDTH = 1080;
constexpr float MARGIN = 6, GAP = 5, BUTTON_H = 34, BUTTON_MIN_W = 64, TEXT_PX = 15, TITLE_PX = 17;
constexpr float ICON = 22, BAR_W = 110, BAR_H = 12, CARD_PAD = 10;
constexpr float WORLD_TEXT_PX = 15, WORLD_BAR_W = 0.9f, WORLD_BAR_H = 0.12f;
// How far (in the scenes' pixels) a bar may stand off its place and still show.
constexpr float SLID_AWAY = 100;
// The picture strip under the battle is as tall as this share of its length.
constexpr float GROUND_HEIGHT = 0.18f;

bool has_world_parts(const engine::GameObject& o) {
    return o.get<engine::SpriteRenderer>() || o.get<engine::Collider2D>() || o.get<engine::Rigidbody2D>();
}

bool at_origin(const engine::GameObject& o) {
    const engine::Vec3 p = o.transform().position();
    return p.x == 0 && p.y == 0;
}
}  // namespace

struct Screen_Layout::Context {
    bool world_root = false;
    bool world = false;  // under a battle object: drawn where the world places it
    float alpha = 1;
    int depth = 0;
    int flow = -1;
};

Screen_Layout::Seen& Screen_Layout::observe(engine::GameObject& o) {
    Seen& s = m_seen[&o];
    if (s.pass == 0 || s.name != o.name) {
        // New to the window (or a new object in a freed place): as the scene built it.
        s = Seen{o.name, !o.active_self(), o.active_self(), 0, 0, 0, false, false};
    }
    if (o.active_self() && !s.was_active) s.shown_at = m_pass;
    s.was_active = o.active_self();
    s.pass = m_pass;
    // What the subtree holds changes seldom (rows added to a screen): looked at again now and then.
    if (s.flags_pass == 0 || m_pass - s.flags_pass >= FLAGS_REFRESH_PASSES) {
        s.flags_pass = m_pass;
        const Subtree t = scan(o);
        s.has_world = t.world;
        s.has_button = t.button;
        s.battle = t.battle;
    }
    return s;
}

Screen_Layout::Subtree Screen_Layout::scan(const engine::GameObject& o) const {
    Subtree t;
    t.world = t.battle = has_world_parts(o);
    t.button = o.get<ui::Button>() != nullptr;
    for (const engine::GameObject* c : o.children()) {
        const Subtree below = scan(*c);
        t.world = t.world || below.world;
        t.button = t.button || below.button;
        // A screen's own moving pictures (a draw's animation) do not make its tree a battle.
        const auto seen = m_seen.find(c);
        const bool built_hidden = seen != m_seen.end() ? seen->second.built_hidden : !c->active_self();
        const bool screen = built_hidden && below.button && !has_world_parts(*c) && !c->children().empty();
        if (!screen) t.battle = t.battle || below.battle;
    }
    return t;
}

void Screen_Layout::build(const engine::World& world, int width, int height) {
    ++m_pass;
    m_width = width;
    m_height = height;
    m_unit = static_cast<float>(width) / REFERENCE_WIDTH;
    m_items.clear();
    m_world_items.clear();
    m_flows.clear();
    m_camera = nullptr;
    // Forgets objects long gone; a hidden subtree is not walked, so its entries wait meanwhile.
    if (m_pass % FORGET_PASSES == 0)
        std::erase_if(m_seen, [&](const auto& e) { return m_pass - e.second.pass > FORGET_PASSES; });

    // The camera: the first shown one, met before anything is placed through it.
    world.for_each_root([&](engine::GameObject& root) {
        if (m_camera || !root.active_self()) return;
        if (const auto* cam = root.get<engine::Camera>(); cam && cam->is_live()) m_camera = cam;
    });
    m_camera_at = m_camera ? m_camera->transform().position() : engine::Vec3{};
    m_half_h = m_camera ? m_camera->orthographic_size : 5.0f;
    m_half_w = height > 0 ? m_half_h * static_cast<float>(width) / static_cast<float>(height) : m_half_h;

    world.for_each_root([&](engine::GameObject& root) {
        Context ctx;
        ctx.world_root = observe(root).battle;
        visit(root, ctx);
    });

    // The battle first, in the world's draw order: sorting order, then the far before the near.
    std::stable_sort(m_world_items.begin(), m_world_items.end(), [](const World_Item& a, const World_Item& b) {
        return a.order != b.order ? a.order < b.order : a.nearness < b.nearness;
    });
    for (World_Item& w : m_world_items) m_items.push_back(std::move(w.item));

    // Bars: those with labels along the top, button bars along the bottom (the first made lowest).
    const float m = MARGIN * m_unit;
    float top = m, bottom = static_cast<float>(height) - m;
    std::vector<Flow*> cards;
    for (Flow& f : m_flows) {
        if (f.card) {
            cards.push_back(&f);
            continue;
        }
        if (f.items.empty()) continue;
        const bool at_top = f.has_label;
        place_flow(f, m, 0, static_cast<float>(width) - 2 * m);
        const float shift = at_top ? top : bottom - f.height;
        for (Draw_Item& it : f.items) it.y += shift;
        if (at_top)
            top += f.height + GAP * m_unit;
        else
            bottom -= f.height + GAP * m_unit;
        for (Draw_Item& it : f.items) m_items.push_back(std::move(it));
    }
    // Open screens above the bars, the one shown last on top; a screen and those inside it stack
    // as the outer one does, the inner ones above it. Screens opened in one frame (one that brings
    // a popup of its own) go in the order they were opened, which the scene's order need not be.
    std::stable_sort(cards.begin(), cards.end(), [this](const Flow* a, const Flow* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        const Flow& a_outer = m_flows[a->outer];
        const Flow& b_outer = m_flows[b->outer];
        if (a_outer.shown_at != b_outer.shown_at) return a_outer.shown_at < b_outer.shown_at;
        // Shown within one frame, so the counts lie close enough for their wrapping difference.
        const auto later = static_cast<std::int32_t>(b_outer.shown_order - a_outer.shown_order);
        if (later != 0) return later > 0;
        return a->order < b->order;
    });
    for (Flow* f : cards) {
        const float pad = CARD_PAD * m_unit;
        const float inner = static_cast<float>(width) - 2 * m - 2 * pad;
        // A screen has a title; a message, with nothing to press, is only its text.
        if (f->has_button) {
            Draw_Item title;
            title.kind = Draw_Item::Kind::Text;
            title.text = Caption::of(f->title);
            title.text_px = TITLE_PX * m_unit;
            title.color = {1.0f, 0.9f, 0.55f, 1};
            title.h = title.text_px * 1.4f;
            title.w = text_width(title.text, title.text_px);
            f->items.insert(f->items.begin(), title);
            f->new_row.insert(f->new_row.begin(), true);
            if (f->new_row.size() > 1) f->new_row[1] = true;
        }
        place_flow(*f, m + pad, 0, inner);
        // A screen taller than the room above the bottom of the window shows a part of itself,
        // which the player scrolls.
        const float full = f->height + 2 * pad;
        const float h = std::min(full, static_cast<float>(height) - m - top);
        const float card_top = std::max(top, std::min(bottom, static_cast<float>(height) - m) - h);
        float& offset = m_scroll[f->object];
        offset = std::clamp(offset, 0.0f, full - h);
        Draw_Item card;
        card.kind = Draw_Item::Kind::Card;
        card.object = f->object;
        card.x = static_cast<float>(width) / 2;
        card.w = static_cast<float>(width) - 2 * m;
        card.h = h;
        card.y = card_top + h / 2;
        card.color = {0.10f, 0.12f, 0.20f, 1};
        card.alpha = f->alpha;
        m_items.push_back(card);
        for (Draw_Item& it : f->items) {
            it.y += card_top + pad - offset;
            if (it.y - it.h / 2 < card_top || it.y + it.h / 2 > card_top + h) continue;
            it.alpha *= f->alpha;
            m_items.push_back(std::move(it));
        }
    }
    std::erase_if(m_scroll, [&](const auto& e) {
        return std::none_of(cards.begin(), cards.end(), [&](const Flow* f) { return f->object == e.first; });
    });
}

void Screen_Layout::scroll(float x, float y, float by) {
    for (auto i = m_items.size(); i-- > 0;) {
        const Draw_Item& it = m_items[i];
        if (it.kind == Draw_Item::Kind::Card && std::abs(x - it.x) <= it.w / 2 && std::abs(y - it.y) <= it.h / 2) {
            m_scroll[it.object] += by;
            return;
        }
    }
}

void Screen_Layout::visit(engine::GameObject& o, Context ctx) {
    const Seen& seen = observe(o);
    if (!o.active_self()) return;
    if (const auto* p = o.get<ui::Panel>()) {
        ctx.alpha *= p->alpha;
        ctx.depth = std::max(ctx.depth, p->depth);
    }
    if (ctx.world || has_world_parts(o)) {
        ctx.world = true;
        draw_world(o, ctx);
        for (engine::GameObject* c : o.children()) visit(*c, ctx);
        return;
    }
    const bool is_root = o.parent() == nullptr;
    // A container the scene built hidden is a screen of its own once shown; in the battle's
    // trees only those with something to press are (a damage number is not a screen).
    // A screen may hold a moving picture of its own (a draw's animation).
    const bool card = !is_root && seen.built_hidden && !o.children().empty() && !o.get<ui::Button>() &&
                      (ctx.world_root ? !seen.has_world && seen.has_button : !has_world_parts(o));
    // A bar the scene has slid away (parked off the screen before the battle, the icon bar
    // during a boss fight) shows again once it is back near its place.
    if (!card && !ctx.world_root && !is_root && !o.parent()->parent()) {
        const engine::Vec3 at = o.transform().local_position();
        if (std::abs(at.x) > SLID_AWAY || std::abs(at.y) > SLID_AWAY) return;
    }
    if (card) {
        Flow f;
        f.card = true;
        f.title = o.name;
        f.object = &o;
        f.shown_at = seen.shown_at;
        f.order = m_flows.size();
        f.outer = ctx.flow >= 0 && m_flows[static_cast<std::size_t>(ctx.flow)].card
                      ? m_flows[static_cast<std::size_t>(ctx.flow)].outer
                      : f.order;
        f.shown_order = o.shown_order();
        f.depth = ctx.depth;
        f.alpha = ctx.alpha;
        m_flows.push_back(std::move(f));
        ctx.flow = static_cast<int>(m_flows.size()) - 1;
        ctx.alpha = 1;  // the card carries it
    } else if (ctx.flow < 0 || (!ctx.world_root && !is_root && !o.parent()->parent() && !m_flows[ctx.flow].card)) {
        // Each object right under a screen root is a bar of its own; a battle tree's widgets
        // share one bar.
        m_flows.emplace_back();
        ctx.flow = static_cast<int>(m_flows.size()) - 1;
    }
    const bool in_card = m_flows[ctx.flow].card;
    const bool widget = o.get<ui::Label>() || o.get<ui::Slider>();
    if (ctx.world_root && !in_card && widget && !at_origin(o)) {
        // A number or bar the battle puts beside an actor.
        draw_world(o, ctx);
    } else if (ctx.world_root && !in_card && o.children().empty() && o.behaviours().size() <= 1 &&
               Shape_Table::look(o.name).bare && !at_origin(o)) {
        // An effect or a fairy: a bare object the battle moves about.
        draw_world(o, ctx);
    } else {
        add_widget(o, ctx);
        if (o.get<ui::Button>()) {
            // The button took its labels and picture as its face; buttons inside it stand apart.
            std::function<void(engine::GameObject&)> inner = [&](engine::GameObject& g) {
                for (engine::GameObject* c : g.children()) {
                    const bool built_hidden = observe(*c).built_hidden;
                    if (!c->active_self()) continue;
                    if (c->get<ui::Button>() || built_hidden)
                        visit(*c, ctx);
                    else
                        inner(*c);
                }
            };
            inner(o);
            return;
        }
    }
    // A grid's cells start a row of their own and end it, and so does each group on a screen with
    // something to press (a shop's row: its name, price and button), so one row's parts never run
    // into the next's; groups of pictures (a bazooka's parts) stay side by side.
    const bool rows = o.get<ui::Grid>() != nullptr || (in_card && !card && !o.children().empty() && seen.has_button);
    if (rows) m_flows[static_cast<std::size_t>(ctx.flow)].break_next = true;
    for (engine::GameObject* c : o.children()) visit(*c, ctx);
    if (rows) m_flows[static_cast<std::size_t>(ctx.flow)].break_next = true;
}

void Screen_Layout::add_widget(engine::GameObject& o, const Context& ctx) {
    Flow& f = m_flows[static_cast<std::size_t>(ctx.flow)];
    const float u = m_unit;
    Draw_Item it;
    it.object = &o;
    it.alpha = ctx.alpha;
    if (auto* b = o.get<ui::Button>()) {
        it.kind = Draw_Item::Kind::Button;
        it.button = b;
        it.pressable = b->interactable;
        // The face: the labels under the button, else its name; its picture as the icon.
        std::string caption;
        const ui::Sprite* face = o.get<ui::Sprite>();
        std::function<void(const engine::GameObject&)> gather = [&](const engine::GameObject& g) {
            for (const engine::GameObject* c : g.children()) {
                if (!c->active_self() || c->get<ui::Button>()) continue;
                if (const auto* l = c->get<ui::Label>(); l && !l->text.empty()) {
                    if (!caption.empty()) caption += "  ";
                    caption += l->text;
                }
                if (!face) face = c->get<ui::Sprite>();
                gather(*c);
            }
        };
        gather(o);
        it.text = caption.empty() ? Caption::of(o.name) : caption;
        it.look = Shape_Table::look(face && !face->sprite_name.empty() ? face->sprite_name : o.name);
        it.icon = it.look.known || (face && !face->sprite_name.empty());
        if (face) {
            it.fill = face->fill_amount();
            it.color = face->color;
        }
        it.text_px = TEXT_PX * u;
        it.h = BUTTON_H * u;
        it.w = std::max(BUTTON_MIN_W * u, text_width(it.text, it.text_px) + (it.icon ? ICON * u + GAP * u : 0) + 20 * u);
        f.has_button = true;
    } else if (const auto* l = o.get<ui::Label>()) {
        if (l->text.empty()) return;
        it.kind = Draw_Item::Kind::Text;
        it.text = l->text;
        it.color = l->color;
        it.text_px = TEXT_PX * u;
        it.look = Shape_Table::look(o.name);
        it.icon = it.look.known;
        it.h = it.text_px * 1.5f;
        it.w = text_width(it.text, it.text_px) + (it.icon ? ICON * u + GAP * u : 0);
        f.has_label = true;
    } else if (const auto* s = o.get<ui::Slider>()) {
        it.kind = Draw_Item::Kind::Bar;
        it.fill = s->value();
        it.look = Shape_Table::look(o.name);
        it.w = BAR_W * u;
        it.h = BAR_H * u;
    } else if (const auto* p = o.get<ui::Sprite>()) {
        it.kind = Draw_Item::Kind::Picture;
        it.look = Shape_Table::look(p->sprite_name.empty() ? o.name : p->sprite_name);
        it.color = p->color;
        it.fill = p->fill_amount();
        const float scale = static_cast<float>(m_width) / AUTHORED_WIDTH;
        it.w = p->width > 0 ? p->width * scale : ICON * u;
        it.h = p->height > 0 ? p->height * scale : ICON * u;
    } else {
        return;
    }
    f.items.push_back(std::move(it));
    f.new_row.push_back(f.break_next);
    f.break_next = false;
}

void Screen_Layout::place_flow(Flow& f, float left, float top, float width) {
    const float gap = GAP * m_unit;
    float x = left, y = top, row_h = 0;
    std::size_t row_start = 0;
    auto end_row = [&](std::size_t end) {
        for (std::size_t i = row_start; i < end; ++i) f.items[i].y = y + row_h / 2;
        y += row_h + gap;
        x = left;
        row_h = 0;
        row_start = end;
    };
    for (std::size_t i = 0; i < f.items.size(); ++i) {
        Draw_Item& it = f.items[i];
        it.w = std::min(it.w, width);
        if (i > row_start && (x + it.w > left + width || f.new_row[i])) end_row(i);
        it.x = x + it.w / 2;
        x += it.w + gap;
        row_h = std::max(row_h, it.h);
    }
    if (row_start < f.items.size()) end_row(f.items.size());
    f.height = std::max(0.0f, y - top - gap);
}

float Screen_Layout::world_px() const { return m_height > 0 ? static_cast<float>(m_height) / (2 * m_half_h) : 1; }

engine::Vec3 Screen_Layout::to_window(engine::Vec3 p) const {
    const float px = world_px();
    return {static_cast<float>(m_width) / 2 + (p.x - m_camera_at.x) * px,
            static_cast<float>(m_height) / 2 - (p.y - m_camera_at.y) * px, p.z};
}

void Screen_Layout::draw_world(engine::GameObject& o, Context ctx) {
    const engine::Transform& t = o.transform();
    const engine::Vec3 at = to_window(t.position());
    const engine::Vec3 scale = t.lossy_scale();
    const float px = world_px();
    Draw_Item it;
    it.object = &o;
    it.x = at.x;
    it.y = at.y;
    it.rotation = t.rotation();
    it.alpha = ctx.alpha;
    int order = 0;
    if (const auto* r = o.get<engine::SpriteRenderer>()) {
        it.kind = Draw_Item::Kind::Picture;
        it.look = Shape_Table::look(r->sprite.empty() ? o.name : r->sprite);
        it.color = r->color;
        it.flip_x = r->flip_x;
        order = r->sorting_order;
        float w = it.look.size, h = it.look.size;
        if (const auto* c = o.get<engine::Collider2D>()) {
            if (c->shape == engine::Collider2D::Shape::Circle)
                w = h = 2 * c->radius;
            else {
                w = 2 * c->half_width;
                h = 2 * c->half_height;
            }
        }
        if (it.look.shape == Shape::Ground) h = w * GROUND_HEIGHT;
        it.w = w * std::abs(scale.x) * px;
        it.h = h * std::abs(scale.y) * px;
    } else if (const auto* l = o.get<ui::Label>()) {
        if (l->text.empty()) return;
        it.kind = Draw_Item::Kind::Text;
        it.text = l->text;
        it.color = l->color;
        it.text_px = WORLD_TEXT_PX * m_unit * std::abs(scale.x);
        it.shadow = true;
        it.w = text_width(it.text, it.text_px);
        it.h = it.text_px * 1.4f;
        it.rotation = 0;
        order = 1 << 20;  // numbers above the actors
    } else if (const auto* s = o.get<ui::Slider>()) {
        it.kind = Draw_Item::Kind::Bar;
        it.fill = s->value();
        it.look = Shape_Table::look(o.name);
        it.w = WORLD_BAR_W * px * std::abs(scale.x);
        it.h = std::max(3.0f, WORLD_BAR_H * px);
        it.rotation = 0;
        order = 1 << 19;
    } else if (Shape_Table::look(o.name).bare) {
        it.kind = Draw_Item::Kind::Picture;
        it.look = Shape_Table::look(o.name);
        float w = it.look.size, h = it.look.size;
        if (const auto* tap = o.get<engine::TapTarget>()) {
            w = 2 * tap->half_width;
            h = 2 * tap->half_height;
        }
        it.w = w * std::abs(scale.x) * px;
        it.h = h * std::abs(scale.y) * px;
    } else {
        return;
    }
    // Off the window altogether: nothing to draw.
    const float reach = std::max(it.w, it.h);
    if (it.x + reach < 0 || it.x - reach > static_cast<float>(m_width) || it.y + reach < 0 ||
        it.y - reach > static_cast<float>(m_height))
        return;
    it.text_px = std::max(it.text_px, 8.0f);
    it.fill = std::clamp(it.fill, 0.0f, 1.0f);
    m_world_items.push_back({order, -t.position().z, std::move(it)});
}

ui::Button* Screen_Layout::button_at(float x, float y) const {
    for (auto i = m_items.size(); i-- > 0;) {
        const Draw_Item& it = m_items[i];
        const bool inside = std::abs(x - it.x) <= it.w / 2 && std::abs(y - it.y) <= it.h / 2;
        if (!inside) continue;
        if (it.kind == Draw_Item::Kind::Button) return it.button;
        if (it.kind == Draw_Item::Kind::Card) return nullptr;
    }
    return nullptr;
}

bool Screen_Layout::on_card(float x, float y) const {
    for (const Draw_Item& it : m_items)
        if (it.kind == Draw_Item::Kind::Card && std::abs(x - it.x) <= it.w / 2 && std::abs(y - it.y) <= it.h / 2)
            return true;
    return false;
}

}  // namespace front
