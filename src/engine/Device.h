#pragma once
// What the game asks of the device it runs on: the screen's size in pixels and the platform. The
// headless world keeps one setting of each, which a window front end or a test sets.
namespace engine {

enum class Platform { Headless, Android, IPhone };

struct Device {
    // A portrait phone unless told otherwise.
    int screen_width = 1080;
    int screen_height = 1920;
    Platform platform = Platform::Headless;
};

}  // namespace engine
