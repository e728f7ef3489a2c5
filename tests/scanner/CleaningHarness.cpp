#include "CleaningHarness.h"

#include <gtest/gtest.h>

#include <memory>

#include "ScannerTestAccess.h"
#include "TestFiles.h"
#include "platform/Paths.h"

namespace ScannerTest {

CleaningHarness::CleaningHarness() {
    environment = fixtureEnvironment(home);
    environment.phases.queryDiskOverview = [](const QString&) {
        return DiskOverview{QStringLiteral("Fixture"), 1000, 400, 0};
    };
    environment.phases.queryVolumeFigures = nullptr;  // the fixture's figures only
    environment.cleaning.playSound = [this](const QString& name) { sounds.append(name); };
    environment.cleaning.reveal = [this](const QUrl& url) { revealed.append(url); };
    environment.cleaning.open = [this](const QUrl& url) { opened.append(url); };
    environment.cleaning.ignoreList = [this] { return &ignoreList; };
    rebuild();
}

void CleaningHarness::rebuild() {
    scanner.reset();
    scanner = std::make_unique<StorageScanner>(environment);
    scansStarted = 0;
    QObject::connect(scanner.get(), &StorageScanner::scanStatusChanged, scanner.get(),
                     [this, scanning = std::make_shared<bool>(false)] {
                         if (scanner->isScanning() && !*scanning) ++scansStarted;
                         *scanning = scanner->isScanning();
                     });
}

PurgeItem CleaningHarness::item(const QString& relative, qint64 size) const {
    return PurgeItem{QUrl::fromLocalFile(home.path(relative)), size, Paths::lastPathComponent(relative)};
}

std::optional<QSet<QString>> CleaningHarness::purge(const QList<PurgeItem>& items, const QString& label) {
    auto received = std::make_shared<std::optional<QSet<QString>>>();
    auto calls = std::make_shared<int>(0);
    scanner->executeAnimatedPurge(items, label, [received, calls](QSet<QString> paths) {
        ++*calls;
        *received = std::move(paths);
    });
    waitUntilIdle();
    EXPECT_LE(*calls, 1);
    return *received;
}

bool CleaningHarness::waitUntilIdle() {
    return spinUntil([this] {
        return !scanner->isPurgingAnimation() && ScannerTestAccess(*scanner).historyWritesPending() == 0;
    });
}

bool CleaningHarness::exists(const QString& relative) const {
    return existsNoFollow(home.path(relative));
}

}  // namespace ScannerTest
