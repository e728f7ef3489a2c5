#pragma once

#include <QString>
#include <QStringList>

#include "EventLoopWait.h"
#include "HomeFixture.h"
#include "scanner/StorageScannerEnvironment.h"

class StorageScanner;

namespace ScannerTest {

// Points the stored settings at the fixture's own file for the lifetime of the object and restores the
// previous file afterwards; the fixture's settings start empty.
class SettingsScope {
public:
    explicit SettingsScope(const HomeFixture& home);
    ~SettingsScope();
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;

private:
    QString previous_;
};

// The fixture home as the scanner's whole world: its home, its data home (Trash, history), its
// Applications folder, no access manager, nobody running, no icon rendering and the standard engines.
StorageScannerEnvironment fixtureEnvironment(const HomeFixture& home);

// Runs the event loop until every history write the scanner asked for is made and taken back (a start
// that found journals left behind writes them into the history off the main thread); false on a timeout.
bool waitForHistoryWrites(StorageScanner& scanner);

// Every place the scanner offers: the cards' places and the applications' caches and data folders.
QStringList offeredPaths(const StorageScanner& scanner);

}  // namespace ScannerTest
