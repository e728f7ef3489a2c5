#include "workspaces/shared/WorkspaceTexts.h"

#include <algorithm>
#include <cmath>

#include "core/text/DiskFormat.h"
#include "language/WindowTexts.h"
#include "language/Texts4.h"

namespace WorkspaceTexts {

QString selectAll(AppLanguage language, bool allChecked) {
    if (allChecked) {
        return Texts4{QStringLiteral("Deselect All"), QStringLiteral("取消全选"), QStringLiteral("取消全選"),
                      QStringLiteral("全選択解除")}
            .pick(language);
    }
    return Texts4{QStringLiteral("Select All"), QStringLiteral("全选本页"), QStringLiteral("全選本頁"),
                  QStringLiteral("すべて選択")}
        .pick(language);
}

QString selectAllSymbol(bool allChecked) {
    return allChecked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

QString selectedDescription(AppLanguage language) {
    return Texts4{QStringLiteral("selected"), QStringLiteral("已选中"), QStringLiteral("已選取"), QStringLiteral("選択済み")}
        .pick(language);
}

QString quickLook(AppLanguage language) {
    return Texts4{QStringLiteral("Preview (Space)"), QStringLiteral("预览 (Space)"),
                  QStringLiteral("預覽 (Space)"), QStringLiteral("プレビュー (Space)")}
        .pick(language);
}

QString revealInFinder(AppLanguage language) {
    return Texts4{QStringLiteral("Reveal in Finder"), QStringLiteral("在 Finder 中显示"),
                  QStringLiteral("在 Finder 中顯示"), QStringLiteral("Finderで表示")}
        .pick(language);
}

QString finderButton(AppLanguage language) {
    const QString finder = QStringLiteral("Finder");
    return Texts4{finder, finder, finder, finder}.pick(language);
}

QString alwaysIgnorePath(AppLanguage language) {
    return Texts4{QStringLiteral("Always Ignore Path"), QStringLiteral("永久加入白名单免扫"),
                  QStringLiteral("永久加入白名單免掃"), QStringLiteral("除外リストに追加")}
        .pick(language);
}

QString alwaysIgnoreGroup(AppLanguage language) {
    return Texts4{QStringLiteral("Always Ignore All in Group"), QStringLiteral("整组加入白名单免扫"),
                  QStringLiteral("整組加入白名單免掃"), QStringLiteral("グループ全体を除外リストに追加")}
        .pick(language);
}

QString deepRescan(AppLanguage language) {
    return WindowTexts{language}.rescanHeroTitle();
}

QString dismiss(AppLanguage language) {
    return Texts4{QStringLiteral("Dismiss"), QStringLiteral("收起"), QStringLiteral("收起"), QStringLiteral("閉じる")}
        .pick(language);
}

QString progressTitleText(AppLanguage language, double progress) {
    const QString title = Texts4{QStringLiteral("Scanning Disk..."), QStringLiteral("全盘深度扫描中..."),
                                 QStringLiteral("全盤深度掃描中..."), QStringLiteral("スキャン中...")}
                              .pick(language);
    const double held = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    const int percent = static_cast<int>(held * 100.0);
    return title + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
}

QString purgeStatusLine(AppLanguage language, int processed, int total, qint64 freedBytes) {
    const QString word = Texts4{QStringLiteral("Purging Fast"), QStringLiteral("正在高速清理"),
                                QStringLiteral("正在高速清理"), QStringLiteral("高速クリーン中")}
                             .pick(language);
    return word + QStringLiteral(" (") + QString::number(processed) + QLatin1Char('/') +
           QString::number(std::max(total, 1)) + QStringLiteral(") · +") + DiskFormat::bytes(freedBytes);
}

QString restoreStatusLine(AppLanguage language, int processed, int total, qint64 restoredBytes) {
    const QString word = Texts4{QStringLiteral("Restoring"), QStringLiteral("正在还原"), QStringLiteral("正在還原"),
                                QStringLiteral("復元中")}
                             .pick(language);
    return word + QStringLiteral(" (") + QString::number(processed) + QLatin1Char('/') +
           QString::number(std::max(total, 1)) + QStringLiteral(") · ") + DiskFormat::bytes(restoredBytes);
}

QString undoRestoreText(AppLanguage language, int records) {
    const QString word = Texts4{QStringLiteral("Undo Restore"), QStringLiteral("撤回还原"), QStringLiteral("撤回還原"),
                                QStringLiteral("元に戻す")}
                             .pick(language);
    return QStringLiteral("↺ ") + word + QStringLiteral(" (") + QString::number(records) + QLatin1Char(')');
}

}  // namespace WorkspaceTexts
