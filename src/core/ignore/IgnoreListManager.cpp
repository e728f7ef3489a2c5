#include "core/ignore/IgnoreListManager.h"

#include <optional>

#include "core/ignore/IgnoreListText.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

namespace {

QStringList storedList() {
    const QString text = UserDefaults::string(IgnoreListManager::storageKey()).value_or(QStringLiteral("[]"));
    return IgnoreListText::decode(text).value_or(QStringList());
}

// The standardised local path of a URL, or none when it names no absolute local path. An empty entry
// would cover every path below "/", so it never enters the list.
std::optional<QString> standardizedLocalPath(const QUrl& url) {
    const QString path = Paths::standardizedPath(url.toLocalFile());
    if (!path.startsWith(u'/')) return std::nullopt;
    return path;
}

}  // namespace

IgnoreListManager& IgnoreListManager::shared() {
    // Never destroyed: it lives as long as the process, and no QObject should be torn down after the app.
    static IgnoreListManager* const instance = new IgnoreListManager();
    return *instance;
}

IgnoreListManager::IgnoreListManager(QObject* parent) : QObject(parent) { reloadFromStorage(); }

QString IgnoreListManager::storageKey() { return QStringLiteral("Kestrale.IgnoredPaths"); }

void IgnoreListManager::setIgnoredPaths(QStringList paths) {
    if (paths == ignoredPaths_) return;
    ignoredPaths_ = std::move(paths);
    emit changed();
}

void IgnoreListManager::persist() const { UserDefaults::setString(storageKey(), IgnoreListText::encode(ignoredPaths_)); }

void IgnoreListManager::reloadFromStorage() { setIgnoredPaths(storedList()); }

void IgnoreListManager::addIgnored(const QUrl& url) {
    const auto path = standardizedLocalPath(url);
    if (!path || ignoredPaths_.contains(*path)) return;
    QStringList paths = ignoredPaths_;
    paths.prepend(*path);
    setIgnoredPaths(std::move(paths));
    persist();
}

void IgnoreListManager::addIgnoredBatch(const QList<QUrl>& urls) {
    QStringList paths = ignoredPaths_;
    bool added = false;
    // Backwards while inserting at the front leaves the new entries first, in the batch's own order.
    for (auto it = urls.crbegin(); it != urls.crend(); ++it) {
        const auto path = standardizedLocalPath(*it);
        if (!path || paths.contains(*path)) continue;
        paths.prepend(*path);
        added = true;
    }
    if (!added) return;
    setIgnoredPaths(std::move(paths));
    persist();
}

void IgnoreListManager::removeIgnored(const QString& path) {
    QStringList paths = ignoredPaths_;
    paths.removeAll(path);
    setIgnoredPaths(std::move(paths));
    persist();
}

void IgnoreListManager::resetAll() {
    setIgnoredPaths({});
    persist();
}

QSet<QString> IgnoreListManager::loadIgnoredSet() {
    const QStringList paths = storedList();
    return QSet<QString>(paths.cbegin(), paths.cend());
}

bool IgnoreListManager::isIgnored(const QUrl& url, const QSet<QString>& ignoredSet) {
    if (ignoredSet.isEmpty()) return false;
    const QString plain = url.toLocalFile();
    const QString standardized = Paths::standardizedPath(plain);
    if (ignoredSet.contains(standardized) || ignoredSet.contains(plain)) return true;
    // An entry holds the path when it is the text before one of the path's "/" (a folder above it), or
    // that text with the "/" (an entry written with a trailing slash). Only those texts are looked up, so
    // a scan of thousands of items against a long ignore list makes no product of the two.
    for (qsizetype slash = standardized.indexOf(u'/'); slash >= 0; slash = standardized.indexOf(u'/', slash + 1)) {
        if (slash > 0 && ignoredSet.contains(standardized.left(slash))) return true;
        if (ignoredSet.contains(standardized.left(slash + 1))) return true;
    }
    return false;
}
