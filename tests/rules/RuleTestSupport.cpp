#include "RuleTestSupport.h"

#include "platform/Paths.h"

namespace RuleTest {

PreviewBuilder PreviewRecorder::builder() const {
    return [asked = asked, lock = lock](const QUrl& location) {
        const std::lock_guard guard(*lock);
        asked->append(location.toLocalFile());
        return QStringList{QStringLiteral("preview of ") + Paths::lastPathComponent(location.toLocalFile())};
    };
}

QString fill(HomeFixture& home, const QString& relative, qint64 bytes) { return home.writeFile(relative, bytes); }

QUrl homeUrl(const HomeFixture& home) { return QUrl::fromLocalFile(home.home()); }

std::optional<CacheSubItem> itemAt(const QList<CacheSubItem>& items, const HomeFixture& home,
                                   const QString& relative) {
    const QString path = home.path(relative);
    for (const CacheSubItem& item : items) {
        if (item.url.toLocalFile() == path) return item;
    }
    return std::nullopt;
}

QStringList relativePaths(const QList<CacheSubItem>& items, const HomeFixture& home) {
    QStringList paths;
    const QString prefix = home.home() + u'/';
    for (const CacheSubItem& item : items) {
        QString path = item.url.toLocalFile();
        if (path.startsWith(prefix)) path = path.mid(prefix.size());
        paths.append(path);
    }
    return paths;
}

QStringList sortedPaths(const QList<CacheSubItem>& items, const HomeFixture& home) {
    QStringList paths = relativePaths(items, home);
    paths.sort();
    return paths;
}

}  // namespace RuleTest
