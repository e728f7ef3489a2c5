#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "core/models/InstalledAppItem.h"
#include "language/AppLanguage.h"

// What the app workspace decides, apart from its widgets. `onlyCache` is the mode: true cleans the
// leftovers and keeps the application, false uninstalls it with its leftovers.

// A running application's entry; leftovers-only mode and no leftover bytes, or full mode and an entry
// this user may not remove (InstalledAppItem::offersRemoval): nothing to clean, the entry cannot be ticked.
bool isLocked(const InstalledAppItem& app, bool onlyCache);
// The leftover bytes in leftovers-only mode, the bundle and leftovers in full mode.
qint64 shownSize(const InstalledAppItem& app, bool onlyCache);

// The colour of the shown size: muted when locked, green for leftovers only, red for an uninstall.
enum class AppSizeTone { muted, emerald, crimson };
AppSizeTone sizeTone(const InstalledAppItem& app, bool onlyCache);

// The row's badge: an uninstalled application's leftovers first, then locked, then the mode.
struct AppBadge {
    QString symbol;
    QString text;
    QColor tint;  // one of the glows

    bool operator==(const AppBadge&) const = default;
};
AppBadge appBadge(const InstalledAppItem& app, bool onlyCache, AppLanguage language);

// "<app> is running — quit <app> first" for an entry a running application holds (runningApp); empty
// for any other.
QString appRunningNote(const InstalledAppItem& app, AppLanguage language);

// "App 1.2 GB · Cache 300 MB", or for leftovers without a bundle "com.x · Reclaimable cache 300 MB";
// then, for caches a card offers, their size on each card ("4.5 MB offered on the “…” card"). An entry a
// running application holds begins with its running note.
QString appDetailLine(const InstalledAppItem& app, AppLanguage language);

// Select-all covers the scanner's whole list, not the searched rows: in leftovers-only mode the entries
// with leftovers, in full mode every entry. Off when there is nothing to tick.
bool appSelectAllChecked(const QList<InstalledAppItem>& apps, bool onlyCache);

// The Applications-folder banner: only in a sandbox without the folder, in full mode or while the list
// is empty.
bool showApplicationsGrantBanner(bool isSandboxed, bool applicationsGranted, bool fullMode, bool listEmpty);

// The quiet note under the search row when no row shows: none while a scan may still publish entries
// or while rows show; else that nothing was found, or that the search matches nothing.
enum class AppEmptyNote { none, nothingFound, noMatch };
AppEmptyNote appEmptyNote(bool isScanning, int listCount, int shownCount);

namespace AppTexts {
QString modeCacheOnly(AppLanguage language);
QString modeFull(AppLanguage language);
QString searchPlaceholder(AppLanguage language);
// Sort items 0 (total size), 1 (leftover size), 2 (uninstalled leftovers first).
QString sortItem(int mode, AppLanguage language);
QString emptyNote(AppEmptyNote note, AppLanguage language);
// "<size> offered on the “<card>” card": a cache the application's row shows but a card counts and cleans.
QString offeredOnCard(const QString& size, const QString& cardTitle, AppLanguage language);
}  // namespace AppTexts
