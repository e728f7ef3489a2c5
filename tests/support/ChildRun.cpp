#include "ChildRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

::testing::AssertionResult runsToEndInChild(const std::function<bool()>& work, unsigned seconds) {
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "fork failed: " << std::strerror(errno);
    if (child == 0) {
        ::alarm(seconds);
        const bool expected = work();
        ::_exit(expected ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return ::testing::AssertionFailure() << "waitpid failed: " << std::strerror(errno);
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGALRM) return ::testing::AssertionFailure() << "still running after " << seconds << " s";
        return ::testing::AssertionFailure() << "ended by signal " << signal << " (" << ::strsignal(signal) << ")";
    }
    if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "finished, but not as expected";
    return ::testing::AssertionSuccess();
}
