#include "scan/apps/LeftoverPath.h"

#include <QFile>

#include "platform/Paths.h"
#include "scan/apps/ResolvedPath.h"

namespace LeftoverPath {
namespace {

bool strictlyInside(const QString& path, const QString& folder) {
    return Paths::isSameOrInside(path, folder) &&
           Paths::standardizedPath(path) != Paths::standardizedPath(folder);
}

}  // namespace

bool isSafeComponent(const QString& component) {
    return !component.isEmpty() && component != QLatin1String(".") && component != QLatin1String("..") &&
           !component.contains(u'/');
}

std::optional<QString> existingInside(const QString& base, const QStringList& relative) {
    if (relative.isEmpty()) return std::nullopt;
    QString path = base;
    for (const QString& component : relative) {
        if (!isSafeComponent(component)) return std::nullopt;
        path = Paths::appending(path, component);
    }
    if (!strictlyInside(path, base)) return std::nullopt;
    // A name read from a bundle may hold characters whose stored form names another place.
    if (!Paths::pathSurvivesAsText(QFile::encodeName(path))) return std::nullopt;
    // A link on the way (a container folder pointing at the home folder, say) must not carry the
    // location out of its folder: whatever is offered here may be moved to the Trash.
    const auto realPath = resolvedPath(path);
    if (!realPath) return std::nullopt;
    const auto realBase = resolvedPath(base);
    if (!realBase || !strictlyInside(*realPath, *realBase)) return std::nullopt;
    return path;
}

}  // namespace LeftoverPath
