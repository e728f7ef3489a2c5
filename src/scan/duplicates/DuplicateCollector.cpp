#include "scan/duplicates/DuplicateCollector.h"

#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "scan/duplicates/DuplicateTexts.h"
#include "scan/duplicates/FileHashing.h"
#include "scan/keep/KeepPolicy.h"

#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>

namespace {

struct Candidate {
    qint64 size;
    const std::string* path;
};

// Positions of the values that occur at least twice among `values[begin, end)`.
std::vector<std::size_t> sharedPositions(const std::vector<std::optional<QString>>& values, std::size_t begin,
                                         std::size_t end) {
    QHash<QString, int> counts;
    for (std::size_t i = begin; i < end; ++i) {
        if (values[i]) ++counts[*values[i]];
    }
    std::vector<std::size_t> shared;
    for (std::size_t i = begin; i < end; ++i) {
        if (values[i] && counts.value(*values[i]) >= 2) shared.push_back(i);
    }
    return shared;
}

DuplicateFileMember makeMember(const Candidate& candidate, const QString& realHomePath) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(*candidate.path));
    struct stat info {};
    const Date modified = ::stat(candidate.path->c_str(), &info) == 0
                              ? Date::fromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec)
                              : Date::now();
    return DuplicateFileMember{path,
                               QUrl::fromLocalFile(path),
                               Paths::lastPathComponent(path),
                               Paths::abbreviatingHome(Paths::parentPath(path), realHomePath),
                               candidate.size,
                               modified,
                               false,
                               true};
}

void sortByReclaimable(QList<DuplicateFileGroup>& groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const DuplicateFileGroup& a, const DuplicateFileGroup& b) {
        return a.reclaimableBytes() > b.reclaimableBytes();
    });
}

}  // namespace

bool DuplicateCollector::isCandidate(std::string_view nativePath, qint64 logicalSize,
                                     std::string_view lowerExtension) {
    if (logicalSize < kMinimumCandidateSize) return false;
    static constexpr std::array<std::string_view, 4> kFonts = {"ttf", "otf", "woff", "woff2"};
    const bool isFont = std::find(kFonts.begin(), kFonts.end(), lowerExtension) != kFonts.end();
    return !(isFont && nativePath.find("/projects/") != std::string_view::npos);
}

bool DuplicateCollector::offer(std::string_view nativePath, qint64 logicalSize, std::string_view lowerExtension,
                               std::optional<FileIdentity> identity) {
    if (!isCandidate(nativePath, logicalSize, lowerExtension)) return false;
    if (identity && !identities_.insert({logicalSize, *identity}).second) return true;
    buckets_[logicalSize].emplace_back(nativePath);
    return false;
}

QList<DuplicateFileGroup> DuplicateCollector::buildGroups(const QString& realHomePath, DupKeepPolicy policy,
                                                          unsigned hashThreads) const {
    QList<DuplicateFileGroup> groups;

    // Every file of a size shared by two or more, bucket after bucket; bucketEnds marks where each ends.
    std::vector<Candidate> candidates;
    std::vector<std::size_t> bucketEnds;
    for (const auto& [size, paths] : buckets_) {
        if (paths.size() < 2) continue;
        for (const std::string& path : paths) candidates.push_back({size, &path});
        bucketEnds.push_back(candidates.size());
    }

    // Fingerprints of head and tail. Each file's answer depends on that file only, so the threads can
    // take them in any order and the slots still read as a sequential run would fill them.
    std::vector<std::optional<QString>> fingerprints(candidates.size());
    parallelFor(candidates.size(), hashThreads, [&](std::size_t i) {
        fingerprints[i] = FileHashing::fastFileFingerprint(candidates[i].path->c_str(), candidates[i].size);
    });
    if (isTaskCancelled()) return groups;

    // Full hashes, only of files whose fingerprint another file of the same size shares.
    std::vector<std::size_t> toHash;
    for (std::size_t b = 0, begin = 0; b < bucketEnds.size(); begin = bucketEnds[b++]) {
        const std::vector<std::size_t> shared = sharedPositions(fingerprints, begin, bucketEnds[b]);
        toHash.insert(toHash.end(), shared.begin(), shared.end());
    }
    std::vector<std::optional<QString>> hashes(candidates.size());
    parallelFor(toHash.size(), hashThreads, [&](std::size_t k) {
        const std::size_t i = toHash[k];
        hashes[i] = FileHashing::fullFileSHA256(candidates[i].path->c_str());
    });

    // Groups: within a bucket, one per hash shared by two or more files, in the order the walk met
    // their first copy; the copies in walk order until the keep policy orders them.
    for (std::size_t b = 0, begin = 0; b < bucketEnds.size(); begin = bucketEnds[b++]) {
        if (isTaskCancelled()) break;
        std::vector<QString> order;
        QHash<QString, std::vector<std::size_t>> byHash;
        for (std::size_t i = begin; i < bucketEnds[b]; ++i) {
            if (!hashes[i]) continue;
            auto& list = byHash[*hashes[i]];
            if (list.empty()) order.push_back(*hashes[i]);
            list.push_back(i);
        }
        for (const QString& hash : order) {
            const std::vector<std::size_t>& copies = byHash[hash];
            if (copies.size() < 2) continue;
            QList<DuplicateFileMember> members;
            members.reserve(static_cast<qsizetype>(copies.size()));
            for (std::size_t i : copies) members.append(makeMember(candidates[i], realHomePath));
            KeepPolicy::sortAndLockMembers(members, policy, realHomePath);
            const qint64 size = candidates[copies.front()].size;
            const QString title = members.front().name;
            const QString summary = DuplicateTexts::hashSummary(members.size());
            groups.append(DuplicateFileGroup{QStringLiteral("dup-") + hash.left(10), title, summary, size,
                                             std::move(members)});
        }
    }
    sortByReclaimable(groups);
    return groups;
}
