#include "rules/bloat/DeveloperBloatScan.h"

#include <QFile>
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/ignore/IgnoredPlaces.h"
#include "core/measure/DirectoryMeasure.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "platform/files/FileIdentity.h"
#include "rules/bloat/ArtifactWalk.h"
#include "rules/bloat/BloatRules.h"
#include "rules/bloat/BloatVerdict.h"
#include "rules/bloat/ProjectActivity.h"

namespace ScanRulesEngine {

namespace {

class BloatCollector {
public:
    BloatCollector(const QSet<QString>& ignoredSet, QString displayHome, Date now)
        : ignored_(ignoredSet), displayHome_(std::move(displayHome)), now_(now) {}

    void consider(const ArtifactWalk::FoundArtifact& found) {
        const QUrl url = QUrl::fromLocalFile(found.path);
        // Removing a build folder takes everything in it, so one that holds an ignored place is not offered.
        if (ignored_.touches(found.path)) return;
        // The same entry met again, also under another name (a root that links to another root, or one
        // folder reached as both "Projects" and "projects"), is measured and offered once.
        if (!seenEntries_.insert(found.identity).second) return;
        const QString id = Paths::standardizedPath(found.path);

        // Removing a linked artefact removes only the link, so only the link itself is measured.
        const qint64 size = found.isSymbolicLink ? found.ownAllocatedBytes
                                                 : DirectoryMeasure::directorySize(url, BloatRules::measuringDepth);
        if (size < BloatRules::keepThresholdBytes) return;

        const QString name = Paths::lastPathComponent(id);
        const QString projectPath = Paths::parentPath(id);
        const ExtendedRulesEngine::ProjectActivity activity =
            ExtendedRulesEngine::evaluateProjectActivity(QUrl::fromLocalFile(projectPath), name, now_);
        const DeveloperBloatText::BloatVerdict verdict = DeveloperBloatText::verdictFor(name, activity);
        items_.emplace_back(id, Paths::lastPathComponent(projectPath), name, url,
                            Paths::abbreviatingHome(id, displayHome_), size, activity.days, activity.cmd,
                            verdict.badge, verdict.reason, activity.autoSelect);
        // The model's stand-in command is for values built without one; a folder nothing can rebuild
        // offers none.
        if (activity.cmd.isEmpty()) items_.back().rebuildCommand.clear();
    }

    std::vector<ProjectBloatItem> takeSorted() {
        std::stable_sort(items_.begin(), items_.end(),
                         [](const ProjectBloatItem& a, const ProjectBloatItem& b) { return a.sizeBytes > b.sizeBytes; });
        return std::move(items_);
    }

private:
    const IgnoredPlaces ignored_;
    QString displayHome_;
    Date now_;
    std::unordered_set<FileIdentity> seenEntries_;
    std::vector<ProjectBloatItem> items_;
};

}  // namespace

std::vector<ProjectBloatItem> scanDeveloperBloats(const QUrl& home, const std::optional<QString>& realHomePath,
                                                  const QSet<QString>& ignoredSet, Date now) {
    const QString homePath = Paths::standardizedPath(home.toLocalFile());
    BloatCollector collector(ignoredSet, realHomePath ? Paths::standardizedPath(*realHomePath) : homePath, now);
    const ArtifactWalk::IgnoredFolders ignoredFolders(ignoredSet);
    const auto consider = [&collector](const ArtifactWalk::FoundArtifact& found) { collector.consider(found); };

    for (const char* rootName : BloatRules::searchRoots) {
        if (homePath.isEmpty()) break;
        if (isTaskCancelled()) break;
        const QString root = Paths::appending(homePath, QString::fromLatin1(rootName));
        if (!ArtifactWalk::walk(root, ignoredFolders, consider)) break;
    }
    return collector.takeSorted();
}

std::vector<ProjectBloatItem> scanDeveloperBloats(const QUrl& home, const std::optional<QString>& realHomePath,
                                                  const QSet<QString>& ignoredSet) {
    return scanDeveloperBloats(home, realHomePath, ignoredSet, Date::now());
}

}  // namespace ScanRulesEngine
