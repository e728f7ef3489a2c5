#include "core/access/FolderBookmarks.h"

#include <QFileInfo>

#include "platform/Paths.h"

FolderBookmarks FolderBookmarks::paths() {
    FolderBookmarks b;
    b.create = [](const QUrl& folder) -> std::optional<QByteArray> {
        if (!folder.isLocalFile()) return std::nullopt;
        return Paths::standardizedPath(folder.toLocalFile()).toUtf8();
    };
    b.resolve = [](const QByteArray& data) -> std::optional<Resolved> {
        const QString path = QString::fromUtf8(data);
        if (!path.startsWith(u'/')) return std::nullopt;
        if (!QFileInfo(path).isDir()) return std::nullopt;
        return Resolved{QUrl::fromLocalFile(Paths::standardizedPath(path)), false};
    };
    b.startAccess = [](const QUrl&) { return true; };
    b.stopAccess = [](const QUrl&) {};
    return b;
}
