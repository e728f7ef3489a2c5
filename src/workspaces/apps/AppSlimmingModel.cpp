#include "workspaces/apps/AppSlimmingModel.h"

#include <algorithm>

#include "appearance/Palette.h"
#include "core/text/DiskFormat.h"
#include "language/Texts4.h"
#include "language/WindowTexts.h"

bool isLocked(const InstalledAppItem& app, bool onlyCache) {
    if (!app.runningApp.isEmpty()) return true;
    return onlyCache ? app.orphanSizeBytes == 0 : !app.offersRemoval();
}

qint64 shownSize(const InstalledAppItem& app, bool onlyCache) {
    return onlyCache ? app.orphanSizeBytes : app.totalSizeBytes();
}

AppSizeTone sizeTone(const InstalledAppItem& app, bool onlyCache) {
    if (isLocked(app, onlyCache)) return AppSizeTone::muted;
    return onlyCache ? AppSizeTone::emerald : AppSizeTone::crimson;
}

AppBadge appBadge(const InstalledAppItem& app, bool onlyCache, AppLanguage language) {
    if (!app.runningApp.isEmpty()) {
        return {QStringLiteral("exclamationmark.triangle.fill"),
                Texts4{QStringLiteral("Active App · Quit First"), QStringLiteral("软件运行中 · 请先退出"),
                       QStringLiteral("軟件運行中 · 請先退出"), QStringLiteral("アプリ実行中 · 先に終了")}
                    .pick(language),
                Palette::amberGlow()};
    }
    if (app.isUninstalledOrphan) {
        return {QStringLiteral("archivebox.fill"),
                Texts4{QStringLiteral("Uninstalled Orphan"), QStringLiteral("已卸载孤立残留"),
                       QStringLiteral("已卸載孤立殘留"), QStringLiteral("アンインストール残存")}
                    .pick(language),
                Palette::amberGlow()};
    }
    if (!onlyCache && !app.offersRemoval()) {
        return {QStringLiteral("lock.shield.fill"),
                Texts4{QStringLiteral("Not removable here"), QStringLiteral("不可在此卸载"),
                       QStringLiteral("不可在此解除安裝"), QStringLiteral("ここでは削除不可")}
                    .pick(language),
                Palette::amberGlow()};
    }
    if (isLocked(app, onlyCache)) {
        return {QStringLiteral("checkmark.circle.fill"),
                Texts4{QStringLiteral("Cache Clean"), QStringLiteral("缓存已净空"), QStringLiteral("快取已淨空"),
                       QStringLiteral("キャッシュなし")}
                    .pick(language),
                Palette::emeraldGlow()};
    }
    if (onlyCache) {
        return {QStringLiteral("sparkles"),
                Texts4{QStringLiteral("Cache Only"), QStringLiteral("仅清缓存"), QStringLiteral("僅清快取"),
                       QStringLiteral("キャッシュのみ")}
                    .pick(language),
                Palette::emeraldGlow()};
    }
    return {QStringLiteral("trash.fill"),
            Texts4{QStringLiteral("Uninstall"), QStringLiteral("连根卸载"), QStringLiteral("連根卸載"),
                   QStringLiteral("完全削除")}
                .pick(language),
            Palette::crimsonGlow()};
}

namespace {

QString ownDetailLine(const InstalledAppItem& app, AppLanguage language) {
    const QString separator = QStringLiteral(" · ");
    if (app.appSizeBytes >= 1) {
        const QString appWord =
            Texts4{QStringLiteral("App"), QStringLiteral("本体"), QStringLiteral("本體"), QStringLiteral("本体")}.pick(
                language);
        const QString cacheWord = Texts4{QStringLiteral("Cache"), QStringLiteral("关联缓存"), QStringLiteral("關聯快取"),
                                         QStringLiteral("キャッシュ")}
                                      .pick(language);
        return appWord + QLatin1Char(' ') + DiskFormat::bytes(app.appSizeBytes) + separator + cacheWord +
               QLatin1Char(' ') + DiskFormat::bytes(app.orphanSizeBytes);
    }
    const QString leftovers = Texts4{QStringLiteral("Reclaimable cache"), QStringLiteral("可清理残留"),
                                     QStringLiteral("可清理殘留"), QStringLiteral("キャッシュ容量")}
                                  .pick(language);
    return app.bundleId + separator + leftovers + QLatin1Char(' ') + DiskFormat::bytes(app.orphanSizeBytes);
}

// The caches of `app` that cards offer, one text per card in the order first met, sizes added up.
QStringList cardOfferedTexts(const InstalledAppItem& app, AppLanguage language) {
    QStringList titles;
    QList<qint64> sizes;
    for (const CardOfferedPlace& place : app.cardOfferedPlaces) {
        const qsizetype at = titles.indexOf(place.cardTitle);
        if (at >= 0) {
            sizes[at] += place.sizeBytes;
        } else {
            titles << place.cardTitle;
            sizes << place.sizeBytes;
        }
    }
    QStringList texts;
    const WindowTexts words{language};
    for (qsizetype i = 0; i < titles.size(); ++i) {
        texts << AppTexts::offeredOnCard(DiskFormat::bytes(sizes[i]), words.localizeCardTitle(titles[i]), language);
    }
    return texts;
}

}  // namespace

QString appRunningNote(const InstalledAppItem& app, AppLanguage language) {
    if (app.runningApp.isEmpty()) return {};
    const QString& name = app.runningApp;
    return Texts4{name + QStringLiteral(" is running — quit ") + name + QStringLiteral(" first"),
                  name + QStringLiteral(" 正在运行 — 请先退出"), name + QStringLiteral(" 正在運行 — 請先退出"),
                  name + QStringLiteral(" は実行中です — 先に終了してください")}
        .pick(language);
}

QString appDetailLine(const InstalledAppItem& app, AppLanguage language) {
    QString line = ownDetailLine(app, language);
    // Why the row cannot be ticked comes first.
    if (const QString running = appRunningNote(app, language); !running.isEmpty()) line = running + QStringLiteral(" · ") + line;
    for (const QString& offered : cardOfferedTexts(app, language)) line += QStringLiteral(" · ") + offered;
    return line;
}

bool appSelectAllChecked(const QList<InstalledAppItem>& apps, bool onlyCache) {
    bool anyCandidate = false;
    for (const InstalledAppItem& app : apps) {
        if (isLocked(app, onlyCache)) continue;
        anyCandidate = true;
        if (!app.isSelected) return false;
    }
    return anyCandidate;
}

bool showApplicationsGrantBanner(bool isSandboxed, bool applicationsGranted, bool fullMode, bool listEmpty) {
    return isSandboxed && !applicationsGranted && (fullMode || listEmpty);
}

AppEmptyNote appEmptyNote(bool isScanning, int listCount, int shownCount) {
    if (shownCount > 0) return AppEmptyNote::none;
    if (listCount > 0) return AppEmptyNote::noMatch;
    return isScanning ? AppEmptyNote::none : AppEmptyNote::nothingFound;
}

namespace AppTexts {

QString offeredOnCard(const QString& size, const QString& cardTitle, AppLanguage language) {
    return Texts4{size + QStringLiteral(" offered on the “") + cardTitle + QStringLiteral("” card"),
                  QStringLiteral("已在「") + cardTitle + QStringLiteral("」卡片提供 ") + size,
                  QStringLiteral("已在「") + cardTitle + QStringLiteral("」卡片提供 ") + size,
                  QStringLiteral("「") + cardTitle + QStringLiteral("」カードで提供 ") + size}
        .pick(language);
}

QString modeCacheOnly(AppLanguage language) {
    return Texts4{QStringLiteral("Clean Cache & Orphans (Keep App)"), QStringLiteral("仅清缓存与残留 (保留已装软件)"),
                  QStringLiteral("僅清快取與殘留 (保留軟體)"), QStringLiteral("キャッシュ・残存のみ削除")}
        .pick(language);
}

QString modeFull(AppLanguage language) {
    return Texts4{QStringLiteral("Full Uninstall + Leftovers"), QStringLiteral("连根卸载应用 + 残留容器"),
                  QStringLiteral("連根卸載應用 + 殘留容器"), QStringLiteral("アプリ完全削除＋残存データ")}
        .pick(language);
}

QString searchPlaceholder(AppLanguage language) {
    // This desktop knows an application by its application id (org.gnome.Nautilus), not a bundle's.
    return Texts4{QStringLiteral("Search app name or application ID..."), QStringLiteral("搜索应用名称或应用 ID..."),
                  QStringLiteral("搜尋應用名稱或應用程式 ID..."), QStringLiteral("アプリ名・アプリIDで検索...")}
        .pick(language);
}

QString sortItem(int mode, AppLanguage language) {
    switch (mode) {
    case 1:
        return Texts4{QStringLiteral("Cache Size"), QStringLiteral("按可清缓存"), QStringLiteral("按可清快取"),
                      QStringLiteral("キャッシュ順")}
            .pick(language);
    case 2:
        return Texts4{QStringLiteral("Orphans First"), QStringLiteral("卸载残留优先"), QStringLiteral("卸載殘留優先"),
                      QStringLiteral("残存データ優先")}
            .pick(language);
    default:
        return Texts4{QStringLiteral("Total Size"), QStringLiteral("按总占用"), QStringLiteral("按總佔用"),
                      QStringLiteral("合計サイズ順")}
            .pick(language);
    }
}

QString emptyNote(AppEmptyNote note, AppLanguage language) {
    switch (note) {
    case AppEmptyNote::none: return {};
    case AppEmptyNote::nothingFound:
        return Texts4{QStringLiteral("No applications or app leftovers were found."),
                      QStringLiteral("未发现应用或应用残留。"), QStringLiteral("未發現應用或應用殘留。"),
                      QStringLiteral("アプリやアプリの残存データは見つかりませんでした。")}
            .pick(language);
    case AppEmptyNote::noMatch:
        return Texts4{QStringLiteral("No app matches the search."), QStringLiteral("没有与搜索匹配的应用。"),
                      QStringLiteral("沒有與搜尋相符的應用。"), QStringLiteral("検索に一致するアプリはありません。")}
            .pick(language);
    }
    return {};
}

}  // namespace AppTexts
