#include "scan/apps/RunningAppRows.h"

namespace RunningAppRows {

void markRunning(QList<InstalledAppItem>& apps, const RunningAppGuard::BusyPlaces& busy) {
    for (InstalledAppItem& app : apps) {
        std::optional<QString> owner;
        if (!app.isOnlyLeftovers() && RunningAppGuard::busyOwnerApp(app.appURL, busy)) owner = app.name;
        for (const QList<QUrl>* urls : {&app.orphanURLs, &app.leftoverURLs}) {
            for (qsizetype i = 0; !owner && i < urls->size(); ++i) owner = RunningAppGuard::busyOwnerApp(urls->at(i), busy);
        }
        if (!owner) continue;
        app.runningApp = *owner;
        app.isSelected = false;
    }
}

}  // namespace RunningAppRows
