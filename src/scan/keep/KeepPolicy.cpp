#include "scan/keep/KeepPolicy.h"

#include "platform/Paths.h"

#include <sys/stat.h>

#include <QFile>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace KeepPolicy {
namespace {

constexpr double kDateTolerance = 2.0;

struct SortKey {
    qsizetype length = 0;
    bool inDownloads = false;
    double date = 0.0;
};

bool oldestFirst(const SortKey& a, const SortKey& b) {
    if (a.date == b.date) return a.length < b.length;
    return a.date < b.date;
}

bool goesBefore(DupKeepPolicy policy, const SortKey& a, const SortKey& b) {
    switch (policy) {
    case DupKeepPolicy::preferNonDownloads:
        if (a.inDownloads != b.inDownloads) return !a.inDownloads;
        return oldestFirst(a, b);
    case DupKeepPolicy::oldest:
        return oldestFirst(a, b);
    case DupKeepPolicy::newest:
        if (a.date == b.date) return a.length < b.length;
        return a.date > b.date;
    case DupKeepPolicy::shortestPath:
        if (a.length == b.length) return a.date < b.date;
        return a.length < b.length;
    }
    return false;
}

}  // namespace

qsizetype perceivedLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

void sortAndLockMembers(QList<DuplicateFileMember>& members, DupKeepPolicy policy, const QString& realHomePath) {
    if (members.isEmpty()) return;

    std::vector<SortKey> keys;
    keys.reserve(static_cast<std::size_t>(members.size()));
    for (const DuplicateFileMember& member : members) {
        const QString path = member.url.toLocalFile();
        keys.push_back({perceivedLength(path), path.contains(QLatin1String("/Downloads/")),
                        member.modifiedDate.secondsSince2001});
    }
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return goesBefore(policy, keys[a], keys[b]); });

    QList<DuplicateFileMember> sorted;
    sorted.reserve(members.size());
    for (std::size_t index : order) sorted.append(std::move(members[static_cast<qsizetype>(index)]));
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        DuplicateFileMember& member = sorted[i];
        member.folderName = Paths::abbreviatingHome(Paths::parentPath(member.url.toLocalFile()), realHomePath);
        member.isLockedOriginal = i == 0;
        member.isSelectedForDelete = i != 0;
    }
    members = std::move(sorted);
}

bool hasIntactLockedOriginal(const DuplicateFileGroup& group) {
    const auto kept = std::find_if(group.members.begin(), group.members.end(),
                                   [](const DuplicateFileMember& member) { return member.isLockedOriginal; });
    if (kept == group.members.end()) return false;
    if (kept->sizeBytes <= 0) return false;

    const QByteArray path = QFile::encodeName(kept->url.toLocalFile());
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) return false;
    // The attributes are those of the item itself: a link put in the file's place is not the file.
    if (::lstat(path.constData(), &info) != 0) return false;
    if (static_cast<qint64>(info.st_size) != kept->sizeBytes) return false;

    const Date onDisk = Date::fromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    return std::abs(onDisk.secondsSince(kept->modifiedDate)) <= kDateTolerance;
}

}  // namespace KeepPolicy
