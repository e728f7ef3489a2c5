#pragma once

// A scanner in a process of its own: it loads the purge history when it starts, then cleans as the test
// tells it, one command at a time, so that a test can interleave several processes on one history and
// kill any of them half-way. Every wait has a deadline: a stuck process fails the test by name and is
// killed, never left to the suite's time limit.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QString>

#include "HomeFixture.h"

namespace ScannerTest {

class ScannerProcess {
public:
    enum class Command : char {
        purge = 'p',       // three new files of its own, to the Trash
        slowPurge = 's',   // 200 new files of its own, a few milliseconds apart (answers when it ends)
        undo = 'u',
        restoreAll = 'r',
        emptyTrash = 'e',
    };

    // Named by one letter; the files it purges are Downloads/<name>-<n>-NNN and <name>-slow<n>-NNN.
    ScannerProcess(HomeFixture& home, char name);
    // A process still running is killed.
    ~ScannerProcess();
    ScannerProcess(const ScannerProcess&) = delete;
    ScannerProcess& operator=(const ScannerProcess&) = delete;

    // Starts the process and waits until its scanner has loaded the history.
    ::testing::AssertionResult start();
    // Runs a command to its end (and the scan a restore starts after it).
    ::testing::AssertionResult run(Command command);
    // Starts a command and returns at once; awaitEnd() waits for it.
    ::testing::AssertionResult begin(Command command);
    ::testing::AssertionResult awaitEnd();
    // Waits until at least `count` of the files of its running slow purge lie in the Trash.
    ::testing::AssertionResult awaitInTrash(int count);
    // Ends it outright, wherever it is.
    ::testing::AssertionResult kill();
    // Tells it to end, and reaps it.
    ::testing::AssertionResult quit();

    bool running() const { return pid_ > 0; }

private:
    ::testing::AssertionResult awaitByte(const char* what);
    ::testing::AssertionResult stuck(const char* what);
    [[noreturn]] void serve();

    HomeFixture& home_;
    char name_;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int slowPurges_ = 0;
    QString pending_;  // what the command begun last does, for the failure messages
};

}  // namespace ScannerTest
