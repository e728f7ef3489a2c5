#include "clean/batches/PurgeBatches.h"

#include <algorithm>

#include "clean/selection/SelectionRules.h"
#include "platform/Paths.h"
#include "rules/shared/PackageStoreCards.h"

namespace PurgeBatches {

namespace {

QString bloatName(const ProjectBloatItem& item) { return item.projectName + QLatin1Char('/') + item.artifactType; }

// Keeps the first of equal places and the outermost of nested ones, in candidate order. With `owners`
// (the entry each candidate comes from, whose figures count disjoint bytes, as an application's do), an
// item also carries the figures of the candidates of its own entry that it holds, since removing it takes
// them with it.
Batch withoutOverlaps(const QList<PurgeItem>& candidates, const QList<qsizetype>* owners = nullptr) {
    QList<QString> standardized;
    standardized.reserve(candidates.size());
    for (const PurgeItem& item : candidates) standardized.append(Paths::standardizedPath(item.url.path()));

    // The first candidate at each place. Every ancestor is looked up, so the outermost place covers.
    QHash<QString, qsizetype> firstAt;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (!firstAt.contains(standardized[i])) firstAt.insert(standardized[i], i);
    }

    Batch batch;
    QHash<qsizetype, qsizetype> itemAt;              // candidate -> its item in the batch
    QList<std::pair<qsizetype, qsizetype>> covered;  // (candidate, the candidate whose item covers it)
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        qsizetype cover = firstAt.value(standardized[i]);
        // A standardized path's parent is the text before its last "/": cut in place, one copy a candidate.
        QString folder = standardized[i];
        while (Paths::toParentOfStandardized(folder)) {
            if (const auto it = firstAt.constFind(folder); it != firstAt.cend()) cover = *it;
        }
        if (cover == i) {
            batch.items.append(candidates[i]);
            itemAt.insert(i, batch.items.size() - 1);
        } else {
            batch.coveredBy.insert(candidates[i].url.path(), candidates[cover].url.path());
            if (owners && (*owners)[cover] == (*owners)[i] && standardized[cover] != standardized[i]) {
                covered.append({i, cover});
            }
        }
    }
    // A cover comes before or after what it covers; its item exists once the loop is through.
    for (const auto& [inner, outer] : covered) {
        if (const auto it = itemAt.constFind(outer); it != itemAt.cend()) {
            batch.items[*it].sizeBytes += std::max<qint64>(candidates[inner].sizeBytes, 0);
        }
    }
    return batch;
}

void appendSafeCaches(QList<PurgeItem>& out, const QList<SafeCacheRuleCard>& cards) {
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) {
            if (!item.isSelected || item.isReadOnlyGuidance) continue;
            PurgeItem place{item.url, item.sizeBytes, item.name, item.seen, true};
            place.looksForProfileDataOnly =
                PackageStoreCards::namesLookedForIn(card.id) == NeverOfferedInside::Names::profileDataOnly;
            out.append(std::move(place));
        }
    }
}

void appendBloats(QList<PurgeItem>& out, const QList<ProjectBloatItem>& bloats) {
    for (const ProjectBloatItem& item : bloats) {
        if (item.isSelected) out.append({item.url, item.sizeBytes, bloatName(item), item.seen});
    }
}

void appendDuplicates(QList<PurgeItem>& out, const QList<DuplicateFileGroup>& groups, const IsIntact& isIntact) {
    for (const DuplicateFileGroup& group : groups) {
        // A group whose kept original is gone or changed gives up nothing: the copies may be all that is left.
        if (!isIntact || !isIntact(group)) continue;
        for (const DuplicateFileMember& member : group.members) {
            if (member.isLockedOriginal || !member.isSelectedForDelete) continue;
            out.append({member.url, member.sizeBytes, member.name, member.seen});
        }
    }
}

void appendLargeFiles(QList<PurgeItem>& out, const QList<LargeFileItem>& files) {
    for (const LargeFileItem& file : files) {
        if (file.isSelected) out.append({file.url, file.sizeBytes, file.name, file.seen});
    }
}

// Any candidate at a kept original's path goes, whichever list it came from.
void removeLocked(QList<PurgeItem>& candidates, const QSet<QString>& locked) {
    candidates.removeIf([&locked](const PurgeItem& item) { return SelectionRules::isLocked(item.url, locked); });
}

}  // namespace

Batch buildSafeCacheBatch(const QList<SafeCacheRuleCard>& cards) {
    QList<PurgeItem> candidates;
    appendSafeCaches(candidates, cards);
    return withoutOverlaps(candidates);
}

Batch buildBloatBatch(const QList<ProjectBloatItem>& bloats) {
    QList<PurgeItem> candidates;
    appendBloats(candidates, bloats);
    return withoutOverlaps(candidates);
}

Batch buildDuplicateBatch(const QList<DuplicateFileGroup>& groups, const IsIntact& isIntact,
                          const QSet<QString>& locked) {
    QList<PurgeItem> candidates;
    appendDuplicates(candidates, groups, isIntact);
    removeLocked(candidates, locked);
    return withoutOverlaps(candidates);
}

Batch buildLargeFileBatch(const QList<LargeFileItem>& files, const QSet<QString>& locked) {
    QList<PurgeItem> candidates;
    appendLargeFiles(candidates, files);
    removeLocked(candidates, locked);
    return withoutOverlaps(candidates);
}

QString appPartName(const InstalledAppItem& app, const QUrl& url) {
    return app.name + QStringLiteral(" — ") + Paths::lastPathComponent(url.path());
}

Batch buildAppBatch(const QList<InstalledAppItem>& apps, bool cleanOrphansOnly) {
    QList<PurgeItem> candidates;
    QList<qsizetype> owners;
    qsizetype owner = 0;
    QList<QUrl> places;  // of the application at hand
    const auto append = [&](PurgeItem item) {
        candidates.append(std::move(item));
        owners.append(owner);
    };
    // An application's caches were offered once looked through; its data folders go with its removal.
    const auto appendPlaces = [&](const InstalledAppItem& app, const QList<QUrl>& urls, qint64 listBytes,
                                  bool looksInsideFirst) {
        const QList<qint64> bytes = app.placeBytes(urls, listBytes);
        for (qsizetype i = 0; i < urls.size(); ++i) {
            append({urls[i], bytes[i], appPartName(app, urls[i]), app.seenAt(urls[i]), looksInsideFirst, app.id,
                    app.name, places});
        }
    };
    for (const InstalledAppItem& app : apps) {
        ++owner;
        // A running application is left whole (InstalledAppItem::runningApp).
        if (!app.isSelected || !app.runningApp.isEmpty()) continue;
        places.clear();
        if (!app.isOnlyLeftovers()) places << app.appURL;
        places << app.orphanURLs << app.leftoverURLs;
        // What this user may not remove stays whole: a tick left over from the leftovers-only mode
        // never reaches the system's installs.
        if (!cleanOrphansOnly && !app.offersRemoval()) continue;
        if (!cleanOrphansOnly && !app.isUninstalledOrphan && !app.isRemovedByCommand()) {
            append({app.appURL, app.appSizeBytes, app.name, app.seenAt(app.appURL), false, app.id, app.name, places});
        }
        appendPlaces(app, app.orphanURLs, app.orphanSizeBytes, true);
        if (cleanOrphansOnly) continue;
        appendPlaces(app, app.leftoverURLs, app.leftoverSizeBytes, false);
    }
    return withoutOverlaps(candidates, &owners);
}

RemovalCommand removalCommandFor(const InstalledAppItem& app) {
    // The id always after "--", so that Flatpak never reads it as an option.
    return {app.id, QStringLiteral("/usr/bin/flatpak"),
            {QStringLiteral("uninstall"), QStringLiteral("--user"), QStringLiteral("--noninteractive"),
             QStringLiteral("--"), app.packageName}};
}

QString commandText(const RemovalCommand& command) {
    return command.program.section(QLatin1Char('/'), -1) + QLatin1Char(' ') + command.arguments.join(QLatin1Char(' '));
}

QList<RemovalCommand> buildAppRemovalCommands(const QList<InstalledAppItem>& apps) {
    QList<RemovalCommand> commands;
    for (const InstalledAppItem& app : apps) {
        if (!app.isSelected || !app.isRemovedByCommand() || !app.runningApp.isEmpty()) continue;
        commands.append(removalCommandFor(app));
    }
    return commands;
}

Batch buildMasterBatch(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                       const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& files,
                       const IsIntact& isIntact, const QSet<QString>& locked) {
    QList<PurgeItem> candidates;
    appendSafeCaches(candidates, cards);
    appendBloats(candidates, bloats);
    appendDuplicates(candidates, groups, isIntact);
    appendLargeFiles(candidates, files);
    // A selected cache folder could hold a kept original's path itself; the locked test covers every list.
    removeLocked(candidates, locked);
    return withoutOverlaps(candidates);
}

QSet<QString> withCoveredPaths(const QSet<QString>& cleaned, const QHash<QString, QString>& coveredBy) {
    QSet<QString> result = cleaned;
    for (auto it = coveredBy.cbegin(); it != coveredBy.cend(); ++it) {
        if (cleaned.contains(it.value())) result.insert(it.key());
    }
    return result;
}

}  // namespace PurgeBatches
