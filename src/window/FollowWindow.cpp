#include "window/FollowWindow.h"

#include "scanner/MacStorageScanner.h"
#include "window/MacMainView.h"

void refreshOnWindowChanges(MacMainView& window, QObject* receiver, std::function<void()> refresh) {
    QObject::connect(&window, &MacMainView::stateChanged, receiver, refresh);
    QObject::connect(&window, &MacMainView::languageChanged, receiver, refresh);
    QObject::connect(&window, &MacMainView::appearanceChanged, receiver, refresh);
    QObject::connect(&window, &MacMainView::ownedObjectsReady, receiver, [&window, receiver, refresh] {
        if (MacStorageScanner* scanner = window.scanner()) {
            QObject::connect(scanner, &MacStorageScanner::changed, receiver, refresh);
        }
        refresh();
    });
}
