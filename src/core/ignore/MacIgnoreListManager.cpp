#include "core/ignore/MacIgnoreListManager.h"

#include <optional>

#include "core/ignore/IgnoreListText.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"

namespace {

QStringList storedList() {
    const QString text = UserDefaults::string(MacIgnoreListManager::storageKey()).value_or(QStringLiteral("[]"));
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

MacIgnoreListManager& MacIgnoreListManager::shared() {
    // Never destroyed: it lives as long as the process, and no QObject should be torn down after the app.
    static MacIgnoreListManager* const instance = new MacIgnoreListManager();
    return *instance;
}

MacIgnoreListManager::MacIgnoreListManager(QObject* parent) : QObject(parent) { reloadFromStorage(); }

QString MacIgnoreListManager::storageKey() { return QStringLiteral("Kestrale.IgnoredPaths"); }

void MacIgnoreListManager::setIgnoredPaths(QStringList paths) {
    if (paths == ignoredPaths_) return;
    ignoredPaths_ = std::move(paths);
    emit changed();
}

void MacIgnoreListManager::persist() const { UserDefaults::setString(storageKey(), IgnoreListText::encode(ignoredPaths_)); }

void MacIgnoreListManager::reloadFromStorage() { setIgnoredPaths(storedList()); }

void MacIgnoreListManager::addIgnored(const QUrl& url) {
    const auto path = standardizedLocalPath(url);
    if (!path || ignoredPaths_.contains(*path)) return;
    QStringList paths = ignoredPaths_;
    paths.prepend(*path);
    setIgnoredPaths(std::move(paths));
    persist();
}

void MacIgnoreListManager::addIgnoredBatch(const QList<QUrl>& urls) {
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

void MacIgnoreListManager::removeIgnored(const QString& path) {
    QStringList paths = ignoredPaths_;
    paths.removeAll(path);
    setIgnoredPaths(std::move(paths));
    persist();
}

void MacIgnoreListManager::resetAll() {
    setIgnoredPaths({});
    persist();
}

QSet<QString> MacIgnoreListManager::loadIgnoredSet() {
    const QStringList paths = storedList();
    return QSet<QString>(paths.cbegin(), paths.cend());
}

bool MacIgnoreListManager::isIgnored(const QUrl& url, const QSet<QString>& ignoredSet) {
    if (ignoredSet.isEmpty()) return false;
    const QString plain = url.toLocalFile();
    const QString standardized = Paths::standardizedPath(plain);
    if (ignoredSet.contains(standardized) || ignoredSet.contains(plain)) return true;
    for (const QString& entry : ignoredSet) {
        if (entry.isEmpty()) continue;  // not a path; as a prefix it would cover everything
        const bool endsWithSlash = entry.endsWith(u'/');
        const qsizetype length = entry.size() + (endsWithSlash ? 0 : 1);
        if (standardized.size() >= length && standardized.startsWith(entry) &&
            (endsWithSlash || standardized.at(entry.size()) == u'/')) {
            return true;
        }
    }
    return false;
}
