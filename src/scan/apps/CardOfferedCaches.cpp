#include "scan/apps/CardOfferedCaches.h"

#include <QSet>
#include <algorithm>
#include <functional>

#include "platform/Paths.h"

namespace CardOfferedCaches {
namespace {

// The folders a browser or an Electron application keeps in the cache, config and data homes (and their
// Flatpak and Snap forms), by the names its desktop entry, package or Flatpak id goes by.
struct Family {
    QStringList appNames;
    QStringList folderNames;
};

const QList<Family>& families() {
    static const QList<Family> list = {
        {{"firefox", "firefox-esr", "firefox esr", "org.mozilla.firefox"}, {"mozilla", ".mozilla"}},
        {{"librewolf", "io.gitlab.librewolf-community"}, {"librewolf", ".librewolf"}},
        {{"chromium", "chromium-browser", "org.chromium.chromium"}, {"chromium"}},
        {{"google-chrome", "google-chrome-stable", "google chrome", "com.google.chrome"}, {"google-chrome"}},
        {{"brave-browser", "brave", "brave web browser", "com.brave.browser"}, {"bravesoftware"}},
        {{"microsoft-edge", "microsoft-edge-stable", "microsoft edge", "com.microsoft.edge"}, {"microsoft-edge"}},
        {{"vivaldi", "vivaldi-stable", "com.vivaldi.vivaldi"}, {"vivaldi"}},
        {{"opera", "com.opera.opera"}, {"opera"}},
        {{"code", "visual studio code", "com.visualstudio.code"}, {"code"}},
        {{"codium", "vscodium", "com.vscodium.codium"}, {"vscodium"}},
        {{"cursor"}, {"cursor"}},
        {{"slack", "com.slack.slack"}, {"slack"}},
        {{"discord", "com.discordapp.discord"}, {"discord"}},
        {{"signal-desktop", "signal", "org.signal.signal"}, {"signal"}},
        {{"element-desktop", "element", "im.riot.riot"}, {"element"}},
        {{"obsidian", "md.obsidian.obsidian"}, {"obsidian"}},
        {{"teams-for-linux", "com.github.ismaelmartinez.teams_for_linux"}, {"teams-for-linux"}},
    };
    return list;
}

// The folders a known folder name may sit in: the cache or config home, a Flatpak's or a Snap's
// (~/.var/app/<id>/cache, ~/snap/<name>/common/.cache); a dot folder sits in the home itself.
bool isHomeOfFolders(const QString& lowerParent) {
    static const QSet<QString> homes{".cache", ".config", "cache", "config", "common"};
    return homes.contains(lowerParent);
}

bool liesInKnownFolder(const QString& path, const QStringList& folderNames) {
    if (folderNames.isEmpty()) return false;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString lower = parts[i].toLower();
        if (!folderNames.contains(lower)) continue;
        if (lower.startsWith(u'.') || isHomeOfFolders(parts[i - 1].toLower())) return true;
    }
    return false;
}

struct Place {
    QString path;  // standardised
    CardOfferedPlace offered;
};

QString pathOf(const QUrl& url) { return Paths::standardizedPath(url.toLocalFile()); }

QStringList lowerNamesOf(const InstalledAppItem& app) {
    QStringList names;
    auto add = [&names](const QString& name) {
        const QString lower = name.trimmed().toLower();
        if (!lower.isEmpty() && !names.contains(lower)) names << lower;
    };
    add(app.name);
    add(app.bundleId);
    add(app.packageName);
    QString file = Paths::lastPathComponent(app.appURL.toLocalFile());
    if (file.endsWith(QLatin1String(".desktop"))) file.chop(8);
    add(file);
    return names;
}

// The lower-case folder names the browser and Electron rows keep for an application known by
// `lowerNames` (its id, package, program or shown name); empty for any other application.
QStringList knownFolderNames(const QStringList& lowerNames) {
    QStringList folders;
    for (const Family& family : families()) {
        const bool named = std::any_of(lowerNames.cbegin(), lowerNames.cend(),
                                       [&](const QString& name) { return family.appNames.contains(name); });
        if (named) folders += family.folderNames;
    }
    return folders;
}

}  // namespace

void handOver(QList<InstalledAppItem>& apps, const QList<SafeCacheRuleCard>& cards, const Measure& measure) {
    QList<Place> places;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) {
            if (item.isReadOnlyGuidance) continue;
            places.append({pathOf(item.url), CardOfferedPlace{item.url, item.sizeBytes, card.title}});
        }
    }
    if (places.isEmpty()) return;

    for (InstalledAppItem& app : apps) {
        QStringList caches;
        for (const QUrl& url : app.orphanURLs) caches << pathOf(url);
        QStringList data;
        for (const QUrl& url : app.leftoverURLs) data << pathOf(url);
        const QStringList known = knownFolderNames(lowerNamesOf(app));

        // The card places that touch one of the application's own folders are shown with it; the caches
        // they touch are taken.
        QList<bool> taken(caches.size(), false);
        app.cardOfferedPlaces.clear();
        for (const Place& place : places) {
            bool mine = false;
            for (qsizetype i = 0; i < caches.size(); ++i) {
                if (!Paths::overlaps(caches[i], place.path)) continue;
                taken[i] = true;
                mine = true;
            }
            mine = mine || liesInKnownFolder(place.path, known) ||
                   std::any_of(data.cbegin(), data.cend(),
                               [&](const QString& own) { return Paths::overlaps(own, place.path); });
            if (mine) app.cardOfferedPlaces.append(place.offered);
        }

        // Caches any card holds, in whole or in part, are the card's to count and clean. One that lies in
        // a data folder still goes with that folder when the application is removed, so the removal's
        // figure counts it again there (the data folder had counted its own caches out).
        QList<QUrl> kept;
        for (qsizetype i = 0; i < app.orphanURLs.size(); ++i) {
            if (!taken[i]) {
                kept.append(app.orphanURLs[i]);
            } else if (std::any_of(data.cbegin(), data.cend(),
                                   [&](const QString& folder) { return Paths::isSameOrInside(caches[i], folder); })) {
                app.leftoverSizeBytes += measure ? measure(app.orphanURLs[i]) : 0;
            }
        }
        if (kept.size() != app.orphanURLs.size()) {
            app.orphanURLs = kept;
            app.orphanSizeBytes = 0;
            for (const QUrl& url : kept) app.orphanSizeBytes += measure ? measure(url) : 0;
        }
        // A card's place inside a data folder stays in that folder's figure for the same reason: a removal
        // takes the folder whole. No total adds a data folder's figure to the cards' (only the removal of
        // this one application counts it), and the card forgets such places once the folder is removed.
    }

    apps.erase(std::remove_if(apps.begin(), apps.end(), std::mem_fn(&InstalledAppItem::hasNothingLeft)), apps.end());
    std::stable_sort(apps.begin(), apps.end(), &InstalledAppItem::largerTotal);
}

}  // namespace CardOfferedCaches
