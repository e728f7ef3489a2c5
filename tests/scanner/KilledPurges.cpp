#include "KilledPurges.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>

#include <QElapsedTimer>
#include <QHash>
#include <QThread>
#include <QUrl>

#include "TestFiles.h"
#include "platform/Paths.h"

namespace KilledPurges {

QList<PurgeItem> filesToPurge(HomeFixture& home, const QString& prefix, int count) {
    QList<PurgeItem> items;
    for (int i = 0; i < count; ++i) {
        const QString relative = QStringLiteral("Downloads/%1-%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        home.writeFile(relative, 10);
        items.append(PurgeItem{QUrl::fromLocalFile(home.path(relative)), 4096, Paths::lastPathComponent(relative)});
    }
    return items;
}

bool pollUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs) return false;
        QThread::usleep(200);
    }
    return true;
}

::testing::AssertionResult killed(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "no such child";
    if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "it ended before the kill";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult exited(pid_t child, int seconds) {
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const pid_t got = ::waitpid(child, &status, WNOHANG);
        if (got == child) break;
        if (got < 0 && errno != EINTR) return ::testing::AssertionFailure() << "no such child";
        if (waited.elapsed() > qint64(seconds) * 1000) {
            // A stuck child fails here, by name, and does not outlive the test.
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return ::testing::AssertionFailure() << "still running after " << seconds << " s: killed";
        }
        QThread::msleep(5);
    }
    if (WIFSIGNALED(status)) return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "it exited with status " << WEXITSTATUS(status);
    return ::testing::AssertionSuccess();
}

int unrecorded(const HomeFixture& home, const QList<PurgeItem>& items, const QList<PurgeHistoryRecord>& records) {
    QHash<QString, QString> trashedByOriginal;
    for (const PurgeHistoryRecord& record : records) trashedByOriginal.insert(record.originalURL.path(), record.trashedURL.path());
    int count = 0;
    for (const PurgeItem& item : items) {
        const QString inTrash = home.trashFiles() + u'/' + item.name;
        if (existsNoFollow(item.url.path()) || !existsNoFollow(inTrash)) continue;
        if (trashedByOriginal.value(item.url.path()) != inTrash) ++count;
    }
    return count;
}

}  // namespace KilledPurges
