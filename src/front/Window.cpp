/*
 * Runs the world inside an SDL window, one step() per frame. A step first turns the pending SDL
 * events into queued world input, then runs the world's frame, passes its sounds on, and draws and
 * presents the picture. Presses are matched against the layout built by the last draw, which is
 * the picture the player was looking at. run() repeats step() at 60 frames a second and records
 * how long each took. The scripted actions push ordinary SDL events, so they take the same path as
 * a real player's input.
 */
#include "front/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "front/Painter.h"
#include "front/Png_Writer.h"
#include "front/Sound_Synth.h"
#include "ui/Button.h"

namespace front {

namespace {
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// A frame that took longer (a stall, the window dragged) runs the world at most this far ahead.
constexpr double LONGEST_FRAME = 0.25;
// Pixels a notch of the mouse wheel scrolls on a window 800 pixels tall.
constexpr float SCROLL_STEP = 40;
// A named display is asked this many times more, the waits doubling: about three seconds in all.
constexpr int DISPLAY_RETRIES = 5;
constexpr std::chrono::milliseconds DISPLAY_RETRY_WAIT{100};

// A plain function, because Sound_Synth takes a function pointer and not a std::function.
void say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

// The destructor does not run when a constructor throws, so each failing step below undoes by hand
// what the earlier ones set up, in reverse order, before it throws.
Window::Window(engine::World& world, Options options) : m_world(world) {
    // Touches are handled as touches; SDL's copies of them as mouse clicks would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    open_display();
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw Window_Error(std::string("no font engine: ") + TTF_GetError());
    }
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, SDL_WINDOW_RESIZABLE);
    // The software renderer: machines without a graphics card (CI) draw the same frames.
    if (m_window) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_window || !m_renderer) {
        // The text is copied before the cleanup, since the SDL calls that follow may replace or
        // clear the error.
        const std::string why = SDL_GetError();
        if (m_window) SDL_DestroyWindow(m_window);
        TTF_Quit();
        SDL_Quit();
        throw Window_Error("cannot open a window: " + why);
    }
    try {
        // Whatever standard exception the painter throws is passed on as a Window_Error, so the
        // caller has one type to catch.
        m_painter = std::make_unique<Painter>(m_renderer, FRONT_FONT_FILE, FRONT_CJK_FONT_FILE);
    } catch (const std::exception& e) {
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
        TTF_Quit();
        SDL_Quit();
        throw Window_Error(e.what());
    }
    // The layout measures text with the painter that will draw it. The lambda keeps a bare
    // pointer, so replacing m_painter means setting this again.
    m_layout.text_width = [p = m_painter.get()](const std::string& t, float px) { return p->text_width(t, px); };
    if (options.sound) m_sound = std::make_unique<Sound_Synth>(&say);
    // The size is read back because the window may not have got the size it asked for. The world
    // is told before its first frame runs.
    SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
    m_world.device().screen_width = m_width;
    m_world.device().screen_height = m_height;
    m_world.target_frame_rate = 60;
}

void Window::open_display() {
    // A display that is named but does not answer yet (its server still starting, or slow on a
    // loaded machine) is asked again for a moment before the player is told there is none.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    // Only a display named in the environment is worth waiting for; without one, the first failure
    // is final.
    const bool named = set("DISPLAY") || set("WAYLAND_DISPLAY");
    for (int attempt = 0;; ++attempt) {
        std::string why;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            why = SDL_GetError();
        } else {
            const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            // Drivers that draw nowhere would leave the player before an invisible game.
            if (driver != "offscreen" && driver != "dummy" && driver != "evdev") return;
            why = "only SDL's " + driver + " video driver";
            // Shuts SDL down so that the next attempt chooses its video driver afresh.
            SDL_Quit();
        }
        if (!named || attempt >= DISPLAY_RETRIES) throw Window_Error("no display (" + why + ")");
        // The shift doubles the wait: 100, 200, 400, 800 and 1600 ms, 3.1 s in all. The sixth
        // failure throws.
        std::this_thread::sleep_for(DISPLAY_RETRY_WAIT * (1 << attempt));
    }
}

// Sound and painter are released by hand because members are otherwise destroyed after this body,
// when the renderer and SDL are already gone.
Window::~Window() {
    m_sound.reset();
    m_painter.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    TTF_Quit();
    SDL_Quit();
}

bool Window::sound_available() const { return m_sound && m_sound->available(); }

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: m_closed = true; m_world.quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
                m_world.device().screen_width = m_width;
                m_world.device().screen_height = m_height;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The press acts when the button goes down; its release is not handled.
            if (e.button.button == SDL_BUTTON_LEFT) press_at(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // The precise value carries the part notches of smooth wheels and touchpads; the whole
            // number stands in when it is zero.
            const float lines = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            // The step grows with the window: one notch up scrolls by -40 at a height of 800 and
            // by -80 at 1600.
            m_layout.scroll(static_cast<float>(x), static_cast<float>(y), -lines * SCROLL_STEP * static_cast<float>(m_height) / 800);
            break;
        }
        case SDL_FINGERMOTION:
            // SDL gives finger positions and movements as fractions of the window, so a dy of 0.1
            // at a height of 800 is a scroll of -80 pixels.
            m_layout.scroll(e.tfinger.x * static_cast<float>(m_width), e.tfinger.y * static_cast<float>(m_height),
                            -e.tfinger.dy * static_cast<float>(m_height));
            break;
        case SDL_FINGERDOWN:
            press_at(e.tfinger.x * static_cast<float>(m_width), e.tfinger.y * static_cast<float>(m_height));
            break;
        case SDL_KEYDOWN:
            // A held key counts once; the repeats the system sends are dropped.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: m_world.queue_key(engine::Key::Back); break;
                case SDLK_SPACE: m_world.queue_key(engine::Key::Space); break;
                case SDLK_p: m_world.queue_key(engine::Key::P); break;
                case SDLK_TAB: m_world.queue_key(engine::Key::Tab); break;
                default: break;
            }
            break;
        default: break;
    }
}

// Takes window pixels counted from the top left, as the layout does. The press is queued for the
// world whatever lies under it; after that a button comes first, then a card, and only what is
// left becomes a tap in the game's world.
void Window::press_at(float x, float y) {
    // The engine's screen points start at the bottom left.
    const engine::Vec3 screen{x, static_cast<float>(m_height) - y, 0};
    m_world.queue_press(screen);
    // What the player pressed is what the last frame showed there.
    if (ui::Button* b = m_layout.button_at(x, y)) {
        // The click is queued as world input and not run here among the SDL events. The lambda
        // holds a bare pointer, so the button must still exist when the world runs it.
        m_world.queue_input([b] { b->click(); });
        return;
    }
    // A card swallows the press, so the game behind it gets no tap.
    if (m_layout.on_card(x, y)) return;
    if (const engine::Camera* cam = m_layout.camera()) m_world.queue_tap(cam->screen_to_world(screen));
}

bool Window::step(double dt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // A closed window runs no further world frame.
    if (m_closed) return false;
    m_world.frame(dt);
    // Comes after the world's frame so that the sounds of this frame are heard with its picture.
    if (m_sound) m_sound->update(m_world);
    draw();
    SDL_RenderPresent(m_renderer);
    // Asked again because the frame itself may have requested the quit; that last frame has been
    // shown by then.
    return !m_closed && !m_world.quit_requested();
}

// Leaves out the present, so read_frame() can use the same drawing without showing it.
void Window::draw() {
    m_layout.build(m_world, m_width, m_height);
    SDL_SetRenderDrawColor(m_renderer, 18, 22, 34, 255);
    SDL_RenderClear(m_renderer);
    m_painter->paint(m_layout.items());
}

void Window::run(double seconds, const std::function<void(double)>& each_frame) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    m_frame_ms.clear();
    for (;;) {
        const auto begin = clock::now();
        const double elapsed = std::chrono::duration<double>(begin - start).count();
        if (seconds > 0 && elapsed >= seconds) break;
        // After a stall of 2 s the world moves on by 0.25 s and the rest is dropped. The very
        // first step is close to zero, as last begins at start.
        const double dt = std::min(LONGEST_FRAME, std::chrono::duration<double>(begin - last).count());
        last = begin;
        if (each_frame) each_frame(elapsed);
        if (!step(dt)) break;
        const auto done = clock::now();
        // The measured time includes each_frame but not the sleep below. A step that ends the run
        // is not recorded.
        m_frame_ms.push_back(static_cast<float>(std::chrono::duration<double, std::milli>(done - begin).count()));
        // The due time counts from this frame's own begin, so a late frame is not made up for by
        // shorter ones. A frame that took 5 ms sleeps for about 11.7 ms.
        const auto due = begin + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
        if (done < due) std::this_thread::sleep_until(due);
    }
}

Window::Frame_Times Window::frame_times() const {
    Frame_Times t;
    if (m_frame_ms.empty()) return t;
    // Sorts a copy, which leaves the record in the order the frames ran.
    std::vector<float> sorted = m_frame_ms;
    std::sort(sorted.begin(), sorted.end());
    // Picks the frame at position q * count: of 200 sorted frames, p50 is index 100 and p99 is
    // index 198. The min keeps the index inside the list.
    auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))]; };
    t.frames = sorted.size();
    t.p50 = at(0.50);
    t.p99 = at(0.99);
    t.max = sorted.back();
    return t;
}

std::vector<std::uint8_t> Window::read_frame() {
    // Draws again because the renderer's contents are not dependable once a frame has been
    // presented.
    draw();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
    // RGBA32 is R, G, B, A in memory whatever the machine's byte order.
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), m_width * 4) != 0) return {};
    return pixels;
}

bool Window::save_png(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> pixels = read_frame();
    return !pixels.empty() && write_png(file, m_width, m_height, pixels);
}

// Only queues the event, so nothing happens until the next step(). The position is cut to whole
// pixels, as SDL's mouse events carry integers.
void Window::press(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    e.button.windowID = SDL_GetWindowID(m_window);
    SDL_PushEvent(&e);
}

// The zeroed event has repeat at 0, so handle() does not drop it as a held key and queues
// Key::Back.
void Window::key_escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.windowID = SDL_GetWindowID(m_window);
    SDL_PushEvent(&e);
}

void Window::close() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace front
