#include "ScannerProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThreadPool>

#include "KilledPurges.h"
#include "ScannerTestSupport.h"
#include "ScriptedPhases.h"
#include "scanner/StorageScanner.h"

namespace ScannerTest {
namespace {

// Far beyond what any command takes on a loaded machine; only a stuck one reaches it.
constexpr int kCommandSeconds = 60;
// The child's own backstop, should the test process be gone without killing it.
constexpr unsigned kChildLifetimeSeconds = 300;

// The last answer of a child: 'l' loaded, 'd' done.
constexpr char kLoaded = 'l';
constexpr char kDone = 'd';
constexpr char kQuit = 'q';

bool waitUntilIdle(const StorageScanner& scanner) {
    QElapsedTimer waited;
    waited.start();
    while (scanner.isPurgingAnimation() || scanner.isScanning()) {
        if (waited.elapsed() > qint64(kCommandSeconds) * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(1000);
    }
    return true;
}

void writeByte(int fd, char byte) {
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

}  // namespace

ScannerProcess::ScannerProcess(HomeFixture& home, char name) : home_(home), name_(name) {}

ScannerProcess::~ScannerProcess() {
    if (running()) (void)kill();
    for (const int fd : {toChild_, fromChild_}) {
        if (fd >= 0) ::close(fd);
    }
}

::testing::AssertionResult ScannerProcess::start() {
    // A forked child has none of the threads of this process's pool, though the pool thinks it has: the
    // scan a restore starts would wait for them for ever. With the pool emptied first, the child's pool
    // makes threads of its own.
    if (!QThreadPool::globalInstance()->waitForDone(kCommandSeconds * 1000)) {
        return ::testing::AssertionFailure() << "the thread pool did not come to rest";
    }
    int down[2];
    int up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0) return ::testing::AssertionFailure() << "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        ::close(down[1]);
        ::close(up[0]);
        toChild_ = down[0];
        fromChild_ = up[1];
        serve();
    }
    ::close(down[0]);
    ::close(up[1]);
    pid_ = pid;
    toChild_ = down[1];
    fromChild_ = up[0];
    return awaitByte("loading the history");
}

void ScannerProcess::serve() {
    ::alarm(kChildLifetimeSeconds);
    StorageScannerEnvironment environment = fixtureEnvironment(home_);
    environment.cleaning.pause = [](qint64) { ::usleep(2000); };
    // The scan a restore starts answers at once: the real engines' own thread pools were made by this
    // process's parent and have no threads here.
    environment.phases = scriptedPhases(std::make_shared<Script>());
    // Never destroyed: the process ends with _exit, as a killed one would.
    auto* scanner = new StorageScanner(environment);
    writeByte(fromChild_, kLoaded);
    int purges = 0;
    int slowPurges = 0;
    const QString name = QString(QLatin1Char(name_));
    for (;;) {
        char command = 0;
        const ssize_t got = ::read(toChild_, &command, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got != 1 || command == kQuit) ::_exit(0);
        switch (static_cast<Command>(command)) {
            case Command::purge:
                scanner->executeAnimatedPurge(
                    KilledPurges::filesToPurge(home_, name + u'-' + QString::number(purges++), 3),
                    QStringLiteral("files"), {});
                break;
            case Command::slowPurge:
                scanner->executeAnimatedPurge(
                    KilledPurges::filesToPurge(home_, name + QStringLiteral("-slow") + QString::number(slowPurges++), 200),
                    QStringLiteral("files"), {});
                break;
            case Command::undo: scanner->undoLastPurgeCommand(); break;
            case Command::restoreAll: scanner->restoreAllRecentPurges(); break;
            case Command::emptyTrash: scanner->emptySystemTrashNow(); break;
        }
        if (!waitUntilIdle(*scanner)) ::_exit(3);
        writeByte(fromChild_, kDone);
    }
}

::testing::AssertionResult ScannerProcess::run(Command command) {
    if (auto begun = begin(command); !begun) return begun;
    return awaitEnd();
}

::testing::AssertionResult ScannerProcess::begin(Command command) {
    if (!running()) return ::testing::AssertionFailure() << "process " << name_ << " is not running";
    switch (command) {
        case Command::purge: pending_ = QStringLiteral("a purge"); break;
        case Command::slowPurge: pending_ = QStringLiteral("a purge of 200 items"), ++slowPurges_; break;
        case Command::undo: pending_ = QStringLiteral("an undo"); break;
        case Command::restoreAll: pending_ = QStringLiteral("restoring all"); break;
        case Command::emptyTrash: pending_ = QStringLiteral("emptying the Trash"); break;
    }
    writeByte(toChild_, static_cast<char>(command));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScannerProcess::awaitEnd() { return awaitByte(pending_.toUtf8().constData()); }

::testing::AssertionResult ScannerProcess::awaitInTrash(int count) {
    const QString prefix = QString(QLatin1Char(name_)) + QStringLiteral("-slow") + QString::number(slowPurges_ - 1) + u'-';
    const bool reached = KilledPurges::pollUntil(
        [&] { return QDir(home_.trashFiles()).entryList({prefix + u'*'}, QDir::Files).size() >= count; },
        kCommandSeconds * 1000);
    if (reached) return ::testing::AssertionSuccess();
    return stuck("moving the first items of its purge");
}

::testing::AssertionResult ScannerProcess::awaitByte(const char* what) {
    pollfd answer{fromChild_, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&answer, 1, kCommandSeconds * 1000);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) return stuck(what);
    char byte = 0;
    if (ready > 0 && ::read(fromChild_, &byte, 1) == 1) return ::testing::AssertionSuccess();
    // The child is gone: say how it ended.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    auto failure = ::testing::AssertionFailure() << "process " << name_ << " ended during " << what << ": ";
    if (WIFSIGNALED(status)) return failure << "signal " << WTERMSIG(status);
    return failure << "exit status " << WEXITSTATUS(status);
}

::testing::AssertionResult ScannerProcess::stuck(const char* what) {
    (void)kill();
    return ::testing::AssertionFailure() << "process " << name_ << " did not finish " << what << " within "
                                         << kCommandSeconds << " s: killed";
}

::testing::AssertionResult ScannerProcess::kill() {
    if (!running()) return ::testing::AssertionFailure() << "process " << name_ << " is not running";
    const auto result = KilledPurges::killed(pid_);
    pid_ = -1;
    return result;
}

::testing::AssertionResult ScannerProcess::quit() {
    if (!running()) return ::testing::AssertionSuccess();
    writeByte(toChild_, kQuit);
    const auto result = KilledPurges::exited(pid_, kCommandSeconds);
    pid_ = -1;
    return result;
}

}  // namespace ScannerTest
