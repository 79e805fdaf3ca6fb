#pragma once
// A child process that plays until the test kills it, telling the parent how far it got through a
// pipe: for the tests that a kill at any moment loses nothing already committed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace test_support {

class KilledChild {
public:
    // `play` runs in the child with the pipe's writing end and must never return.
    explicit KilledChild(const std::function<void(int tell)>& play) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        m_pid = fork();
        if (m_pid < 0) throw std::runtime_error("no fork");
        if (m_pid == 0) {
            close(ends[0]);
            play(ends[1]);
            _exit(1);
        }
        close(ends[1]);
        m_from_child = ends[0];
    }
    ~KilledChild() {
        if (m_pid > 0) kill_now();
        if (m_from_child >= 0) close(m_from_child);
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // The child's next report; false once it has stopped writing.
    template <class T>
    bool next(T& report) {
        return read(m_from_child, &report, sizeof report) == sizeof report;
    }
    // Kills the child and waits for it: true when the kill ended it, false when it had ended itself.
    bool kill_now() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        m_status = status;
        return WIFSIGNALED(status);
    }
    int exit_code() const { return WEXITSTATUS(m_status); }

private:
    pid_t m_pid = -1;
    int m_from_child = -1;
    int m_status = 0;
};

}  // namespace test_support
