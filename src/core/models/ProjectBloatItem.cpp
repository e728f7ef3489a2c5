#include "core/models/ProjectBloatItem.h"

#include "platform/text/Decimal.h"

#include <QHashFunctions>
#include <algorithm>
#include <utility>

namespace {

// A fresh folder is shown as at least one day old; from two weeks on it counts as idle.
QString defaultBadge(qint64 days) {
    if (days < 14) {
        return QStringLiteral("Active (") + Decimal::text(std::max<qint64>(days, 1)) +
               QStringLiteral("d) \u00B7 Auto-Protected");
    }
    return QStringLiteral("Idle ") + Decimal::text(days) + QStringLiteral("d \u00B7 Safe to Reclaim");
}

QString defaultReason(const QString& command) {
    return QStringLiteral("Git source & configs stay 100% intact. Run `") + command +
           QStringLiteral("` anytime to restore dependencies.");
}

}  // namespace

ProjectBloatItem::ProjectBloatItem(QString id, QString projectName, QString artifactType, QUrl url,
                                   QString displayPath, qint64 sizeBytes, qint64 daysSinceModified,
                                   QString rebuildCommand, QString verificationBadge, QString verificationReason,
                                   bool isSelected)
    : id(std::move(id)),
      projectName(std::move(projectName)),
      artifactType(std::move(artifactType)),
      url(std::move(url)),
      displayPath(std::move(displayPath)),
      sizeBytes(sizeBytes),
      daysSinceModified(daysSinceModified),
      rebuildCommand(rebuildCommand.isEmpty() ? QStringLiteral("npm install") : std::move(rebuildCommand)),
      verificationBadge(verificationBadge.isEmpty() ? defaultBadge(daysSinceModified)
                                                    : std::move(verificationBadge)),
      verificationReason(verificationReason.isEmpty() ? defaultReason(this->rebuildCommand)
                                                      : std::move(verificationReason)),
      isSelected(isSelected) {}

size_t qHash(const ProjectBloatItem& i, size_t seed) {
    return qHashMulti(seed, i.id, i.projectName, i.artifactType, i.url, i.displayPath, i.sizeBytes,
                      i.daysSinceModified, i.rebuildCommand, i.verificationBadge, i.verificationReason,
                      i.isSelected);
}

BloatHold heldBack(const ProjectBloatItem& folder) {
    if (folder.artifactType == u"dist") return BloatHold::releaseOutput;
    if (folder.rebuildCommand.isEmpty()) return BloatHold::noManifest;
    // A test cache is ticked however recent: running the tests writes it again.
    if (folder.artifactType != u".pytest_cache" && folder.daysSinceModified < kBloatIdleDays) {
        return BloatHold::recentActivity;
    }
    return BloatHold::none;
}
