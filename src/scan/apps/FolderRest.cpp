#include "scan/apps/FolderRest.h"

#include <QSet>

#include "platform/Paths.h"
#include "platform/files/ChildListing.h"
#include "scan/desktop/RealFolder.h"

namespace FolderRest {

QStringList partsWithout(const QString& folder, const QList<QString>& taken) {
    const QString root = Paths::standardizedPath(folder);
    // The taken places, and every folder between the root and one of them: those are entered.
    QSet<QString> places;
    QSet<QString> holders;
    for (const QString& place : taken) {
        const QString path = Paths::standardizedPath(place);
        if (path == root || !Paths::isSameOrInside(path, root)) continue;
        places.insert(path);
        for (QString up = Paths::parentPath(path); up != root && !holders.contains(up); up = Paths::parentPath(up)) {
            holders.insert(up);
        }
    }
    QStringList parts;
    if (places.isEmpty() || !isRealFolder(root)) return parts;
    QStringList toEnter{root};
    while (!toEnter.isEmpty()) {
        const QString here = toEnter.takeLast();
        for (const QString& name : listChildNames(here)) {
            const QString child = Paths::appending(here, name);
            if (places.contains(child)) continue;
            if (!holders.contains(child)) {
                parts.append(child);
            } else if (isRealFolder(child)) {
                toEnter.append(child);
            }
        }
    }
    parts.sort();
    return parts;
}

}  // namespace FolderRest
