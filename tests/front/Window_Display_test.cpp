// A window on a display that answers late: the X server of a loaded machine, or one still
// starting, is asked again for a moment; a display that never answers is reported as none.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/World.h"
#include "front/Window.h"
#include "support/GameFixture.h"

namespace {
// Points DISPLAY elsewhere for one test, and back.
class DisplayTest : public test_support::GameFixture {
protected:
    DisplayTest() {
        if (const char* d = std::getenv("DISPLAY")) saved = d;
    }
    ~DisplayTest() override {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        setenv("DISPLAY", saved.c_str(), 1);
    }
    // A display number no other server on the machine is likely to hold.
    static int free_number() { return 3000 + static_cast<int>(getpid() % 3000); }
    // An X server of our own on that display, started after a delay.
    void start_server_after(int number, double seconds) {
        server = fork();
        if (server == 0) {
            usleep(static_cast<useconds_t>(seconds * 1e6));
            const std::string display = ":" + std::to_string(number);
            execlp("Xvfb", "Xvfb", display.c_str(), "-nolisten", "tcp", "-screen", "0", "640x960x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    std::string saved;
    pid_t server = -1;
};
}  // namespace

TEST_F(DisplayTest, ADisplayThatAnswersLateIsWaitedFor) {
    const int number = free_number();
    start_server_after(number, 0.3);
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    std::unique_ptr<front::Window> window;
    EXPECT_NO_THROW(window = std::make_unique<front::Window>(w(), front::Window::Options{.sound = false}));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->read_frame().empty()) << "it draws on that display";
}

TEST_F(DisplayTest, ADisplayThatNeverAnswersIsToldAsNone) {
    setenv("DISPLAY", (":" + std::to_string(free_number() + 1)).c_str(), 1);
    try {
        front::Window window(w(), front::Window::Options{.sound = false});
        ADD_FAILURE() << "a window opened on no display";
    } catch (const front::Window_Error& e) {
        EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
    }
}
