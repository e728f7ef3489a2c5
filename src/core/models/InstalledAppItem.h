#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

#include "core/models/SeenIdentity.h"

// Where an application comes from, which decides whether this user may remove it.
enum class AppOrigin {
    bundle,         // an application bundle in an Applications folder
    systemPackage,  // a desktop entry installed by the system (a Debian package, or another system place)
    flatpakUser,    // a Flatpak installed for this user
    flatpakSystem,  // a Flatpak installed for every user
    snap,           // a Snap
    appImage,       // an AppImage file in the home
    userLocal,      // a desktop entry in the home whose program lies in the home
    cacheFolder,    // a cache folder standing in for an application; nothing to uninstall
};

// A cache of an application that a rule card offers: shown with the application, counted and cleaned on
// the card only. `cardTitle` is the card's title as the engine wrote it.
struct CardOfferedPlace {
    QUrl url;
    qint64 sizeBytes = 0;
    QString cardTitle;

    bool operator==(const CardOfferedPlace&) const = default;
};

size_t qHash(const CardOfferedPlace& place, size_t seed = 0);

// What the scan measured and saw of one place a clean of an application row takes (its bundle, one of
// its caches or data folders): the place's own figure, so that each item of a clean carries what it
// holds, and what was at its path (see SeenIdentity), so that one replaced since the scan is never
// deleted for good in its name.
struct ScannedPlace {
    qint64 sizeBytes = 0;
    std::optional<SeenIdentity> seen = std::nullopt;

    bool operator==(const ScannedPlace&) const = default;
};

size_t qHash(const ScannedPlace& place, size_t seed = 0);

// One installed application with its leftover folders, one group of leftovers of an application that
// is no longer installed ("orphan-" + bundle id), or a cache folder listed in place of an application.
struct InstalledAppItem {
    QString id;
    QUrl appURL;
    QString name;
    QString bundleId;
    qint64 appSizeBytes = 0;  // 0 for the two kinds that are not an application
    // The caches: what a slimming (leftovers-only) clean takes. Of a cache folder in which a rule card
    // offers places, only the parts that hold none of them.
    QList<QUrl> orphanURLs;
    qint64 orphanSizeBytes = 0;
    bool isUninstalledOrphan = false;
    bool isSelected = false;
    AppOrigin origin = AppOrigin::bundle;
    // The package, Flatpak id or Snap name a removal command names; empty for the others.
    QString packageName;
    // The application's own data (settings, documents it keeps), taken only by a full removal. A caches
    // folder may lie inside one of these; `leftoverSizeBytes` then counts the rest only.
    QList<QUrl> leftoverURLs;
    qint64 leftoverSizeBytes = 0;
    // The file the icon is drawn from (a desktop entry); empty: the icon of `appURL`.
    QString iconPath;
    // The application's caches that a rule card offers (a browser's disk cache, an Electron
    // application's web caches): in no total of the application and never taken by its cleans.
    QList<CardOfferedPlace> cardOfferedPlaces;
    // By the path (QUrl::path()) of the bundle, of a cache or of a data folder: what the scan measured and
    // saw there. The figures of `orphanURLs` add up to `orphanSizeBytes`, those of `leftoverURLs` to
    // `leftoverSizeBytes`. A place without one (a list built by hand) is credited an equal share of what
    // the places with one leave of its list's figure, and nothing is compared before it is deleted.
    QHash<QString, ScannedPlace> scannedPlaces;
    // The running application that holds one of its places (its own name when it is itself what runs),
    // as the scan found it; empty when none does. Such an entry is left whole: it is never selected and
    // no clean takes any of it.
    QString runningApp;

    qint64 totalSizeBytes() const { return appSizeBytes + orphanSizeBytes + leftoverSizeBytes; }
    QString iconLocation() const { return iconPath.isEmpty() ? appURL.toLocalFile() : iconPath; }
    // Whether the entry is no application but only the folders it lists (leftovers of an uninstalled
    // application, or a cache folder standing in for one): with none of them left, nothing remains of it.
    bool isOnlyLeftovers() const { return isUninstalledOrphan || origin == AppOrigin::cacheFolder; }
    // Such an entry with none of its folders left: it goes from the list.
    bool hasNothingLeft() const { return isOnlyLeftovers() && orphanURLs.isEmpty() && leftoverURLs.isEmpty(); }
    // The list's order: larger total first (a stable sort keeps equal totals in their order).
    static bool largerTotal(const InstalledAppItem& a, const InstalledAppItem& b) {
        return a.totalSizeBytes() > b.totalSizeBytes();
    }
    // Whether a full removal may take the entry: a bundle, an AppImage or an install in the home goes to
    // the Trash; leftovers of an uninstalled application too; a Flatpak of this user's is uninstalled by
    // Flatpak after its data went to the Trash. The system's installs, Snaps, Flatpaks of every user and
    // stand-in cache folders are never removed here, and neither is a Flatpak whose id is not a
    // well-formed Flatpak id (it is shown, but never named to Flatpak).
    bool offersRemoval() const;
    // A full removal runs Flatpak for it (`flatpak uninstall --user`); its files are Flatpak's to remove.
    // Only a Flatpak of this user's whose `packageName` is a well-formed Flatpak id.
    bool isRemovedByCommand() const;
    // What a clean takes of each of `urls` (this entry's orphanURLs or leftoverURLs, whose figure is
    // `listBytes`): the measured figure of each place, and for a place without one an equal share of what
    // the others leave (never below 0; the remainder of the division goes to none).
    QList<qint64> placeBytes(const QList<QUrl>& urls, qint64 listBytes) const;
    // What the scan saw at `url`, when it looked.
    std::optional<SeenIdentity> seenAt(const QUrl& url) const;

    bool operator==(const InstalledAppItem&) const = default;
};

size_t qHash(const InstalledAppItem& item, size_t seed = 0);
