#include "scan/apps/InstalledIdentifierJudge.h"

#include <QStringList>
#include <utility>

InstalledIdentifierJudge::InstalledIdentifierJudge(QSet<QString> installedLower,
                                                   RunningAppGuard::RunningAppsSnapshot running,
                                                   ApplicationLocator locator)
    : installedLower_(std::move(installedLower)), running_(std::move(running)), locator_(std::move(locator)) {
    for (const QString& id : std::as_const(running_.bundleIDs)) runningLower_.insert(id.toLower());
}

bool InstalledIdentifierJudge::isSingleIdentifierInstalled(const QString& identifier) {
    const QString lower = identifier.toLower();
    if (installedLower_.contains(lower)) return true;
    if (running_.bundleIDs.contains(identifier) || running_.bundleIDs.contains(lower)) return true;
    // An identifier that begins with an installed or running one followed by "." is that one's: each of
    // its own shorter dotted beginnings is looked up, rather than every identifier tried on it.
    for (qsizetype dot = lower.indexOf(u'.'); dot >= 0; dot = lower.indexOf(u'.', dot + 1)) {
        const QString beginning = lower.left(dot);
        if (installedLower_.contains(beginning) || runningLower_.contains(beginning)) return true;
    }
    return !locator_.applicationLocationsForIdentifier(identifier).isEmpty();
}

bool InstalledIdentifierJudge::isBundleInstalled(const QString& identifier) {
    const QString lower = identifier.toLower();
    if (const auto known = answers_.constFind(lower); known != answers_.cend()) return *known;
    bool installed = isSingleIdentifierInstalled(identifier);
    const QStringList parts = identifier.split(u'.');
    for (qsizetype count = 3; !installed && count < parts.size(); ++count) {
        installed = isSingleIdentifierInstalled(parts.first(count).join(u'.'));
    }
    answers_.insert(lower, installed);
    return installed;
}
