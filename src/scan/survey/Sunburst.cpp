/*
 * Turns a scan's findings into chart slices in two steps. entries reduces cards, build folders,
 * duplicates and large files to one list of candidates with byte counts; slices then measures each
 * against the sum of that list and folds the small ones together. Folded bytes move to the closing
 * slice instead of being dropped, so the chart still accounts for the whole total.
 */
#include "scan/survey/Sunburst.h"

#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"

namespace Sunburst {
namespace {
// The comparison is strict: an entry at exactly this share keeps its own slice.
constexpr double kFoldBelow = 0.03;
constexpr qsizetype kFoldFromEntryCount = 3;
}  // namespace

QList<Entry> entries(const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats,
                     const QList<DuplicateFileGroup>& groups, const QList<LargeFileItem>& largeFiles) {
    QList<Entry> list;
    for (const SafeCacheRuleCard& card : cards) {
        std::optional<QUrl> url;
        if (!card.subItems.isEmpty()) url = card.subItems.front().url;
        // Cards are added even at zero bytes. slices skips those later, but they still count
        // towards the number of entries that permits folding.
        list.append({card.id, card.title, card.displayCardBytes(), card.accentHex, url});
    }

    qint64 bloatBytes = 0;
    for (const ProjectBloatItem& bloat : bloats) bloatBytes += bloat.sizeBytes;
    // A positive sum also proves the list is not empty, which the front() below relies on. The
    // duplicate and large-file blocks depend on the same reasoning.
    if (bloatBytes >= 1) {
        list.append({QStringLiteral("sunburst-bloat"),
                     DefaultLocale::bi(QStringLiteral("Idle Project Artifacts"), QStringLiteral("闲置工程依赖"), std::nullopt,
                                       QStringLiteral("未使用のプロジェクト成果物")),
                     bloatBytes, QStringLiteral("#8B5CF6"), bloats.front().url});
    }

    qint64 duplicateBytes = 0;
    for (const DuplicateFileGroup& group : groups) duplicateBytes += group.reclaimableBytes();
    if (duplicateBytes >= 1) {
        std::optional<QUrl> url;
        // A group's member list is checked separately, because the byte sum says nothing about it;
        // without members the entry has no link.
        if (!groups.front().members.isEmpty()) url = groups.front().members.front().url;
        list.append({QStringLiteral("sunburst-dups"),
                     DefaultLocale::bi(QStringLiteral("Exact Duplicates"), QStringLiteral("完全重复文件"), std::nullopt,
                                       QStringLiteral("完全一致の重複ファイル")),
                     duplicateBytes, QStringLiteral("#EC4899"), url});
    }

    qint64 largeBytes = 0;
    for (const LargeFileItem& file : largeFiles) largeBytes += file.sizeBytes;
    if (largeBytes > 0) {
        list.append({QStringLiteral("sunburst-large"),
                     DefaultLocale::bi(QStringLiteral("Large Files (>=25 MB)"), QStringLiteral("个人大文件 (>=25 MB)"),
                                       std::nullopt, QStringLiteral("大容量ファイル (>=25 MB)")),
                     largeBytes, QStringLiteral("#F59E0B"), largeFiles.front().url});
    }
    return list;
}

QList<SunburstSlice> slices(const QList<Entry>& entries) {
    qint64 total = 0;
    for (const Entry& entry : entries) total += entry.bytes;
    // Keeps the division defined when every entry is empty; a total of 1 gives the same
    // denominator either way.
    const double denominator = total < 2 ? 1.0 : static_cast<double>(total);

    QList<SunburstSlice> result;
    qint64 otherBytes = 0;
    for (const Entry& entry : entries) {
        if (entry.bytes < 1) continue;
        const double fraction = static_cast<double>(entry.bytes) / denominator;
        // With 970, 20 and 10 bytes the shares are 0.97, 0.02 and 0.01, so the last two fold into
        // one slice of 30 bytes. With only 970 and 20 there are two entries, and the small one
        // stays visible.
        if (fraction < kFoldBelow && entries.size() >= kFoldFromEntryCount) {
            otherBytes += entry.bytes;
            continue;
        }
        result.append({entry.id, entry.label, DiskFormat::bytes(entry.bytes), entry.bytes, fraction, entry.colorHex,
                       entry.url});
    }
    if (otherBytes > 0) {
        // The share comes from the summed bytes, and may itself be below 3%. There is no link
        // because the slice can stand for several places.
        result.append({QStringLiteral("sunburst-other"),
                       DefaultLocale::bi(QStringLiteral("Other (<3%)"), QStringLiteral("其他细项 (<3%)"), std::nullopt,
                                         QStringLiteral("その他 (<3%)")),
                       DiskFormat::bytes(otherBytes), otherBytes, static_cast<double>(otherBytes) / denominator,
                       QStringLiteral("#64748B"), std::nullopt});
    }
    return result;
}

}  // namespace Sunburst
