#include "workspaces/explorer/ExplorerViewLogic.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "core/text/DiskFormat.h"
#include "language/Texts4.h"
#include "platform/Paths.h"
#include "platform/dirs/XdgHomes.h"
#include "explorer/engine/StartupEntries.h"
#include "workspaces/explorer/ExplorerTexts.h"

namespace ExplorerViewLogic {

namespace {

// A figure of bytes, said as "at least" that many when it falls short of the whole.
QString bytesText(qint64 bytes, bool lowerBound, AppLanguage language) {
    const QString figure = DiskFormat::bytes(bytes);
    return lowerBound ? ExplorerTexts::atLeast(figure, language) : figure;
}

}  // namespace

Chip projectChip(const QString& home, const std::function<bool(const QString& path)>& exists) {
    static const QList<QPair<QString, QString>> candidates = {
        {QStringLiteral("~/Developer"), QStringLiteral("Developer")},
        {QStringLiteral("~/Projects"), QStringLiteral("Projects")},
        {QStringLiteral("~/projects"), QStringLiteral("projects")},
        {QStringLiteral("~/Desktop"), QStringLiteral("Desktop")},
    };
    for (const auto& [label, name] : candidates) {
        const QString path = Paths::appending(home, name);
        if (exists && exists(path)) return {label, path};
    }
    return {QStringLiteral("~/Desktop"), Paths::appending(home, QStringLiteral("Desktop"))};
}

QList<Chip> chips(const QString& home, const std::function<bool(const QString& path)>& exists) {
    return chips(home, projectChip(home, exists));
}

QList<Chip> chips(const QString& home, const Chip& projectChip) {
    return {{QStringLiteral("~ Home"), home},
            {QStringLiteral("~/Library"), Paths::appending(home, QStringLiteral("Library"))},
            {QStringLiteral("~/Downloads"), Paths::appending(home, QStringLiteral("Downloads"))},
            projectChip};
}

QList<bool> chipsShown(const QList<Chip>& chips, const std::function<bool(const QString& path)>& isFolder) {
    QList<bool> shown;
    for (qsizetype i = 0; i < chips.size(); ++i) shown << (i == 0 || (isFolder && isFolder(chips[i].path)));
    return shown;
}

bool isChipActive(const QString& currentPath, const QString& chipPath) {
    return Paths::standardizedPath(currentPath) == Paths::standardizedPath(chipPath);
}

bool showUpButton(const QString& currentPath, const QString& homePath) {
    return currentPath != QLatin1String("/") && currentPath != homePath;
}

QString upTarget(const QString& currentPath) { return Paths::parentPath(currentPath); }

int wholeRowScrollValue(int value, int stride, int viewHeight, int currentRow, int maximum) {
    if (stride <= 0 || value <= 0) return std::max(value, 0);
    const int above = value / stride * stride;
    const bool currentStaysInView = currentRow < 0 || (currentRow + 1) * stride <= above + viewHeight;
    return std::min(currentStaysInView ? above : above + stride, std::max(maximum, 0));
}

int landingRow(const QList<ExplorerNode>& nodes, const QString& root, const QString& previousRoot,
               const QString& previousEntry, int previousRow) {
    if (nodes.isEmpty()) return -1;
    for (const QString& place : {previousEntry, previousRoot}) {
        if (place.isEmpty()) continue;
        for (qsizetype row = 0; row < nodes.size(); ++row) {
            if (Paths::isSameOrInside(place, nodes[row].url.toLocalFile())) return int(row);
        }
    }
    if (!previousRoot.isEmpty() && Paths::standardizedPath(root) == Paths::standardizedPath(previousRoot)) {
        return std::clamp(previousRow, 0, int(nodes.size()) - 1);
    }
    return 0;
}

QString totalsText(const QString& currentPath, qint64 totalBytes, bool lowerBound, AppLanguage language) {
    return Paths::lastPathComponent(currentPath) + QStringLiteral(" · ") + bytesText(totalBytes, lowerBound, language);
}

QString sizeText(const ExplorerNode& node, AppLanguage language) {
    return bytesText(node.sizeBytes, node.sizeIsLowerBound, language);
}

QString sharePercentText(double fraction) {
    const double share = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    return QString::number(std::lround(share * 100.0)) + QLatin1Char('%');
}

bool shareBarIsAmber(double fraction) { return fraction > 0.35; }

qreal barWidth(double fraction, qreal trackWidth) {
    const double share = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    return std::max(qreal(share) * trackWidth, qreal(6));
}

bool isProtectedName(const QString& name) {
    static const QStringList names = {
        QStringLiteral("Library"), QStringLiteral("Documents"),    QStringLiteral("Desktop"),
        QStringLiteral("Pictures"), QStringLiteral("Movies"),      QStringLiteral("Music"),
        QStringLiteral("Applications"), QStringLiteral(".ssh"),    QStringLiteral(".gnupg"),
        // This desktop's user folders under their English names, and the folders that hold every
        // application's settings, data and caches: one click must never send a whole ~/.config away.
        QStringLiteral("Downloads"), QStringLiteral("Videos"),     QStringLiteral(".config"),
        QStringLiteral(".local"),    QStringLiteral(".cache"),     QStringLiteral(".var"),
        QStringLiteral("snap"),
    };
    return names.contains(name);
}

bool isProtectedPath(const QString& path, const QString& homePath, const QString& trashRoot) {
    const QString standardized = Paths::standardizedPath(path);
    if (standardized.isEmpty() || standardized == QLatin1String("/")) return true;
    if (!homePath.isEmpty() && Paths::isSameOrInside(homePath, standardized)) return true;
    // A folder above the Trash (~/.local/share here) would carry the Trash away with it; the purge refuses
    // it, so no button offers it.
    return !trashRoot.isEmpty() &&
           (Paths::isSameOrInside(standardized, trashRoot) || Paths::isSameOrInside(trashRoot, standardized));
}

bool offersTrash(const ExplorerNode& node, const QString& homePath, const QString& trashRoot,
                 const QStringList& userFolders) {
    if (isProtectedName(node.name) || isProtectedPath(node.url.toLocalFile(), homePath, trashRoot)) return false;
    const QString path = Paths::standardizedPath(node.url.toLocalFile());
    for (const QString& folder : userFolders) {
        if (!folder.isEmpty() && Paths::standardizedPath(folder) == path) return false;
    }
    return true;
}

QStringList userFolderPaths(const QString& homePath) {
    return userFolderPaths(XdgHomes::ofRealHome().forHome(homePath));
}

QStringList userFolderPaths(const XdgHomes& homes) {
    // The four XDG folders as well, wherever they were moved: one click must not send every
    // application's settings or caches away under a name the protected names do not know.
    return homes.userFolders + QStringList{homes.cacheHome, homes.configHome, homes.dataHome, homes.stateHome};
}

QStringList startupFolderTexts(const QString& home, const QString& configHome) {
    QStringList texts;
    for (const QString& folder : StartupEntries::folders(configHome)) texts << Paths::abbreviatingHome(folder, home);
    return texts;
}

QStringList startupHeadingFolders(const QStringList& configFolders, const QList<LaunchAgentEntry>& agents) {
    const bool launchAgents = std::any_of(agents.cbegin(), agents.cend(), [](const LaunchAgentEntry& entry) {
        return entry.kind == StartupKind::launchAgent;
    });
    return launchAgents ? configFolders + QStringList{QStringLiteral("~/Library/LaunchAgents")} : configFolders;
}

ExplorerPlaces readExplorerPlaces(const QString& home) {
    const auto exists = [](const QString& path) { return QFileInfo::exists(path); };
    const auto isFolder = [](const QString& path) { return QFileInfo(path).isDir(); };
    const Chip project = projectChip(home, exists);
    // Resolved once: for any home but the real one, resolving reads its user-dirs.dirs.
    const XdgHomes homes = XdgHomes::ofRealHome().forHome(home);
    return {home, userFolderPaths(homes), project, startupFolderTexts(home, homes.configHome),
            chipsShown(chips(home, project), isFolder)};
}

QString startupSymbol(const LaunchAgentEntry& entry) {
    if (!entry.runningKnown) return QStringLiteral("questionmark.circle");
    return agentSymbol(entry.isRunning);
}

QString startupDetail(const LaunchAgentEntry& entry, AppLanguage language) {
    QString detail = entry.programSummary;
    if (!entry.isEnabled) {
        detail += QStringLiteral(" · ") + Texts4{QStringLiteral("switched off"), QStringLiteral("已停用"),
                                                 QStringLiteral("已停用"), QStringLiteral("無効")}
                                              .pick(language);
    }
    if (!entry.runningKnown) {
        detail += QStringLiteral(" · ") + Texts4{QStringLiteral("running state unknown"), QStringLiteral("运行状态未知"),
                                                 QStringLiteral("執行狀態未知"), QStringLiteral("実行状態は不明")}
                                              .pick(language);
    }
    return detail;
}

std::optional<LaunchAgentEntry> userUnitAt(const QList<LaunchAgentEntry>& entries, const QUrl& url) {
    for (const LaunchAgentEntry& entry : entries) {
        if (entry.url == url && entry.kind == StartupKind::userUnit) return entry;
    }
    return std::nullopt;
}

QString agentSymbol(bool isRunning) {
    return isRunning ? QStringLiteral("bolt.circle.fill") : QStringLiteral("gearshape.2.fill");
}

}  // namespace ExplorerViewLogic
