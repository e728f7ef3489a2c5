#include "scan/apps/NeverOfferedInside.h"

#include <utility>

#include "platform/Paths.h"
#include "platform/files/ChildListing.h"
#include "rules/shared/NeverOffered.h"
#include "scan/desktop/RealFolder.h"

namespace NeverOfferedInside {

QStringList find(const QString& folder, int maxDepth) {
    QStringList found;
    const QString root = Paths::standardizedPath(folder);
    if (maxDepth < 1 || !isRealFolder(root)) return found;
    // Folders still to look through, each with its depth below the root.
    QList<std::pair<QString, int>> toEnter{{root, 0}};
    while (!toEnter.isEmpty()) {
        const auto [here, depth] = toEnter.takeLast();
        for (const QString& name : listChildNames(here)) {
            const QString child = Paths::appending(here, name);
            if (ExtendedRulesEngine::namesNeverOfferedData(name)) {
                found.append(child);
            } else if (depth + 1 < maxDepth && isRealFolder(child)) {
                toEnter.append({child, depth + 1});
            }
        }
    }
    found.sort();
    return found;
}

}  // namespace NeverOfferedInside
