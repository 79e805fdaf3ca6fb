#pragma once
// The game in a window: an SDL window at a phone's portrait shape that runs the world's frames at
// real time (60 a second), draws what the layout finds shown, turns the player's presses and keys
// into the world's input and plays the sound cues. It reads the world and never changes the
// game's rules; closing the window asks the world to quit, as the game's quit panel does. The
// caller owns the world and what the game does once it quits.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "front/Screen_Layout.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class World;
}

namespace front {

class Painter;
class Sound_Synth;

class Window_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    struct Options {
        int width = 450, height = 800;  // a phone's portrait shape
        std::string title = "Cannon Idle";
        bool sound = true;
    };
    // How long frames took to make (events, the world's frame, drawing), in milliseconds.
    struct Frame_Times {
        std::size_t frames = 0;
        double p50 = 0, p99 = 0, max = 0;
    };

    // Opens the window; throws Window_Error when there is no display.
    Window(engine::World& world, Options options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // One frame of dt seconds: the window's events become input, the world runs its frame, the
    // frame is drawn and shown. False once the window was closed or the game asked to quit.
    bool step(double dt);
    // Frames at real time until the window is closed, the game quits or `seconds` have passed
    // (0: no limit); `each_frame` runs before every frame (scripted play).
    void run(double seconds = 0, const std::function<void(double elapsed)>& each_frame = {});

    // Draws the world as it stands and reads the frame back from the renderer: RGBA, row by row
    // from the top; empty when the renderer cannot read back.
    std::vector<std::uint8_t> read_frame();
    // The same frame saved as a PNG file.
    bool save_png(const std::filesystem::path& file);

    // A player's actions, sent through the window's own event queue.
    void press(float x, float y);
    void key_escape();
    void close();

    const Screen_Layout& layout() const { return m_layout; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool sound_available() const;
    Frame_Times frame_times() const;

private:
    void open_display();
    void handle(const SDL_Event& e);
    void press_at(float x, float y);
    void draw();

    engine::World& m_world;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<Painter> m_painter;
    std::unique_ptr<Sound_Synth> m_sound;
    Screen_Layout m_layout;
    int m_width = 0, m_height = 0;
    bool m_closed = false;
    std::vector<float> m_frame_ms;
};

}  // namespace front
