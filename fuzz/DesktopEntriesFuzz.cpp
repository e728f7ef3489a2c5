// Desktop entries: the user's own in the data home and the Flatpak exports, which any program of the
// user's can write. The applications survey turns them into rows; whatever an entry says (its Name,
// Exec, X-Flatpak, Icon), nothing outside the home may be offered for removal, and Flatpak is only ever
// asked to remove a well-formed application id.
#include "FuzzScratch.h"
#include "platform/Paths.h"
#include "platform/names/CommandOperandNames.h"
#include "scan/desktop/DesktopAppsScan.h"

namespace {

DesktopAppRoots rootsIn(const QString& root) {
    DesktopAppRoots roots;
    roots.xdg.home = root + QStringLiteral("/home");
    roots.xdg.dataHome = roots.xdg.home + QStringLiteral("/.local/share");
    roots.xdg.configHome = roots.xdg.home + QStringLiteral("/.config");
    roots.xdg.cacheHome = roots.xdg.home + QStringLiteral("/.cache");
    roots.xdg.stateHome = roots.xdg.home + QStringLiteral("/.local/state");
    roots.flatpakUserRoot = roots.xdg.dataHome + QStringLiteral("/flatpak");
    roots.flatpakSystemRoot = root + QStringLiteral("/system/flatpak");
    roots.dataDirs = {root + QStringLiteral("/system/share"), roots.flatpakUserRoot + QStringLiteral("/exports/share")};
    roots.dpkgAdminDir = root + QStringLiteral("/system/dpkg");
    roots.snapMountDir = root + QStringLiteral("/system/snap");
    roots.snapBlobDir = root + QStringLiteral("/system/snaps");
    roots.snapDesktopDir = root + QStringLiteral("/system/snap-desktop");
    roots.appImageFolders = {roots.xdg.home + QStringLiteral("/Applications")};
    return roots;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzScratch scratch;
    const QByteArray entry(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    scratch.clear();
    const DesktopAppRoots roots = rootsIn(scratch.path());
    // Folders an entry might name (by id, program or name), inside the home and outside it.
    for (const char* folder : {"home/.cache/fuzz/a", "home/.config/fuzz/a", "home/.local/share/fuzz/a",
                               "home/.var/app/org.fuzz.App/cache/a", "home/.var/app/org.fuzz.App/data/a",
                               "outside/fuzz/a", "system/share/fuzz/a"}) {
        scratch.write(QString::fromLatin1(folder), QByteArray(8192, 'x'));
    }
    scratch.write(QStringLiteral("home/.local/share/applications/fuzz.desktop"), entry);
    scratch.write(QStringLiteral("home/.local/share/flatpak/exports/share/applications/org.fuzz.App.desktop"), entry);
    scratch.write(QStringLiteral("system/share/applications/fuzz.desktop"), entry);

    const DesktopApps::Listing listing = DesktopApps::scan(roots, QStringLiteral("en"));
    for (const InstalledAppItem& app : listing.apps) {
        for (const QUrl& url : app.orphanURLs + app.leftoverURLs) {
            const QString path = url.toLocalFile();
            FUZZ_CHECK(path != roots.xdg.home && Paths::isSameOrInside(path, roots.xdg.home));
        }
        if (app.isRemovedByCommand()) {
            FUZZ_CHECK(CommandOperandNames::isFlatpakAppId(app.packageName));
            FUZZ_CHECK(!app.packageName.startsWith(u'-'));
        } else if (app.offersRemoval()) {
            // What goes to the Trash itself: an entry, an AppImage or a program of the home.
            FUZZ_CHECK(Paths::isSameOrInside(app.appURL.toLocalFile(), roots.xdg.home));
        }
    }
    return 0;
}
