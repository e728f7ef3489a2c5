#include <gtest/gtest.h>
#include <csignal>
#include <sys/types.h>

#include <QFile>
#include <QTemporaryDir>

#include "explorer/engine/ShellMaintenance.h"

using ExplorerEngine::maintenanceResultFromOutput;
using ExplorerEngine::runShellMaintenanceBlocking;

namespace {

// "e" followed by a combining acute accent: one user-perceived character, two UTF-16 units.
const QString kAccentedE = QStringLiteral("e\u0301");

struct OutputCase {
    const char* what;
    QByteArray out;
    QByteArray err;
    int status;
    QString detail;
    bool succeeded;
};

}  // namespace

TEST(ShellMaintenance, TurnsOutputAndStatusIntoAResult) {
    const OutputCase cases[] = {
        {"output, status 0", "done\n", "", 0, "done", true},
        {"output of a failure is shown instead of its code", "", "no such thing\n", 2, "no such thing", false},
        {"both streams, stdout first", "  out\n", "err  \n", 0, "out\n\nerr", true},
        {"streams joined by one line feed", "out", "err", 0, "out\nerr", true},
        {"blank lines and status 0", "\n\n  \n", "\t\n", 0, "Completed successfully", true},
        {"nothing and status 3", "", "", 3, "Exit code 3", false},
        {"invalid stdout counts as empty", "\xff\xfe bad", "", 0, "Completed successfully", true},
        {"invalid stdout, valid stderr", "ok \xc3", "warning", 1, "warning", false},
        {"a sequence cut at the end is invalid", "abc\xe6\x97", "", 4, "Exit code 4", false},
        {"valid multi-byte text", "\xe5\xae\x8c\xe6\x88\x90", "", 0, QStringLiteral("完成"), true},
    };
    for (const OutputCase& c : cases) {
        const MaintenanceResult result = maintenanceResultFromOutput(QStringLiteral("Title"), c.out, c.err, c.status);
        EXPECT_EQ(result.title.chosen(), "Title") << c.what;
        EXPECT_EQ(result.detail.chosen(), c.detail) << c.what;
        EXPECT_EQ(result.succeeded, c.succeeded) << c.what;
    }
}

TEST(ShellMaintenance, CutsLongOutputToTwoHundredFortyCharacters) {
    const struct {
        QString unit;
        int repeat;
        QString expected;
    } cases[] = {
        {"a", 300, QString(240, u'a')},
        {"a", 240, QString(240, u'a')},
        {"a", 12, QString(12, u'a')},
        {kAccentedE, 300, kAccentedE.repeated(240)},
        {QStringLiteral("😀"), 250, QStringLiteral("😀").repeated(240)},
    };
    for (const auto& c : cases) {
        const MaintenanceResult result = maintenanceResultFromOutput(QStringLiteral("T"), c.unit.repeated(c.repeat).toUtf8(), "", 1);
        EXPECT_EQ(result.detail.chosen(), c.expected) << c.unit.toStdString() << " x" << c.repeat;
        EXPECT_FALSE(result.succeeded);
    }
}

// Real child processes. /bin/sh is only the test's way of making a child that prints and exits;
// the engine itself runs the program it is given directly.
TEST(ShellMaintenance, RunsAChildProcess) {
    const struct {
        const char* what;
        QString program;
        QStringList arguments;
        QString detail;
        bool succeeded;
    } cases[] = {
        {"output and success", "/bin/sh", {"-c", "echo hello; echo world >&2"}, "hello\n\nworld", true},
        {"silent failure", "/bin/sh", {"-c", "exit 3"}, "Exit code 3", false},
        {"silent success", "/bin/sh", {"-c", "printf '\\n\\n'"}, "Completed successfully", true},
        {"invalid UTF-8 on stdout", "/bin/sh", {"-c", "printf '\\377\\376'; exit 5"}, "Exit code 5", false},
        {"arguments are passed as they are, without a shell", "/usr/bin/printf", {"%s|", "a b", "$HOME", "*", ";x"},
         "a b|$HOME|*|;x|", true},
        {"the fixed search path replaces the inherited one", "/bin/sh", {"-c", "printf %s \"$PATH\""},
         "/opt/homebrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin", true},
        {"standard input is empty, so a reader does not wait", "/bin/cat", {}, "Completed successfully", true},
        {"a child killed by a signal fails", "/bin/sh", {"-c", "kill -9 $$"}, "Exit code 9", false},
    };
    for (const auto& c : cases) {
        const MaintenanceResult result = runShellMaintenanceBlocking(c.program, c.arguments, QStringLiteral("Title"));
        EXPECT_EQ(result.title.chosen(), "Title") << c.what;
        EXPECT_EQ(result.detail.chosen(), c.detail) << c.what;
        EXPECT_EQ(result.succeeded, c.succeeded) << c.what;
    }
}

TEST(ShellMaintenance, AProgramThatCannotStartFailsWithItsError) {
    QTemporaryDir dir;
    const QString notExecutable = dir.path() + "/tool";
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho hi\n");
    file.close();
    for (const QString& program : {dir.path() + "/missing", notExecutable, QStringLiteral("/usr/bin/xcrun-absent")}) {
        const MaintenanceResult result = runShellMaintenanceBlocking(program, {}, QStringLiteral("Title"));
        EXPECT_EQ(result.title.chosen(), "Title");
        EXPECT_FALSE(result.succeeded) << program.toStdString();
        EXPECT_FALSE(result.detail.chosen().isEmpty()) << program.toStdString();
    }
}

TEST(ShellMaintenance, AChildWritingMegabytesCompletes) {
    // Several megabytes on each stream: neither pipe may fill up and stall the child.
    const MaintenanceResult result = runShellMaintenanceBlocking(
        "/bin/sh", {"-c", "head -c 6000000 /dev/zero | tr '\\0' 'o'; head -c 3000000 /dev/zero | tr '\\0' 'e' >&2"},
        QStringLiteral("Title"));
    EXPECT_EQ(result.detail.chosen(), QString(240, u'o'));
    EXPECT_TRUE(result.succeeded);
}

// A command given a deadline that it outlives (a systemctl stuck on the bus) is killed, not waited for:
// the result fails and says so, and the child is gone. One that ends in time reads as without one.
TEST(ShellMaintenance, AChildPastItsDeadlineIsKilledAndTheResultSaysSo) {
    QTemporaryDir dir;
    const QString pidFile = dir.path() + "/pid";
    const MaintenanceResult late = runShellMaintenanceBlocking(
        "/bin/sh", {"-c", "echo $$ > \"$0\"; exec sleep 60", pidFile}, QStringLiteral("Title"), 300);
    EXPECT_FALSE(late.succeeded);
    EXPECT_EQ(late.title.chosen(), "Title");
    EXPECT_EQ(late.detail.chosen(), "sh did not finish within 1 s and was stopped");
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t child = pid.readAll().trimmed().toInt();
    ASSERT_GT(child, 0);
    EXPECT_NE(::kill(child, 0), 0) << "the child still runs";

    const MaintenanceResult inTime =
        runShellMaintenanceBlocking("/bin/sh", {"-c", "echo done"}, QStringLiteral("Title"), 60'000);
    EXPECT_TRUE(inTime.succeeded);
    EXPECT_EQ(inTime.detail.chosen(), "done");
}

TEST(ShellMaintenance, TheAsyncFormHandsBackTheSameResult) {
    auto future = ExplorerEngine::runShellMaintenance("/bin/sh", {"-c", "echo async; exit 7"}, QStringLiteral("Async"));
    future.waitForFinished();
    ASSERT_EQ(future.resultCount(), 1);
    EXPECT_EQ(future.result().title.chosen(), "Async");
    EXPECT_EQ(future.result().detail.chosen(), "async");
    EXPECT_FALSE(future.result().succeeded);
}
