#include "scan/apps/CardOfferedCaches.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/apps/DesktopApplications.h"
#include "platform/PathIndex.h"
#include "platform/Paths.h"
#include "rules/shared/NeverOffered.h"
#include "rules/shared/NeverOfferedInside.h"
#include "scan/apps/FolderRest.h"

namespace CardOfferedCaches {
namespace {

// The folders a browser or an Electron application keeps in the cache, config and data homes (and their
// Flatpak and Snap forms), by the names its desktop entry, package or Flatpak id goes by: its row of
// DesktopApplications. A folder is named by its lower-case path below its base folder
// ("microsoft/microsoft teams", "mozilla/firefox"), a dot folder of the home by its own name (".mozilla").
struct Family {
    QStringList appNames;
    QStringList folderNames;
};

const QList<Family>& families() {
    static const QList<Family> list = [] {
        QList<Family> out;
        for (const DesktopApplications::Application& app : DesktopApplications::all()) {
            Family family{DesktopApplications::lowerNames(app), {}};
            for (const QString& folder : {app.configFolder, app.cacheFolder}) {
                if (!folder.isEmpty()) family.folderNames << DesktopApplications::belowBase(folder);
            }
            out << family;
        }
        return out;
    }();
    return list;
}

// How many folders deep a known folder's name goes ("bravesoftware/brave-browser" is two).
constexpr qsizetype kKnownFolderDepth = 3;

// The folders a known folder name may sit in: the cache or config home, a Flatpak's or a Snap's
// (~/.var/app/<id>/cache, ~/snap/<name>/common/.cache); a dot folder sits in the home itself.
bool isHomeOfFolders(const QString& lowerParent) {
    static const QSet<QString> homes{".cache", ".config", "cache", "config", "common"};
    return homes.contains(lowerParent);
}

// The lower-case names of the known folders `path` lies in: a folder (or a path of up to
// kKnownFolderDepth folders) in the cache or config home, a Flatpak's or a Snap's, or beginning with a dot
// folder (which sits in the home itself).
QStringList knownFoldersHolding(const QString& path, const QSet<QString>& knownNames) {
    QStringList found;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!parts[i].startsWith(u'.') && !isHomeOfFolders(parts[i - 1].toLower())) continue;
        QString lower;
        for (qsizetype j = i; j < parts.size() && j < i + kKnownFolderDepth; ++j) {
            if (j > i) lower += u'/';
            lower += parts[j].toLower();
            if (knownNames.contains(lower) && !found.contains(lower)) found << lower;
        }
    }
    return found;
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

void handOver(QList<InstalledAppItem>& apps, const QList<SafeCacheRuleCard>& cards, const Measure& measure,
              const MayOffer& mayOffer, const QList<QString>& leftAlone) {
    QList<Place> places;
    QList<QString> placePaths;
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) {
            if (item.isReadOnlyGuidance) continue;
            places.append({pathOf(item.url), CardOfferedPlace{item.url, item.sizeBytes, card.title}});
            placePaths.append(places.last().path);
        }
    }

    // Every place is indexed once, by its path and by the known folders it lies in, so that each
    // application's folders are looked up rather than compared with every place; the places left alone
    // the same way.
    const PathIndex byPath(placePaths);
    const PathIndex aloneByPath(leftAlone);
    QSet<QString> knownNames;
    for (const Family& family : families()) {
        for (const QString& folder : family.folderNames) knownNames.insert(folder);
    }
    QHash<QString, std::vector<qsizetype>> byKnownFolder;
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (const QString& folder : knownFoldersHolding(places[i].path, knownNames)) byKnownFolder[folder].push_back(i);
    }
    const auto measured = [&measure](const QUrl& url) { return measure ? measure(url) : qint64{0}; };

    for (InstalledAppItem& app : apps) {
        QStringList data;
        for (const QUrl& url : app.leftoverURLs) data << pathOf(url);
        // The data folder that holds `path`, if one does: a removal takes what lies in it with it.
        const auto dataHolding = [&](const QString& path) -> std::optional<qsizetype> {
            for (qsizetype i = 0; i < data.size(); ++i) {
                if (Paths::isSameOrInside(path, data[i])) return i;
            }
            return std::nullopt;
        };

        // The card places that touch one of the application's own folders, or lie in the folders the
        // browser and Electron rows keep for it, are shown with it.
        std::vector<qsizetype> mine;
        for (const QString& folder : data) byPath.appendOverlapping(folder, mine);
        for (const QString& folder : knownFolderNames(lowerNamesOf(app))) {
            if (const auto it = byKnownFolder.constFind(folder); it != byKnownFolder.cend()) {
                mine.insert(mine.end(), it->cbegin(), it->cend());
            }
        }

        // A cache a card's place holds (or is) is the card's to count and clean, and one the user left
        // alone (ignored, or cleaned before) is no one's. Of a cache that holds such places, or data no
        // card may ever offer, the rest stays the application's: the parts of the folder that hold none
        // of them, which is all a clean of the row may take. A cache that lies in a data folder still
        // goes with that folder when the application is removed, so the removal's figure counts again
        // what the rest leaves of it (the data folder had counted its own caches out).
        struct Kept {
            QUrl url;
            std::optional<qint64> bytes;  // known when measured here
        };
        QList<Kept> kept;
        bool changed = false;
        std::vector<qsizetype> found;
        std::vector<qsizetype> alone;
        for (const QUrl& url : app.orphanURLs) {
            const QString cache = pathOf(url);
            found.clear();
            alone.clear();
            byPath.appendHolding(cache, found);
            aloneByPath.appendHolding(cache, alone);
            const bool held = !found.empty() || !alone.empty() ||
                              ExtendedRulesEngine::namesNeverOfferedData(Paths::lastPathComponent(cache));
            byPath.appendInside(cache, found);
            aloneByPath.appendInside(cache, alone);
            const NeverOfferedInside::Look look = held ? NeverOfferedInside::Look{} : NeverOfferedInside::look(cache);
            // A folder the look could not go through is offered in no part: what it missed may lie in any.
            const bool whole = held || !look.complete;
            const QStringList& guarded = look.found;
            if (!whole && found.empty() && alone.empty() && guarded.isEmpty()) {
                kept.append({url, std::nullopt});
                continue;
            }
            changed = true;
            mine.insert(mine.end(), found.cbegin(), found.cend());
            qint64 rest = 0;
            if (!whole) {
                QList<QString> taken = guarded;
                for (const qsizetype i : found) taken.append(places[i].path);
                for (const qsizetype i : alone) taken.append(Paths::standardizedPath(leftAlone[i]));
                QList<Kept> parts;
                const NeverOfferedInside::Beside beside(cache, guarded);
                for (const QString& part : FolderRest::partsWithout(cache, taken)) {
                    // The parts are places of their own now, and pass the test every offered place passes.
                    if (mayOffer && !mayOffer(part)) continue;
                    // What lies beside a profile's data in its folders is that profile's, caches apart.
                    if (!beside.mayOffer(part)) continue;
                    const QUrl partUrl = QUrl::fromLocalFile(part);
                    const qint64 bytes = measured(partUrl);
                    parts.append({partUrl, bytes});
                    rest += bytes;
                }
                if (rest > kRestKeptAbove) {
                    kept += parts;
                } else {
                    rest = 0;
                }
            }
            if (const auto d = dataHolding(cache)) {
                const qint64 added = std::max<qint64>(measured(url) - rest, 0);
                app.leftoverSizeBytes += added;
                if (const auto it = app.scannedPlaces.find(app.leftoverURLs[*d].path()); it != app.scannedPlaces.end()) {
                    it->sizeBytes += added;
                }
            }
        }
        if (changed) {
            QHash<QString, ScannedPlace> keptPlaces;
            qint64 keptBytes = 0;
            for (const Kept& k : kept) {
                ScannedPlace place = app.scannedPlaces.value(k.url.path());
                if (k.bytes) {
                    place.sizeBytes = *k.bytes;
                } else if (!app.scannedPlaces.contains(k.url.path())) {
                    place.sizeBytes = measured(k.url);
                }
                keptBytes += place.sizeBytes;
                keptPlaces.insert(k.url.path(), place);
            }
            // The caches that went take their figures with them; a data folder keeps its own.
            for (const QUrl& url : std::as_const(app.orphanURLs)) {
                if (!app.leftoverURLs.contains(url)) app.scannedPlaces.remove(url.path());
            }
            app.scannedPlaces.insert(keptPlaces);
            app.orphanURLs.clear();
            for (const Kept& k : kept) app.orphanURLs.append(k.url);
            app.orphanSizeBytes = keptBytes;
        }
        // A card's place inside a data folder stays in that folder's figure for the same reason: a removal
        // takes the folder whole. No total adds a data folder's figure to the cards' (only the removal of
        // this one application counts it), and the card forgets such places once the folder is removed.

        std::sort(mine.begin(), mine.end());
        mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
        app.cardOfferedPlaces.clear();
        for (const qsizetype i : mine) app.cardOfferedPlaces.append(places[i].offered);
    }

    apps.erase(std::remove_if(apps.begin(), apps.end(), std::mem_fn(&InstalledAppItem::hasNothingLeft)), apps.end());
    std::stable_sort(apps.begin(), apps.end(), &InstalledAppItem::largerTotal);
}

}  // namespace CardOfferedCaches
