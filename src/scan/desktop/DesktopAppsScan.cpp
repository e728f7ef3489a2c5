#include "scan/desktop/DesktopAppsScan.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSet>
#include <algorithm>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "scan/desktop/RealFolder.h"
#include "platform/files/ChildListing.h"
#include "rules/shared/DotCacheOwners.h"
#include "scan/apps/AppThresholds.h"
#include "scan/apps/LeftoverPath.h"
#include "scan/apps/OwnIdentity.h"
#include "scan/apps/ResolvedPath.h"
#include "scan/desktop/AppDataFolders.h"
#include "scan/desktop/AppImageFiles.h"
#include "platform/desktop/DesktopEntry.h"
#include "scan/desktop/DpkgDatabase.h"

namespace DesktopApps {
namespace {

// Deployed applications and their data nest deeper than a bundle's leftovers.
constexpr int installDepth = 16;
constexpr int folderDepth = 8;

qint64 fileBytes(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return qint64(st.st_blocks) * 512;
}

qint64 measure(const QString& path, int depth) { return DirectoryMeasure::directorySize(QUrl::fromLocalFile(path), depth); }

// Where the caches and data of an application are looked for.
enum class Places { xdgHomes, flatpak, snap };

struct Candidate {
    InstalledAppItem item;
    Places places = Places::xdgHomes;
    QSet<QString> names;  // lower-case names its XDG folders may have
};

AppOrigin originOf(const DesktopAppRoots& roots, const DesktopEntry& entry) {
    if (!roots.flatpakUserRoot.isEmpty() && Paths::isSameOrInside(entry.path, roots.flatpakUserRoot)) {
        return AppOrigin::flatpakUser;
    }
    if (!roots.flatpakSystemRoot.isEmpty() && Paths::isSameOrInside(entry.path, roots.flatpakSystemRoot)) {
        return AppOrigin::flatpakSystem;
    }
    if ((!roots.snapDesktopDir.isEmpty() && Paths::isSameOrInside(entry.path, roots.snapDesktopDir)) ||
        !entry.value("X-SnapInstanceName").isEmpty()) {
        return AppOrigin::snap;
    }
    if (Paths::isSameOrInside(entry.path, roots.xdg.home)) return AppOrigin::userLocal;
    return AppOrigin::systemPackage;
}

// The program of a user's own entry when it is a file in the home; empty otherwise.
QString programInHome(const DesktopAppRoots& roots, const DesktopEntry& entry) {
    const QString program = entry.program();
    if (!program.startsWith(u'/')) return {};
    const auto real = resolvedPath(program);
    const auto realHome = resolvedPath(roots.xdg.home);
    if (!real || !realHome || !Paths::isSameOrInside(*real, *realHome)) return {};
    return program;
}

// The desktop entries by id, in precedence order: the data home, then each data folder.
QList<QList<DesktopEntry>> entriesById(const DesktopAppRoots& roots) {
    QStringList folders{Paths::appending(roots.xdg.dataHome, QStringLiteral("applications"))};
    for (const QString& dir : roots.dataDirs) {
        const QString folder = Paths::appending(dir, QStringLiteral("applications"));
        if (!folders.contains(folder)) folders << folder;
    }
    QList<QList<DesktopEntry>> byId;
    QHash<QString, qsizetype> index;
    for (const QString& folder : folders) {
        QStringList names = listChildNames(folder);
        names.sort();  // the same order on every run
        for (const QString& name : names) {
            if (!name.endsWith(QLatin1String(".desktop"))) continue;
            auto entry = DesktopEntry::read(Paths::appending(folder, name));
            if (!entry) continue;
            auto at = index.constFind(entry->fileId);
            if (at == index.cend()) {
                at = index.insert(entry->fileId, byId.size());
                byId.append(QList<DesktopEntry>());
            }
            byId[*at].append(std::move(*entry));
        }
    }
    return byId;
}

void addName(QSet<QString>& names, const QString& name) {
    if (!name.isEmpty()) names.insert(name.toLower());
}

void addProgramName(QSet<QString>& names, const QString& program) {
    const QString lower = Paths::lastPathComponent(program).toLower();
    if (AppDataFolders::isOwnProgramName(lower)) names.insert(lower);
}

InstalledAppItem baseItem(const QString& appPath, const QString& name, const QString& bundleId, AppOrigin origin) {
    InstalledAppItem item;
    item.id = appPath;
    item.appURL = QUrl::fromLocalFile(appPath);
    item.name = name;
    item.bundleId = bundleId;
    item.origin = origin;
    return item;
}

bool isFlatpak(AppOrigin origin) { return origin == AppOrigin::flatpakUser || origin == AppOrigin::flatpakSystem; }

// The Flatpak an exported entry belongs to. Flatpak exports only files whose names begin with the
// application's id, so the id an entry claims (X-Flatpak) is taken only when its file name is that id
// followed by ".desktop", "." or "-"; an entry that claims no id is the application of its own name.
// None for an entry that claims another application's id: anyone may have put it there, and its
// removal would be that application's.
std::optional<QString> exportedFlatpakId(const DesktopEntry& entry) {
    const QString claimed = entry.value("X-Flatpak");
    const QString& name = entry.fileId;  // the file name without ".desktop"
    if (claimed.isEmpty() || name == claimed) return name;
    if (name.size() > claimed.size() && name.startsWith(claimed) &&
        (name[claimed.size()] == u'.' || name[claimed.size()] == u'-')) {
        return claimed;
    }
    return std::nullopt;
}

// `flatpakId`: the Flatpak an entry of Flatpak's exports belongs to (exportedFlatpakId).
std::optional<Candidate> entryCandidate(const DesktopAppRoots& roots, const DesktopEntry& entry, AppOrigin origin,
                                        const DpkgDatabase& dpkg, const QString& languageCode,
                                        const QString& flatpakId) {
    const QString name = entry.localizedName(languageCode);
    Candidate c;
    switch (origin) {
    case AppOrigin::flatpakUser:
    case AppOrigin::flatpakSystem: {
        const QString& id = flatpakId;
        // The id names folders that may be removed: it must be one name, not a path.
        if (!LeftoverPath::isSafeComponent(id)) return std::nullopt;
        const QString root = origin == AppOrigin::flatpakUser ? roots.flatpakUserRoot : roots.flatpakSystemRoot;
        c.item = baseItem(entry.path, name, id, origin);
        c.item.packageName = id;
        if (const auto deployed = resolvedPath(Paths::appending(root, QStringLiteral("app/") + id + QStringLiteral("/current/active")))) {
            c.item.appSizeBytes = measure(*deployed, installDepth);
        }
        c.places = Places::flatpak;
        break;
    }
    case AppOrigin::snap: {
        QString snapName = entry.value("X-SnapInstanceName");
        if (snapName.isEmpty()) snapName = entry.fileId.section(u'_', 0, 0);
        if (!LeftoverPath::isSafeComponent(snapName)) return std::nullopt;
        c.item = baseItem(entry.path, name, snapName, origin);
        c.item.packageName = snapName;
        const QString current = Paths::appending(roots.snapMountDir, snapName + QStringLiteral("/current"));
        if (const auto revisionFolder = resolvedPath(current)) {
            const QString revision = Paths::lastPathComponent(*revisionFolder);
            const qint64 blob = fileBytes(Paths::appending(roots.snapBlobDir, snapName + u'_' + revision + QStringLiteral(".snap")));
            c.item.appSizeBytes = blob > 0 ? blob : measure(*revisionFolder, installDepth);
        }
        c.places = Places::snap;
        break;
    }
    case AppOrigin::systemPackage: {
        const std::optional<QString> package = dpkg.ownerOf(entry.path);
        c.item = baseItem(entry.path, name, package.value_or(entry.fileId), origin);
        c.item.packageName = package.value_or(QString());
        c.item.appSizeBytes = package ? dpkg.installedBytes(*package).value_or(fileBytes(entry.path)) : fileBytes(entry.path);
        addName(c.names, entry.fileId);
        if (package) addName(c.names, *package);
        addProgramName(c.names, entry.program());
        addName(c.names, entry.value("Name"));
        break;
    }
    case AppOrigin::userLocal: {
        c.item = baseItem(entry.path, name, entry.fileId, origin);
        c.item.appSizeBytes = fileBytes(entry.path);
        addName(c.names, entry.fileId);
        addProgramName(c.names, entry.program());
        addName(c.names, entry.value("Name"));
        break;
    }
    default:
        return std::nullopt;
    }
    c.item.iconPath = entry.path;
    return c;
}

// An application's own cache home, as a cache to offer: none when it holds user data (a Flatpak mail
// client keeps its offline mail in its cache home).
QStringList cacheHome(const QString& folder) {
    if (ExtendedRulesEngine::cacheHomeHoldsUserData(folder)) return {};
    return {folder};
}

// The folder and its caches, measured: caches above the floor go to orphanURLs; a data folder above the
// floor goes to leftoverURLs with the bytes of the caches inside it taken off.
void attachFolders(InstalledAppItem& item, const QStringList& caches, const QStringList& leftovers) {
    QHash<QString, qint64> cacheBytes;
    for (const QString& cache : caches) {
        if (!isRealFolder(cache) || item.orphanURLs.contains(QUrl::fromLocalFile(cache))) continue;
        const qint64 size = measure(cache, folderDepth);
        if (size <= AppThresholds::kFolderKeptAbove) continue;
        item.orphanURLs << QUrl::fromLocalFile(cache);
        item.orphanSizeBytes += size;
        item.scannedPlaces[item.orphanURLs.last().path()].sizeBytes = size;
        cacheBytes.insert(cache, size);
    }
    for (const QString& leftover : leftovers) {
        const qint64 size = measure(leftover, folderDepth);
        if (size <= AppThresholds::kFolderKeptAbove) continue;
        qint64 inside = 0;
        for (auto it = cacheBytes.cbegin(); it != cacheBytes.cend(); ++it) {
            if (Paths::isSameOrInside(it.key(), leftover)) inside += it.value();
        }
        // Its caches are counted on their own: a removal that takes the folder takes them with it.
        item.leftoverURLs << QUrl::fromLocalFile(leftover);
        item.leftoverSizeBytes += std::max<qint64>(size - inside, 0);
        item.scannedPlaces[item.leftoverURLs.last().path()].sizeBytes = std::max<qint64>(size - inside, 0);
    }
}

bool isOwnEntry(const QString& id) {
    return id.compare(OwnIdentity::bundleIdentifier(), Qt::CaseInsensitive) == 0;
}

}  // namespace

Listing scan(const DesktopAppRoots& roots, const QString& languageCode) {
    Listing listing;
    if (roots.isEmpty()) return listing;
    const DpkgDatabase dpkg = DpkgDatabase::read(roots.dpkgAdminDir);

    // AppImages first, so that a user's entry that starts one lends it its name and icon.
    QHash<QString, qsizetype> appImageAt;
    QList<Candidate> candidates;
    for (const QString& file : AppImageFiles::find(roots.appImageFolders)) {
        const QString fileName = Paths::lastPathComponent(file);
        Candidate c;
        c.item = baseItem(file, AppImageFiles::applicationName(fileName), fileName, AppOrigin::appImage);
        c.item.appSizeBytes = fileBytes(file);
        addName(c.names, AppImageFiles::applicationName(fileName));
        appImageAt.insert(file, candidates.size());
        candidates << c;
    }

    QHash<QString, qsizetype> rowOfKey;
    for (const QList<DesktopEntry>& locations : entriesById(roots)) {
        if (isTaskCancelled()) break;
        const DesktopEntry* chosen = &locations.first();
        AppOrigin origin = originOf(roots, *chosen);
        if (chosen->isHidden() || isOwnEntry(chosen->fileId)) continue;
        if (origin == AppOrigin::userLocal) {
            const QString program = programInHome(roots, *chosen);
            if (const auto appImage = appImageAt.constFind(program); !program.isEmpty() && appImage != appImageAt.cend()) {
                // The AppImage's own entry: its name and icon, and the launcher goes with it.
                if (chosen->isShownApplication()) {
                    Candidate& c = candidates[*appImage];
                    c.item.name = chosen->localizedName(languageCode);
                    c.item.iconPath = chosen->path;
                    c.item.leftoverURLs << QUrl::fromLocalFile(chosen->path);
                    c.item.leftoverSizeBytes += fileBytes(chosen->path);
                    c.item.scannedPlaces[c.item.leftoverURLs.last().path()].sizeBytes = fileBytes(chosen->path);
                    addName(c.names, chosen->fileId);
                    addName(c.names, chosen->value("Name"));
                }
                continue;
            }
            if (program.isEmpty()) {
                // A user's copy of an entry whose program lives elsewhere: the installed one speaks for it.
                if (locations.size() < 2) continue;
                chosen = &locations[1];
                origin = originOf(roots, *chosen);
                if (origin == AppOrigin::userLocal || chosen->isHidden()) continue;
            }
        }
        if (!chosen->isShownApplication()) continue;
        // An exported entry that claims another application's id is no application's: it is not listed,
        // and it names nothing.
        QString flatpakId;
        if (isFlatpak(origin)) {
            const std::optional<QString> owner = exportedFlatpakId(*chosen);
            if (!owner) continue;
            flatpakId = *owner;
        }
        // The entry named after its application's id speaks for it (LibreOffice exports one entry per
        // program, "org.libreoffice.LibreOffice-writer" before "org.libreoffice.LibreOffice").
        const bool isMainEntry = !flatpakId.isEmpty() && chosen->fileId == flatpakId;
        const QString shownName = chosen->localizedName(languageCode);
        listing.namesByLowerId.insert(chosen->fileId.toLower(), shownName);
        if (!flatpakId.isEmpty() && (isMainEntry || !listing.namesByLowerId.contains(flatpakId.toLower()))) {
            listing.namesByLowerId.insert(flatpakId.toLower(), shownName);
        }
        std::optional<Candidate> c = entryCandidate(roots, *chosen, origin, dpkg, languageCode, flatpakId);
        if (!c) continue;
        // One row per package, Flatpak or Snap, however many entries it brings: the first found, or the
        // Flatpak's main entry when it has one.
        const QString key = QString::number(int(c->item.origin)) + u':' +
                            (c->item.packageName.isEmpty() ? c->item.appURL.toLocalFile() : c->item.packageName);
        if (const auto row = rowOfKey.constFind(key); row != rowOfKey.cend()) {
            if (isMainEntry) candidates[*row] = std::move(*c);
            continue;
        }
        rowOfKey.insert(key, candidates.size());
        candidates << std::move(*c);
    }

    listing.hasApplications = !candidates.isEmpty() || !listing.namesByLowerId.isEmpty();
    QHash<QString, QSet<QString>> namesByApp;
    for (const Candidate& c : std::as_const(candidates)) {
        if (c.places == Places::xdgHomes) namesByApp.insert(c.item.id, c.names);
    }
    const QHash<QString, AppDataFolders::Claims> claims = AppDataFolders::claim(roots, namesByApp);

    for (Candidate& c : candidates) {
        if (isTaskCancelled()) break;
        InstalledAppItem& item = c.item;
        // One rule for every kind, as for a bundle: an application of 5 MiB or less is not listed, whatever
        // its caches and data hold.
        if (item.appSizeBytes <= AppThresholds::kAppListedAbove) continue;
        switch (c.places) {
        case Places::flatpak: {
            const QString data = Paths::appending(roots.xdg.home, QStringLiteral(".var/app/") + item.packageName);
            if (isRealFolder(data)) attachFolders(item, cacheHome(Paths::appending(data, QStringLiteral("cache"))), {data});
            break;
        }
        case Places::snap: {
            const QString data = Paths::appending(roots.xdg.home, QStringLiteral("snap/") + item.packageName);
            if (isRealFolder(data)) attachFolders(item, cacheHome(Paths::appending(data, QStringLiteral("common/.cache"))), {data});
            break;
        }
        case Places::xdgHomes: {
            const AppDataFolders::Claims mine = claims.value(item.id);
            attachFolders(item, mine.caches, mine.leftovers);
            break;
        }
        }
        listing.apps << item;
    }
    return listing;
}

}  // namespace DesktopApps
