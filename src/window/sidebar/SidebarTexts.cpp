#include "window/sidebar/SidebarTexts.h"

#include <algorithm>

#include "core/text/DiskFormat.h"
#include "scan/overview/DiskOverviewQuery.h"
#include "language/WindowTexts.h"
#include "language/Texts4.h"

QString workspaceBadge(Workspace workspace, const WorkspaceBadgeFigures& figures) {
    switch (workspace) {
        case Workspace::oneClickSafe:
            return DiskFormat::shortGB(figures.selectedSafeBytes > 0 ? figures.selectedSafeBytes
                                                                     : figures.scannedSafeBytes);
        case Workspace::devAndDuplicates:
            return DiskFormat::shortGB(figures.scannedBloatBytes + figures.scannedDuplicateBytes);
        case Workspace::largeMedia:
            return DiskFormat::shortGB(figures.scannedLargeFileBytes);
        case Workspace::appSlimming:
            return QString::number(figures.installedAppsCount);
        case Workspace::explorer:
            if (!figures.explorerTotalBytes) return {};
            return (figures.explorerTotalIsLowerBound ? QStringLiteral("≥ ") : QString()) +
                   DiskFormat::shortGB(*figures.explorerTotalBytes);
    }
    return {};
}

SidebarTabLook sidebarTabLook(Workspace workspace, const Palette& palette) {
    switch (workspace) {
        case Workspace::oneClickSafe:
            return {QStringLiteral("checkmark.shield.fill"), Palette::emeraldGlow(), palette.emerald()};
        case Workspace::devAndDuplicates:
            return {QStringLiteral("square.on.square.badge.person.crop.fill"), Palette::amberGlow(),
                    palette.amber()};
        case Workspace::largeMedia:
            return {QStringLiteral("play.rectangle.on.rectangle.fill"), Palette::cobaltGlow(),
                    palette.cobalt()};
        case Workspace::appSlimming:
            return {QStringLiteral("square.stack.3d.up.fill"), Palette::violetGlow(), palette.violet()};
        case Workspace::explorer:
            return {QStringLiteral("scope"), QColor(0x0E, 0xA5, 0xE9), palette.cobalt()};
    }
    return {};
}

QString brandName(AppLanguage) { return QStringLiteral("Kestrale"); }

QString brandTagline(AppLanguage language) {
    return Texts4{QStringLiteral("SHA-256 Verified · Native Mac"), QStringLiteral("SHA-256 精确核验 · 原生桌面版"),
                  QStringLiteral("SHA-256 精確核驗 · 原生桌面版"), QStringLiteral("SHA-256 厳密検証・Mac版")}
        .pick(language);
}

QString workspacesCaption(AppLanguage language) {
    return Texts4{QStringLiteral("TRUST WORKSPACES"), QStringLiteral("安全信任清理战区"),
                  QStringLiteral("安全信任清理戰區"), QStringLiteral("信頼レベル別クリーン")}
        .pick(language);
}

QString safetyButtonTitle(AppLanguage language, qsizetype ignoredCount) {
    if (ignoredCount > 0) {
        const QString prefix = Texts4{QStringLiteral("Ignore List ("), QStringLiteral("安全白名单 ("),
                                      QStringLiteral("安全白名單 ("), QStringLiteral("除外リスト (")}
                                   .pick(language);
        return prefix + QString::number(ignoredCount) + QLatin1Char(')');
    }
    return Texts4{QStringLiteral("Safety & Ignore List"), QStringLiteral("零误删安全白名单"),
                  QStringLiteral("零誤刪安全白名單"), QStringLiteral("安全保護・除外リスト")}
        .pick(language);
}

QStringList safetyButtonPromises(AppLanguage language) {
    return {
        Texts4{QStringLiteral("Cookies & logins protected"), QStringLiteral("Cookie 与登录态永久保护"),
               QStringLiteral("Cookie 與登入態永久保護"), QStringLiteral("Cookie・ログイン保護")}
            .pick(language),
        Texts4{QStringLiteral("Chat history isolated"), QStringLiteral("微信/飞书聊天记录物理隔离"),
               QStringLiteral("微信/飛書聊天記錄物理隔離"), QStringLiteral("チャット履歴を物理隔離")}
            .pick(language),
        Texts4{QStringLiteral("14-day active Git protected"), QStringLiteral("14 天活跃 Git 工程免扫保护"),
               QStringLiteral("14 天活躍 Git 工程免掃保護"), QStringLiteral("14日以内のGit開発保護")}
            .pick(language),
    };
}

QString freeSpaceText(AppLanguage language, qint64 totalBytes, qint64 availableBytes) {
    if (totalBytes <= 0) return QStringLiteral("\u2014");
    const QString word =
        Texts4{QStringLiteral("Free"), QStringLiteral("可用"), QStringLiteral("可用"), QStringLiteral("空き")}.pick(
            language);
    return word + QLatin1Char(' ') + DiskFormat::shortGB(availableBytes);
}

QString volumeTitle(const QString& volumeName, AppLanguage language) {
    if (volumeName != DiskOverviewQuery::fallbackVolumeName()) return volumeName;
    return Texts4{volumeName, QStringLiteral("文件系统根目录"), QStringLiteral("檔案系統根目錄"),
                  QStringLiteral("ルート (/)")}
        .pick(language);
}

qreal usageFillWidth(const DiskOverview& volume, qreal barWidth) {
    if (volume.totalBytes < 1) return 0;
    return std::max<qreal>(8, volume.usedRatio() * barWidth);
}

GaugeFigure gaugeFigure(AppLanguage language, qint64 sessionFreedBytes, qint64 totalBytes) {
    if (sessionFreedBytes > 0) {
        const QString word = Texts4{QStringLiteral("Freed"), QStringLiteral("已腾出"), QStringLiteral("已騰出"),
                                    QStringLiteral("解放済")}
                                 .pick(language);
        return {QStringLiteral("\u2728 ") + word + QLatin1Char(' ') + DiskFormat::bytes(sessionFreedBytes), true};
    }
    if (totalBytes <= 0) {
        return {Texts4{QStringLiteral("Reading volume..."), QStringLiteral("正在读取卷容量..."),
                       QStringLiteral("正在讀取卷容量..."), QStringLiteral("容量を取得中...")}
                    .pick(language),
                false};
    }
    const QString word =
        Texts4{QStringLiteral("Total"), QStringLiteral("总容量"), QStringLiteral("總容量"), QStringLiteral("合計")}
            .pick(language);
    return {word + QLatin1Char(' ') + DiskFormat::shortGB(totalBytes), false};
}

bool showsTrashLine(qint64 trashBytes) { return trashBytes > 0; }

QString trashLineText(AppLanguage language, qint64 trashBytes) {
    const QString word = Texts4{QStringLiteral("Trash"), QStringLiteral("系统回收站"), QStringLiteral("系統資源回收筒"),
                                QStringLiteral("ゴミ箱")}
                             .pick(language);
    return word + QStringLiteral(": ") + DiskFormat::shortGB(trashBytes);
}

QString emptyTrashButtonTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Empty Trash..."), QStringLiteral("清空回收站..."), QStringLiteral("清空資源回收筒..."),
                  QStringLiteral("ゴミ箱を空にする...")}
        .pick(language);
}

QString deepRescanTitle(AppLanguage language) {
    return WindowTexts{language}.rescanHeroTitle();
}

bool showsFullDiskAccessRow(bool isSandboxed, bool hasFullDiskAccess) { return !isSandboxed && !hasFullDiskAccess; }

bool showsAccessStatusRow(bool isSandboxed, bool homeGranted) { return isSandboxed && homeGranted; }

QString fullDiskAccessTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Enable Full Disk Access"), QStringLiteral("开启完全磁盘访问"),
                  QStringLiteral("開啟完全磁碟存取"), QStringLiteral("フルディスクアクセス許可")}
        .pick(language);
}

QString fullDiskAccessSubtitle(AppLanguage language) {
    return Texts4{QStringLiteral("Unlocks Safari, Mail & Trash scan"), QStringLiteral("解锁 Safari / 邮件 / 深层容器扫描"),
                  QStringLiteral("解鎖 Safari / 郵件 / 深層容器掃描"), QStringLiteral("Safari・メール深層スキャン解放")}
        .pick(language);
}
