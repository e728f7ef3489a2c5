#pragma once

// What the tests that kill a purge or a restore half-way share: the files a purge takes, polling the disk
// while a child works, the child's end, and the items that left without a record.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QList>
#include <QString>
#include <functional>

#include "HomeFixture.h"
#include "clean/purge/PurgeItem.h"
#include "core/models/PurgeHistoryRecord.h"

namespace KilledPurges {

// `count` small files Downloads/<prefix>-000..., each a purge item.
QList<PurgeItem> filesToPurge(HomeFixture& home, const QString& prefix, int count);

// Polls `done` without an event loop until it holds or `timeoutMs` passed; whether it held.
bool pollUntil(const std::function<bool()>& done, int timeoutMs);

// Kills the child outright and reaps it; fails when it had ended before the kill.
::testing::AssertionResult killed(pid_t child);
// Reaps the child; fails unless it exited with status 0. A child still running after `seconds` is killed,
// and the failure says so.
::testing::AssertionResult exited(pid_t child, int seconds = 60);

// Items that left their place for the Trash and have no record that names their place there.
int unrecorded(const HomeFixture& home, const QList<PurgeItem>& items, const QList<PurgeHistoryRecord>& records);

}  // namespace KilledPurges
