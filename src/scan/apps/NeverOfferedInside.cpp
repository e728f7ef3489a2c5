#include "scan/apps/NeverOfferedInside.h"

#include <QSet>
#include <algorithm>
#include <utility>

#include "platform/Paths.h"
#include "platform/files/ChildListing.h"
#include "rules/shared/NeverOffered.h"
#include "scan/desktop/RealFolder.h"

namespace NeverOfferedInside {
namespace {

// The folders a Chromium or Electron web engine keeps its rebuildable caches in, by their exact names.
bool namesWebEngineCache(const QString& name) {
    static const QSet<QString> names{
        QStringLiteral("Cache"),           QStringLiteral("Code Cache"),        QStringLiteral("GPUCache"),
        QStringLiteral("Media Cache"),     QStringLiteral("DawnCache"),         QStringLiteral("DawnWebGPUCache"),
        QStringLiteral("DawnGraphiteCache"), QStringLiteral("GraphiteDawnCache"), QStringLiteral("ShaderCache"),
        QStringLiteral("GrShaderCache"),
    };
    return names.contains(name);
}

}  // namespace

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

bool mayOfferBeside(const QString& part, const QString& folder, const QStringList& found) {
    const QString root = Paths::standardizedPath(folder);
    const QString parent = Paths::parentPath(Paths::standardizedPath(part));
    const bool inProfile = std::any_of(found.cbegin(), found.cend(), [&](const QString& entry) {
        const QString path = Paths::standardizedPath(entry);
        // Directly in the folder, or anywhere below a folder on the way.
        return parent == root ? Paths::parentPath(path) == root
                              : path != parent && Paths::isSameOrInside(path, parent);
    });
    return !inProfile || namesWebEngineCache(Paths::lastPathComponent(part));
}

}  // namespace NeverOfferedInside
