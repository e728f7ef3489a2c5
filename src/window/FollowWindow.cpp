#include "window/FollowWindow.h"

#include "scanner/FollowScanner.h"
#include "scanner/StorageScanner.h"
#include "window/MainView.h"

void refreshOnWindowChanges(MainView& window, QObject* receiver, ScannerConcerns concerns,
                            std::function<void()> refresh) {
    QObject::connect(&window, &MainView::stateChanged, receiver, refresh);
    QObject::connect(&window, &MainView::languageChanged, receiver, refresh);
    QObject::connect(&window, &MainView::appearanceChanged, receiver, refresh);
    QObject::connect(&window, &MainView::ownedObjectsReady, receiver, [&window, receiver, concerns, refresh] {
        if (StorageScanner* scanner = window.scanner()) followScanner(*scanner, concerns, receiver, refresh);
        refresh();
    });
}
