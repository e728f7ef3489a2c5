#pragma once

#include <QStringList>
#include <memory>

#include "ScannerTestSupport.h"
#include "core/ignore/IgnoreListManager.h"
#include "scanner/StorageScanner.h"

namespace ScannerTest {

// A scanner on a fixture home with its cleaning side observed: the sounds it plays, the locations it
// reveals or opens, its own ignore list, fixed volume figures and no pause between purge items.
class CleaningHarness {
public:
    HomeFixture home;
    SettingsScope settings{home};
    IgnoreListManager ignoreList;
    QStringList sounds;
    QList<QUrl> revealed;
    QList<QUrl> opened;
    std::unique_ptr<StorageScanner> scanner;
    // How many scans the scanner has started since it was built (a scan of the fixture home may be over
    // by the time a test looks).
    int scansStarted = 0;

    CleaningHarness();

    // The environment the scanner was made with (tests may adjust it and call rebuild()).
    StorageScannerEnvironment environment;
    void rebuild();

    PurgeItem item(const QString& relative, qint64 size) const;
    // Runs a purge to its end; returns the paths the callback got (none when it was never called).
    std::optional<QSet<QString>> purge(const QList<PurgeItem>& items, const QString& label = QStringLiteral("cache items"));
    bool waitUntilIdle();
    bool exists(const QString& relative) const;
};

}  // namespace ScannerTest
