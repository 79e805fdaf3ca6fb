// The game program run as a player or a script runs it: what its command line refuses, how it
// stops on a signal or a closed output, and how a save that cannot be written ends the run.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// The defaults stand for a run that never took place: run() returns them untouched when a pipe
// cannot be made. A finished child sets one of the two numbers, so exit_code 0 also means that no
// signal killed it.
struct Outcome {
    int exit_code = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string out, err;
};

struct Invocation {
    std::vector<std::string> args;
    // In bytes, for each file the program writes. Left empty, the child keeps the limit it
    // inherits; 0 lets no regular file grow, while the pipes that carry its output are not bound
    // by it.
    std::optional<rlim_t> file_size_limit;  // a full disk
    // Sent once this text has appeared on the output.
    std::string signal_after;
    int signal = 0;
    bool close_output = false;  // the reader goes away at once
};

// Starts the program with both its outputs on pipes, gathers them until each reaches its end, then
// collects the exit status. Both pipes are read in one loop because a child blocked on a full
// error pipe would never finish the output the parent was waiting for.
Outcome run(const Invocation& r, const std::filesystem::path& home) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // The copies made by dup2 stay open. The spare read end has to go too: while the child
        // held one, a write to an output its reader had left would not fail.
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        // Nothing may reach the real save of whoever runs the tests.
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        unsetenv("CANNON_IDLE_SAVE_DIR");
        if (r.file_size_limit) {
            // The default action of this signal kills the process. An ignored signal stays ignored
            // across execv, so the program sees a write that fails with an error, as on a full
            // disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes; the hard one is handed back as it was read.
            limit.rlim_cur = *r.file_size_limit;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(CANNON_IDLE_PROGRAM)};
        for (const auto& a : r.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(CANNON_IDLE_PROGRAM, argv.data());
        // Reached only if execv fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process, which would print its pending output twice.
        _exit(127);
    }
    // A pipe reports its end only when no write end is open, so the loop below would never finish
    // if the parent kept its own.
    close(out[1]);
    close(err[1]);
    Outcome o;
    if (r.close_output) close(out[0]);
    bool out_open = !r.close_output, err_open = true, signalled = false;
    while (out_open || err_open) {
        // poll passes over a negative descriptor and sets its revents to 0, so a stream that has
        // ended takes no further part while the other is still read.
        pollfd fds[2] = {{out_open ? out[0] : -1, POLLIN, 0}, {err_open ? err[0] : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) break;
        char buffer[4096];
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, not only POLLIN: a hang-up with nothing left to read may
            // come alone, and the read of 0 bytes is what closes the stream.
            if (!fds[i].revents) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                close(fds[i].fd);
                (i == 0 ? out_open : err_open) = false;
            } else {
                (i == 0 ? o.out : o.err).append(buffer, static_cast<std::size_t>(n));
            }
        }
        // The search covers the whole output so far, so a text split between two reads is still
        // found. The flag keeps later output from sending the signal again.
        if (r.signal && !signalled && o.out.find(r.signal_after) != std::string::npos) {
            kill(child, r.signal);
            signalled = true;
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) o.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    return o;
}

// The state the run ended in, as its summary line gives it: "...taps: <state>; from level...".
std::string end_state(const std::string& out) {
    // The last match is taken, and 6 is the length of "taps: ". In "80 taps: gold 5; from level 2"
    // the match is at 3 and the semicolon at 15, so 15 - 3 - 6 = 6 characters from 9 on give "gold
    // 5".
    const auto at = out.rfind("taps: ");
    if (at == std::string::npos) return "no summary in: " + out;
    return out.substr(at + 6, out.find(';', at) - at - 6);
}

class Program : public ::testing::Test {
protected:
    // Runs on the fixture's own save, so successive plays in one test continue from each other.
    // Any args already in r are replaced; r is there for the signal, the size limit and the closed
    // output.
    Outcome play(std::vector<std::string> args, Invocation r = {}) {
        r.args = {"play", "--save-dir", save.string()};
        r.args.insert(r.args.end(), args.begin(), args.end());
        return run(r, home.path());
    }
    test_support::TempDir home;
    // Has to stay below home, since members are initialised in the order they are declared and
    // this one reads home.
    std::filesystem::path save = home.path() / "save";
};

TEST_F(Program, RefusesWhatItCannotPlayAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--taps", "1e17"}, "at most 1000"},
        {{"--taps", "1001"}, "at most 1000"},
        {{"--speed", "inf"}, "plain number"},
        {{"--speed", "101"}, "at most 100"},
        {{"--speed", "0"}, "above 0"},
        {{"--seconds", "nan"}, "plain number"},
        {{"--taps", " 5"}, "plain number"},
        {{"--minutes", "0x10"}, "plain number"},
        {{"--seconds", "-1"}, "plain number"},
        {{"--save-dir", ""}, "needs a folder"},
        {{"--taps"}, "needs a value"},
        {{"--colour", "red"}, "usage"},
    };
    for (const Case& c : cases) {
        Invocation r;
        // Built by hand because play() would add a --save-dir. Without one, the data home handed
        // to the child is where the check after the loop looks for a save folder.
        r.args = {"play"};
        r.args.insert(r.args.end(), c.args.begin(), c.args.end());
        const Outcome o = run(r, home.path());
        EXPECT_EQ(o.exit_code, 2) << c.args[0];
        EXPECT_NE(o.err.find(c.said), std::string::npos) << c.args[0] << ": " << o.err;
        EXPECT_EQ(o.out, "") << c.args[0];
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() / "cannon-idle")) << "no save was touched";
}

TEST_F(Program, AHangUpStopsLikeAStopSignalWithEverythingSaved) {
    for (int stop_signal : {SIGTERM, SIGHUP, SIGINT}) {
        Invocation r;
        r.signal = stop_signal;
        // Waiting for this text makes sure the play is under way, so the signal cannot arrive
        // while the program is still starting.
        r.signal_after = "minute 1:";
        // The plain tapper: the person player's rewards (a building's work) may pay out at the
        // next start, which would blur what the stop saved.
        const Outcome stopped = play({"--minutes", "600", "--speed", "10", "--taps", "80", "--player", "tapper"}, r);
        EXPECT_EQ(stopped.exit_code, 0) << strsignal(stop_signal) << ": " << stopped.err;
        EXPECT_NE(stopped.out.find("stopped after"), std::string::npos) << stopped.out;

        // A play of zero seconds adds nothing of its own, so its summary shows the state as it was
        // loaded. The three signals share one save, each round going on from the one before.
        const Outcome next = play({"--seconds", "0"});
        ASSERT_EQ(next.exit_code, 0) << next.err;
        EXPECT_EQ(end_state(next.out), end_state(stopped.out)) << strsignal(stop_signal);
    }
}

TEST_F(Program, AClosedOutputStopsThePlayWithItsProgressSaved) {
    Invocation r;
    r.close_output = true;
    const Outcome o = play({"--minutes", "600", "--speed", "10"}, r);
    // Writing to a pipe without a reader raises SIGPIPE, which kills by default; 0 here shows that
    // the program outlived it and ended by its own exit.
    EXPECT_EQ(o.signal, 0) << "killed by " << strsignal(o.signal);
    EXPECT_EQ(o.exit_code, 0) << o.err;
    const Outcome next = play({"--seconds", "0"});
    EXPECT_EQ(next.exit_code, 0) << next.err;
    EXPECT_NE(next.out.find("done after"), std::string::npos);
}

TEST_F(Program, APlayWhoseSaveCannotBeWrittenSaysSoAndFailsAndTheSaveKeepsTheLastGoodRun) {
    const Outcome first = play({"--seconds", "30", "--speed", "10", "--taps", "80", "--player", "tapper"});
    ASSERT_EQ(first.exit_code, 0) << first.err;

    Invocation full;
    // The limit is set in the child alone, so the play that follows this one can write again.
    full.file_size_limit = 0;
    const Outcome failed = play({"--seconds", "30", "--speed", "10", "--taps", "80", "--player", "tapper"}, full);
    EXPECT_EQ(failed.exit_code, 3);
    EXPECT_NE(failed.err.find("could not be saved"), std::string::npos) << failed.err;
    std::size_t told = 0;
    // Counts how often the message appears: a play whose every save fails still has to report it
    // just once.
    for (auto at = failed.err.find("saving failed"); at != std::string::npos; at = failed.err.find("saving failed", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << failed.err;

    const Outcome next = play({"--seconds", "0"});
    ASSERT_EQ(next.exit_code, 0) << next.err;
    // Compared with the first run, not the failed one: what the failed play gained is lost, and
    // the earlier save is still whole.
    EXPECT_EQ(end_state(next.out), end_state(first.out));
}

// Two players starting the game on one save at the same moment: exactly one of them plays, the
// other is told the save is in use, every time.
TEST_F(Program, OfTwoStartedTogetherOnOneSaveExactlyOnePlays) {
    const std::string dir = save.string();
    // Does not wait, unlike run(), so two children can be alive at once. Both write their errors
    // into the same pipe.
    auto start = [&](int err_fd) {
        const pid_t child = fork();
        if (child == 0) {
            dup2(err_fd, STDERR_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            setenv("XDG_DATA_HOME", home.path().c_str(), 1);
            execl(CANNON_IDLE_PROGRAM, CANNON_IDLE_PROGRAM, "play", "--save-dir", dir.c_str(), "--minutes", "60",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    };
    for (int round = 0; round < 10; ++round) {
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        const pid_t a = start(err[1]), b = start(err[1]);
        // With the parent's write end gone, the read loop further down ends once both children
        // have exited.
        close(err[1]);
        // The refused one ends by itself; the one playing is then stopped.
        int status = 0;
        pid_t first = 0;
        // Asks up to 400 times with 50 ms between, about 20 seconds. WNOHANG gives 0 while both
        // still run, and -1 as the process takes whichever child ends first.
        for (int waited = 0; waited < 400 && first == 0; ++waited) {
            first = waitpid(-1, &status, WNOHANG);
            if (first == 0) usleep(50000);
        }
        const pid_t other = first == a ? b : a;
        kill(other, SIGTERM);
        int other_status = 0;
        waitpid(other, &other_status, 0);
        if (first == 0) waitpid(a == other ? b : a, &status, 0);
        std::string said;
        char buffer[4096];
        for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
        close(err[0]);
        ASSERT_NE(first, 0) << "round " << round << ": both played";
        // The pipe mixes the words of both children, so the exit codes tell them apart: 1 for the
        // refused one, 0 for the one that played until SIGTERM.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "round " << round << ": " << said;
        EXPECT_NE(said.find("in use"), std::string::npos) << "round " << round << ": " << said;
        EXPECT_TRUE(WIFEXITED(other_status) && WEXITSTATUS(other_status) == 0) << "round " << round << ": " << said;
    }
}

}  // namespace
