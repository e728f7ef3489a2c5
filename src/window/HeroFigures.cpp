#include "window/HeroFigures.h"

#include <algorithm>
#include <cmath>

#include "core/text/DiskFormat.h"
#include "language/Texts4.h"

HeroFigures heroFigures(const DiskOverview& overview, qint64 workspaceSelection, qint64 masterTotal,
                        const QString& otherZones) {
    HeroFigures figures;
    const qint64 total = overview.totalBytes;
    if (total >= 1) {
        const double used = double(std::max<qint64>(total - overview.availableBytes, 0)) / double(total);
        figures.usedRatio = std::isnan(used) ? 0.0 : std::clamp(used, 0.0, 1.0);
        figures.freeBadge = DiskFormat::shortGB(overview.availableBytes) + QStringLiteral(" → ") +
                            DiskFormat::shortGB(overview.availableBytes + workspaceSelection);
    }
    figures.reclaimableRatio =
        double(std::max(masterTotal, workspaceSelection)) / double(std::max<qint64>(total, 1));
    figures.centreText = DiskFormat::shortGB(workspaceSelection >= 1 ? workspaceSelection : masterTotal);
    figures.selectedText = DiskFormat::bytes(workspaceSelection);
    if (workspaceSelection == 0 && masterTotal >= 1) {
        figures.otherZonesNote =
            QStringLiteral("(") + otherZones + QStringLiteral(" +") + DiskFormat::shortGB(masterTotal) + QStringLiteral(")");
    }
    figures.showPrimary = workspaceSelection >= 1;
    figures.showSmart = masterTotal >= 1 && masterTotal != workspaceSelection;
    return figures;
}

HeroWords HeroWords::of(AppLanguage language) {
    return {
        Texts4{QStringLiteral("Other zones"), QStringLiteral("其他战区待释放"), QStringLiteral("其他戰區待釋放"),
               QStringLiteral("他領域")}
            .pick(language),
        Texts4{QStringLiteral("SCANNING"), QStringLiteral("扫描中"), QStringLiteral("掃描中"), QStringLiteral("スキャン中")}
            .pick(language),
        Texts4{QStringLiteral("Reclaimable"), QStringLiteral("可安全释放"), QStringLiteral("可安全釋放"),
               QStringLiteral("解放可能")}
            .pick(language),
        Texts4{QStringLiteral("Smart Clean All"), QStringLiteral("全盘净空"), QStringLiteral("全盤淨空"),
               QStringLiteral("一括スマート解放")}
            .pick(language),
    };
}
