/*
 * Draws a frame's list of items in order, so later items cover earlier ones. Items are broken down
 * into filled polygons and text textures: shapes and boxes both end in one triangle-fan routine,
 * while a text goes from font choice to a rendered surface to a cached white texture that is
 * coloured when drawn. A frame counter stamps a text whenever it is used, and the sweep at the end
 * of the frame reads those stamps to drop old textures. Fonts and textures sit in maps the painter
 * owns and are released with it.
 */
#include "front/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace front {

namespace {
// Texts unseen for this many frames give their textures back.
constexpr std::uint64_t TEXT_KEEP_FRAMES = 120;
// Above this count the sweep drops entries whatever their age; from a quarter of it, 500, the
// sweep runs on every frame.
constexpr std::size_t TEXT_CACHE_LIMIT = 2000;

// The clamp comes first so that a value above 1 cannot wrap round in the cast. The added half
// rounds to nearest: 0.5 gives 127.5 + 0.5, so 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color sdl(engine::Color c, float alpha = 1) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }

engine::Color times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Color darker(SDL_Color c) {
    return {static_cast<Uint8>(c.r / 3), static_cast<Uint8>(c.g / 3), static_cast<Uint8>(c.b / 3), c.a};
}

// Corners of a shape in a unit square centred on 0 (x right, y up).
std::vector<SDL_FPoint> make_outline(Shape s) {
    std::vector<SDL_FPoint> p;
    auto ring = [&](int n, float r, float turn) {
        for (int i = 0; i < n; ++i) {
            const float a = turn + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
            p.push_back({r * std::cos(a), r * std::sin(a)});
        }
    };
    switch (s) {
        case Shape::Circle: ring(20, 0.5f, 0); break;
        case Shape::Hexagon: ring(6, 0.5f, 0); break;
        case Shape::Diamond: p = {{0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}}; break;
        // An arrowhead pointing along +x, with a notch cut into its back. The notch stays left of
        // the origin, so a fan from the centre still reaches each corner without crossing the
        // outline.
        case Shape::Triangle: p = {{0.5f, 0}, {-0.5f, 0.4f}, {-0.3f, 0}, {-0.5f, -0.4f}}; break;
        case Shape::Star:
            for (int i = 0; i < 10; ++i) {
                const float a = std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / 5;
                // Even corners are the tips and odd ones the inner corners, starting from a tip
                // that points straight up.
                const float r = i % 2 ? 0.21f : 0.5f;
                p.push_back({r * std::cos(a), r * std::sin(a)});
            }
            break;
        case Shape::Round:
            for (int c = 0; c < 4; ++c) {
                // The arc centres go round counter-clockwise from the upper right, matching the
                // quarter turn that each arc starts at. An inset of 0.3 plus the radius of 0.2
                // reaches the square's edge at 0.5.
                const float cx = c == 0 || c == 3 ? 0.3f : -0.3f, cy = c < 2 ? 0.3f : -0.3f;
                for (int i = 0; i <= 4; ++i) {
                    const float a = std::numbers::pi_v<float> / 2 * (static_cast<float>(c) + static_cast<float>(i) / 4);
                    p.push_back({cx + 0.2f * std::cos(a), cy + 0.2f * std::sin(a)});
                }
            }
            break;
        default: p = {{0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}; break;
    }
    return p;
}

const std::vector<SDL_FPoint>& outline_of(Shape s) {
    // Built once, on the first call, and shared from then on. The array is indexed by the enum's
    // value, so a Shape must be below 9; adding shapes past that means raising both sizes here.
    static const std::array<std::vector<SDL_FPoint>, 9> outlines = [] {
        std::array<std::vector<SDL_FPoint>, 9> all;
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = make_outline(static_cast<Shape>(i));
        return all;
    }();
    return outlines[static_cast<std::size_t>(s)];
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& font_file, const std::string& fallback_file)
    : m_renderer(renderer), m_font_file(font_file), m_fallback_file(fallback_file) {
    // Opening one size up front makes a bad font file fail here and not at the first text. A
    // second font that cannot be opened is merely forgotten, so later calls do not keep trying it.
    if (!font(16)) throw std::runtime_error("cannot read the font " + font_file + ": " + TTF_GetError());
    if (!m_fallback_file.empty() && !font(16, true)) m_fallback_file.clear();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// Must run while the renderer and SDL_ttf are still up, since the textures belong to the one and
// the fonts to the other.
Painter::~Painter() {
    for (auto& [key, t] : m_texts) SDL_DestroyTexture(t.texture);
    for (auto& [px, f] : m_fonts) TTF_CloseFont(f);
}

TTF_Font* Painter::font(float px, bool fallback) {
    // Sizes are rounded to whole pixels and held to 6..96, which bounds how many fonts can be
    // open. text() applies the same rule to its key, so both agree on the size. The returned font
    // stays owned by m_fonts.
    const int size = std::clamp(static_cast<int>(std::lround(px)), 6, 96);
    const std::string& file = fallback ? m_fallback_file : m_font_file;
    if (file.empty()) return nullptr;
    auto it = m_fonts.find({fallback, size});
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (f) m_fonts[{fallback, size}] = f;
    return f;
}

SDL_Surface* Painter::render(const std::string& s, float px) {
    TTF_Font* main = font(px);
    if (!main) return nullptr;
    TTF_Font* second = font(px, true);
    // Runs of letters drawn from one font: the first font's where it has them.
    std::vector<std::pair<TTF_Font*, std::string>> runs;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length of the UTF-8 sequence; a byte that fits no
        // pattern counts as a single one, so the loop always moves on.
        const std::size_t n = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
        // The mask keeps the lead byte's payload and each following byte adds six bits: C3 A9
        // gives 3, then 3 << 6 | 0x29 = 0xE9.
        Uint32 cp = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // The second font is used just for a letter that it has and the main font lacks. A letter
        // missing from both stays with the main font, which also avoids splitting the run.
        TTF_Font* f = !second || TTF_GlyphIsProvided32(main, cp) || !TTF_GlyphIsProvided32(second, cp) ? main : second;
        if (runs.empty() || runs.back().first != f) runs.emplace_back(f, std::string{});
        runs.back().second.append(s, i, n);
        i += n;
    }
    const SDL_Color white{255, 255, 255, 255};
    if (runs.size() <= 1) return TTF_RenderUTF8_Blended(runs.empty() ? main : runs.front().first, s.c_str(), white);
    // Runs side by side on one baseline.
    std::vector<SDL_Surface*> parts;
    int w = 0, ascent = 0, descent = 0;
    for (const auto& [f, text] : runs) {
        SDL_Surface* part = TTF_RenderUTF8_Blended(f, text.c_str(), white);
        if (!part) continue;
        parts.push_back(part);
        w += part->w;
        // Height is gathered as the largest part above the baseline plus the largest part below
        // it, because the two fonts may differ in both.
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, part->h - TTF_FontAscent(f));
    }
    SDL_Surface* out = w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    int x = 0;
    std::size_t k = 0;
    for (const auto& [f, text] : runs) {
        if (k >= parts.size()) break;
        SDL_Surface* part = parts[k++];
        if (out) {
            // Without blending, the letters' colour and alpha are copied as they are; blending
            // onto the empty surface would darken their soft edges.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
            // Lowers a run whose font has the smaller ascent: with ascents of 15 and 18, the first
            // starts 3 pixels down and the baselines meet.
            SDL_Rect at{x, ascent - TTF_FontAscent(f), part->w, part->h};
            SDL_BlitSurface(part, nullptr, out, &at);
        }
        x += part->w;
        SDL_FreeSurface(part);
    }
    return out;
}

float Painter::text_width(const std::string& s, float px) {
    if (s.empty()) return 0;
    // Measured as drawn: the texture the text will be drawn from.
    const Text* t = text(s, px);
    return t ? static_cast<float>(t->w) : 0;
}

Painter::Text* Painter::text(const std::string& s, float px) {
    const int size = std::clamp(static_cast<int>(std::lround(px)), 6, 96);
    std::string key = std::to_string(size);
    // The separator keeps size and text apart: without it, size 6 with "1x" and size 61 with "x"
    // would both give "61x".
    key += '\x1f';
    key += s;
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        SDL_Surface* surface = render(s, px);
        // Failures are not cached, so the text is tried again at the next call.
        if (!surface) return nullptr;
        Text t;
        t.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        t.w = surface->w;
        t.h = surface->h;
        SDL_FreeSurface(surface);
        if (!t.texture) return nullptr;
        it = m_texts.emplace(std::move(key), t).first;
    }
    // The stamp is renewed on hits as well, which keeps a text on screen from ageing out. The
    // returned pointer stays good until purge() erases the entry, as growth of the map does not
    // move its elements.
    it->second.used = m_frame;
    return &it->second;
}

void Painter::draw_text(const Draw_Item& it, float left, float centre_y, float max_w) {
    Text* t = text(it.text, it.text_px);
    if (!t) return;
    // A text that is too wide is cut off at the right, not squeezed: source and target shrink
    // together.
    const float w = std::min(static_cast<float>(t->w), max_w);
    SDL_Rect src{0, 0, static_cast<int>(w), t->h};
    SDL_FRect dst{left, centre_y - static_cast<float>(t->h) / 2, w, static_cast<float>(t->h)};
    const SDL_Color c = sdl(it.color, it.alpha);
    if (it.shadow) {
        // A dark edge keeps a text readable over the battle's bright shapes.
        SDL_SetTextureColorMod(t->texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(t->texture, static_cast<Uint8>(c.a * 3 / 4));
        SDL_FRect shadow = dst;
        shadow.x += 1.5f;
        shadow.y += 1.5f;
        SDL_RenderCopyF(m_renderer, t->texture, &src, &shadow);
    }
    // The colour is a setting of the cached texture, which other items with the same text share,
    // so it has to be set on each draw, and again after the shadow turned it black.
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_RenderCopyF(m_renderer, t->texture, &src, &dst);
}

// Fills a fan from the centre and then draws the closed edge over it. The centre must see each
// corner in a straight line inside the shape, and pts must not be empty. The vertex, index and
// loop buffers are members so that their memory is reused between calls.
void Painter::polygon(const std::vector<SDL_FPoint>& pts, SDL_FPoint centre, SDL_Color fill, SDL_Color edge) {
    m_vertices.clear();
    m_indices.clear();
    // The fan's hub sits a hair off the corners' lines: the software renderer takes two
    // triangles whose corners line up with the axes for a rectangle and fills the wrong area.
    m_vertices.push_back({{centre.x + 0.013f, centre.y + 0.029f}, fill, {0, 0}});
    for (const SDL_FPoint& p : pts) m_vertices.push_back({p, fill, {0, 0}});
    const int n = static_cast<int>(pts.size());
    for (int i = 0; i < n; ++i) {
        m_indices.push_back(0);
        m_indices.push_back(1 + i);
        // The remainder joins the last corner to the first: four corners end with the triangle 0,
        // 4, 1.
        m_indices.push_back(1 + (i + 1) % n);
    }
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    m_loop.assign(pts.begin(), pts.end());
    m_loop.push_back(pts.front());
    SDL_SetRenderDrawColor(m_renderer, edge.r, edge.g, edge.b, edge.a);
    SDL_RenderDrawLinesF(m_renderer, m_loop.data(), static_cast<int>(m_loop.size()));
}

void Painter::shape(Shape s, float cx, float cy, float w, float h, float degrees, SDL_Color fill, bool flip) {
    if (w < 0.5f || h < 0.5f || fill.a == 0) return;
    const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), sn = std::sin(a);
    auto place = [&](std::vector<SDL_FPoint> unit, float ox, float oy, float sx, float sy) {
        for (SDL_FPoint& p : unit) {
            // Offset and scale apply in the unit square, then the mirror, then the size, and the
            // turn comes last. Mirroring the offset too moves a cannon's barrel to the other side
            // together with its base.
            const float x = (ox + p.x * sx) * (flip ? -1.0f : 1.0f) * w, y = (oy + p.y * sy) * h;
            // The engine turns counter-clockwise with y up; the window's y runs down.
            p = {cx + x * c - y * sn, cy - (x * sn + y * c)};
        }
        return unit;
    };
    const SDL_Color edge = darker(fill);
    if (s == Shape::Cannon) {
        // A round base with a barrel pointing along +x.
        polygon(place(outline_of(Shape::Round), -0.15f, -0.12f, 0.7f, 0.6f), {cx, cy}, fill, edge);
        const auto barrel = place(outline_of(Shape::Box), 0.2f, 0.12f, 0.6f, 0.24f);
        // The shape's centre lies on the barrel's lower edge, so the fan starts from the barrel's
        // own first corner, from which a convex box can be filled whole.
        polygon(barrel, barrel[0], fill, edge);
        return;
    }
    const auto pts = place(outline_of(s), 0, 0, 1, 1);
    polygon(pts, {cx, cy}, fill, edge);
}

void Painter::box(float cx, float cy, float w, float h, SDL_Color fill, SDL_Color edge, float radius) {
    std::vector<SDL_FPoint> pts;
    // The radius is held to half the shorter side, so that opposite arcs cannot overlap; a narrow
    // bar fill gets smaller corners.
    const float r = std::min({radius, w / 2, h / 2});
    const float xs[4] = {cx + w / 2 - r, cx - w / 2 + r, cx - w / 2 + r, cx + w / 2 - r};
    const float ys[4] = {cy - h / 2 + r, cy - h / 2 + r, cy + h / 2 - r, cy + h / 2 - r};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 3; ++i) {
            const float a = std::numbers::pi_v<float> / 2 * (static_cast<float>(corner) + static_cast<float>(i) / 3);
            pts.push_back({xs[corner] + r * std::cos(a), ys[corner] - r * std::sin(a)});
        }
    polygon(pts, {cx, cy}, fill, edge);
}

void Painter::paint(const std::vector<Draw_Item>& items) {
    // Counted before drawing, so that texts used below carry this frame's number when purge()
    // compares them.
    ++m_frame;
    for (const Draw_Item& it : items) {
        switch (it.kind) {
            case Draw_Item::Kind::Picture: {
                const SDL_Color fill = sdl(times(it.look.color, it.color), it.alpha);
                if (it.fill < 1) {
                    // A partly filled picture (a cool-down cover) shows its filled share from the bottom.
                    const SDL_Rect clip{static_cast<int>(it.x - it.w / 2) - 2,
                                        static_cast<int>(it.y + it.h / 2 - it.h * it.fill), static_cast<int>(it.w) + 4,
                                        static_cast<int>(it.h * it.fill) + 2};
                    SDL_RenderSetClipRect(m_renderer, &clip);
                }
                shape(it.look.shape, it.x, it.y, it.w, it.h, it.rotation, fill, it.flip_x);
                // The clip is renderer state and would cut the following items if it were left
                // set.
                if (it.fill < 1) SDL_RenderSetClipRect(m_renderer, nullptr);
                break;
            }
            case Draw_Item::Kind::Bar: {
                box(it.x, it.y, it.w, it.h, sdl({0.08f, 0.08f, 0.1f, 0.85f}, it.alpha), sdl({0, 0, 0, 1}, it.alpha), 2);
                // A known look sets the bar's colour; otherwise the value does, and exactly 0.25
                // already counts as the lowest step.
                const engine::Color full = it.look.known ? it.look.color
                                           : it.fill > 0.5f ? engine::Color{0.3f, 0.9f, 0.3f, 1}
                                           : it.fill > 0.25f ? engine::Color{0.95f, 0.8f, 0.2f, 1}
                                                             : engine::Color{0.95f, 0.25f, 0.2f, 1};
                const float fw = (it.w - 2) * it.fill;
                // The fill grows from the left inside a one-pixel border: w = 42 and fill = 0.5
                // give a width of 20 centred at x - 10. Below one pixel nothing is drawn.
                if (fw >= 1) box(it.x - it.w / 2 + 1 + fw / 2, it.y, fw, it.h - 2, sdl(full, it.alpha), sdl(full, it.alpha), 1);
                break;
            }
            case Draw_Item::Kind::Text: {
                float left = it.x - it.w / 2;
                if (it.icon) {
                    const float s = it.h * 0.9f;
                    shape(it.look.shape, left + s / 2, it.y, s, s, 0, sdl(it.look.color, it.alpha), false);
                    left += s + 4;
                }
                draw_text(it, left, it.y, it.w + 4);
                break;
            }
            case Draw_Item::Kind::Button: {
                const engine::Color body = it.pressable ? engine::Color{0.20f, 0.32f, 0.55f, 1} : engine::Color{0.25f, 0.25f, 0.28f, 1};
                box(it.x, it.y, it.w, it.h, sdl(body, it.alpha), sdl({0.65f, 0.78f, 1.0f, 1}, it.alpha), it.h / 4);
                float left = it.x - it.w / 2 + 7;
                if (it.icon) {
                    const float s = it.h * 0.62f;
                    shape(it.look.shape, left + s / 2, it.y, s, s, 0, sdl(times(it.look.color, it.color), it.alpha), false);
                    left += s + 5;
                }
                // The item's own colour tints the icon, so the caption needs a copy with its own
                // colour, chosen by whether the button can be pressed.
                Draw_Item caption = it;
                caption.color = it.pressable ? engine::Color{1, 1, 1, 1} : engine::Color{0.65f, 0.65f, 0.65f, 1};
                const float room = it.x + it.w / 2 - 7 - left;
                // Limiting the width to the room makes a long caption start at the left end and
                // lose its tail, where a short one is centred: 40 pixels in a room of 86 start 23
                // in.
                const float tw = std::min(text_width(it.text, it.text_px), room);
                draw_text(caption, left + (room - tw) / 2, it.y, room);
                break;
            }
            case Draw_Item::Kind::Card:
                box(it.x, it.y, it.w, it.h, sdl(it.color, it.alpha), sdl({0.55f, 0.6f, 0.85f, 1}, it.alpha), 10);
                break;
        }
    }
    purge();
}

void Painter::purge() {
    // Small caches are swept every 60th frame only, so a text may outlive its limit: one last used
    // in frame 10 expires at 131 but goes at 180.
    if (m_texts.size() < TEXT_CACHE_LIMIT / 4 && m_frame % 60 != 0) return;
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        // Over the limit, entries go in the map's order, even ones drawn in this frame, until the
        // count is back at the limit. That is why the sweep follows the drawing; a dropped text is
        // rendered again when next needed.
        if (m_frame - it->second.used > TEXT_KEEP_FRAMES || m_texts.size() > TEXT_CACHE_LIMIT) {
            SDL_DestroyTexture(it->second.texture);
            it = m_texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace front
