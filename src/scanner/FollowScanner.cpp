#include "scanner/FollowScanner.h"

#include "scanner/StorageScanner.h"

void followScanner(StorageScanner& scanner, ScannerConcerns concerns, QObject* receiver,
                   const std::function<void()>& refresh) {
    using Signal = void (StorageScanner::*)();
    const std::pair<ScannerConcern, Signal> plain[] = {
        {ScannerConcern::overview, &StorageScanner::overviewChanged},
        {ScannerConcern::scanStatus, &StorageScanner::scanStatusChanged},
        {ScannerConcern::cleaning, &StorageScanner::cleaningChanged},
        {ScannerConcern::purgeProgress, &StorageScanner::purgeProgressChanged},
        {ScannerConcern::history, &StorageScanner::historyChanged},
        {ScannerConcern::banner, &StorageScanner::bannerChanged},
        {ScannerConcern::settings, &StorageScanner::settingsChanged},
    };
    for (const auto& [concern, signal] : plain) {
        if (concerns.testFlag(concern)) QObject::connect(&scanner, signal, receiver, refresh);
    }
    if (concerns.testFlag(ScannerConcern::results)) {
        QObject::connect(&scanner, &StorageScanner::resultsChanged, receiver, [refresh](ResultLists) { refresh(); });
    }
    if (concerns.testFlag(ScannerConcern::selection)) {
        QObject::connect(&scanner, &StorageScanner::selectionChanged, receiver, [refresh](ResultLists) { refresh(); });
    }
}

void followResultLists(StorageScanner& scanner, ResultLists lists, QObject* receiver,
                       const std::function<void()>& refresh) {
    const auto ifShown = [lists, refresh](ResultLists changed) {
        if (changed & lists) refresh();
    };
    QObject::connect(&scanner, &StorageScanner::resultsChanged, receiver, ifShown);
    QObject::connect(&scanner, &StorageScanner::selectionChanged, receiver, ifShown);
}
