#include "scan/survey/HomeFileSurvey.h"

#include "core/ignore/IgnoreListManager.h"
#include "platform/Paths.h"
#include "scan/duplicates/DuplicateCollector.h"
#include "scan/survey/CloneHint.h"
#include "scan/survey/LargeFileFilter.h"
#include "scan/survey/LargeFileRules.h"
#include "scan/survey/Sunburst.h"
#include "scan/survey/SurveyRoots.h"
#include "scan/survey/SurveyWalk.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <string>
#include <unordered_set>

namespace HomeFileSurvey {
namespace {

// Where a large file lies, as a list shows it: what the personal folder is, then the folder inside it that
// holds the file. A file right in the personal folder shows the label alone: its folder's name would only
// say the label again ("Videos", not "Videos · Videos").
QString shownPlace(const SurveyRoots::Root& root, const QString& path) {
    const QString parent = Paths::parentPath(path);
    if (Paths::standardizedPath(parent) == Paths::standardizedPath(root.path)) return root.label;
    return root.label + QStringLiteral(" · ") + Paths::lastPathComponent(parent);
}

LargeFileItem makeLargeFile(const SurveyWalk::WalkedFile& file, const SurveyRoots::Root& root,
                            const QSet<QString>& installedAppNames, Date cutoff) {
    const QString path = QFile::decodeName(QByteArray(file.path.data(), static_cast<qsizetype>(file.path.size())));
    const QString name = Paths::lastPathComponent(path);
    const QString extension = Paths::pathExtension(name).toLower();
    const bool isInstaller = extension == QLatin1String("dmg") || extension == QLatin1String("pkg");
    const bool match = isInstaller && LargeFileRules::isInstalledAppMatch(path, installedAppNames, file.modified, cutoff);
    LargeFileRules::Verdict verdict = LargeFileRules::classifyLargeFile(extension, match);
    return LargeFileItem{path,
                         QUrl::fromLocalFile(path),
                         name,
                         shownPlace(root, path),
                         verdict.category,
                         rawValue(verdict.category),
                         std::move(verdict.badge),
                         std::move(verdict.reason),
                         file.allocatedSize,
                         file.modified,
                         false,  // asked of the listed files only, once the list is cut
                         verdict.selected,
                         SeenIdentity{SeenIdentity::Kind::file, static_cast<quint64>(file.identity.device),
                                      static_cast<quint64>(file.identity.inode), file.logicalSize}};
}

}  // namespace

SurveyResult scanSunburstLargeFilesAndDuplicates(const QUrl& home, const QString& realHomePath,
                                                 const QList<SafeCacheRuleCard>& cards,
                                                 const QList<ProjectBloatItem>& bloats,
                                                 const QSet<QString>& installedAppNames,
                                                 const QSet<QString>& ignoredSet, DupKeepPolicy keepPolicy,
                                                 unsigned hashThreads, const std::optional<XdgHomes>& desktopFolders) {
    const Date cutoff{Date::now().secondsSince2001 - LargeFileRules::kInstallerAgeSeconds};

    SurveyWalk::Options options;
    // Smaller files are neither large files nor duplicate candidates.
    options.smallestFile = std::min(LargeFileRules::kLargeFileBytes, DuplicateCollector::kMinimumCandidateSize);
    if (!ignoredSet.isEmpty()) {
        options.isIgnored = [&ignoredSet](const QString& path) {
            return IgnoreListManager::isIgnored(QUrl::fromLocalFile(path), ignoredSet);
        };
    }

    DuplicateCollector collector;
    QList<LargeFileItem> rawLargeFiles;
    // A large file met again under the same identity (a hard link, or a folder walked twice when the
    // home folder itself is a root) is listed once.
    std::unordered_set<FileIdentity> largeIdentities;
    // The native path of each large file, by id, for asking the file system about shared storage.
    QHash<QString, std::string> largeNativePaths;
    qint64 unreadableFolders = 0;
    const XdgHomes folders = desktopFolders ? *desktopFolders : XdgHomes::unmovedFor(home.toLocalFile());
    for (const SurveyRoots::Root& root : SurveyRoots::surveyRoots(folders)) {
        const bool finished = SurveyWalk::walkRoot(
            QFile::encodeName(root.path).toStdString(), options, [&](const SurveyWalk::WalkedFile& file) {
                const std::string extension = DuplicateCollector::lowerExtension(file.name);
                // A file whose name does not survive the trip to text is never offered: acting on its
                // text later would reach another file, or none. Asked only of files that could be offered.
                const bool mayBeOffered = file.allocatedSize >= LargeFileRules::kLargeFileBytes ||
                                          DuplicateCollector::isCandidate(file.path, file.logicalSize, extension);
                if (mayBeOffered && !Paths::pathSurvivesAsText(file.path)) return;
                if (collector.offer(file.path, file.logicalSize, extension, file.identity)) return;
                if (file.allocatedSize < LargeFileRules::kLargeFileBytes) return;
                if (!largeIdentities.insert(file.identity).second) return;
                rawLargeFiles.append(makeLargeFile(file, root, installedAppNames, cutoff));
                largeNativePaths.insert(rawLargeFiles.constLast().id, std::string(file.path));
            },
            &unreadableFolders);
        if (!finished) break;
    }

    SurveyResult result;
    result.unreadableFolders = unreadableFolders;
    result.duplicateGroups = collector.buildGroups(realHomePath, keepPolicy, hashThreads);
    result.largeFiles = LargeFileFilter::filterLargeFiles(std::move(rawLargeFiles), result.duplicateGroups, cards, bloats);
    for (LargeFileItem& item : result.largeFiles) {
        item.isCloneCandidate = CloneHint::mayShareStorage(largeNativePaths.value(item.id).c_str());
    }
    result.slices = Sunburst::buildSunburst(cards, bloats, result.duplicateGroups, result.largeFiles);
    return result;
}

}  // namespace HomeFileSurvey
