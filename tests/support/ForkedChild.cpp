#include "ForkedChild.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace ForkedChild {

std::optional<QByteArray> run(const std::function<QByteArray()>& work) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        const QByteArray answer = work();
        qsizetype done = 0;
        while (done < answer.size()) {
            const ssize_t written = ::write(pipeFds[1], answer.constData() + done, static_cast<size_t>(answer.size() - done));
            if (written <= 0) ::_exit(2);
            done += written;
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray answer;
    char buffer[512];
    while (true) {
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        answer.append(buffer, got);
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

std::optional<QByteArray> runAsUnprivileged(const std::function<QByteArray()>& work) {
    if (::geteuid() != 0) return work();
    return run([&work]() -> QByteArray {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedUid) != 0 || ::setuid(kUnprivilegedUid) != 0) {
            ::_exit(3);
        }
        return work();
    });
}

}  // namespace ForkedChild
