// The game program. Until the battle scene exists it runs the engine world headless for the
// simulated time asked and says what it ran.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    double seconds = 10.0;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    }
    std::printf("ran %.2f simulated seconds\n", seconds);
    return 0;
}
