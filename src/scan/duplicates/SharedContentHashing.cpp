#include "scan/duplicates/SharedContentHashing.h"

#include "platform/Cancellation.h"
#include "scan/duplicates/FileHashing.h"
#include "scan/duplicates/ParallelFor.h"
#include "scan/duplicates/RangeComparison.h"

#include <algorithm>
#include <map>

namespace SharedContentHashing {
namespace {

// One piece of work. Hashing reads and digests a whole file, comparing reads every file of a set over
// one range; hashing costs about three times as much per byte, which the cost reflects so that the
// longest pieces start first.
struct Piece {
    enum Kind { compareRange, hashFirstFile, hashOwnFile };
    Kind kind;
    std::size_t set;
    std::size_t index;  // the range, or the file hashed on its own
    qint64 cost;
};

std::size_t rangeCount(qint64 size, qint64 rangeBytes) {
    return size <= rangeBytes ? 1 : static_cast<std::size_t>((size + rangeBytes - 1) / rangeBytes);
}

bool comparedSideBySide(const FileSet& set) {
    return set.paths.size() >= 2 && set.paths.size() <= kMaxFilesSideBySide;
}

// The files of a set that are equal in every range, one list per content shared by two or more, in
// the order of their first file.
std::vector<std::vector<std::size_t>> equalClasses(const std::vector<std::vector<std::size_t>>& leadersByRange,
                                                   std::size_t files) {
    std::map<std::vector<std::size_t>, std::size_t> classOf;
    std::vector<std::vector<std::size_t>> classes;
    for (std::size_t i = 0; i < files; ++i) {
        std::vector<std::size_t> signature;
        for (const std::vector<std::size_t>& leaders : leadersByRange) signature.push_back(leaders[i]);
        if (std::find(signature.begin(), signature.end(), RangeComparison::kAlone) != signature.end()) continue;
        const auto [found, added] = classOf.try_emplace(std::move(signature), classes.size());
        if (added) classes.emplace_back();
        classes[found->second].push_back(i);
    }
    std::erase_if(classes, [](const std::vector<std::size_t>& members) { return members.size() < 2; });
    return classes;
}

// The answer for a cancelled job: nothing for any file.
std::vector<std::vector<std::optional<QString>>> nothing(const std::vector<FileSet>& sets) {
    std::vector<std::vector<std::optional<QString>>> none;
    for (const FileSet& set : sets) none.emplace_back(set.paths.size());
    return none;
}

}  // namespace

std::vector<std::vector<std::optional<QString>>> sharedContentSHA256(const std::vector<FileSet>& sets,
                                                                     unsigned threads, qint64 rangeBytes) {
    rangeBytes = std::max<qint64>(rangeBytes, 1);
    std::vector<std::vector<std::optional<QString>>> hashes;
    std::vector<std::vector<std::vector<std::size_t>>> leaders(sets.size());  // per set, per range
    std::vector<std::optional<QString>> firstFileHashes(sets.size());
    std::vector<Piece> pieces;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const FileSet& set = sets[s];
        hashes.emplace_back(set.paths.size());
        const qint64 hashCost = 3 * std::max<qint64>(set.size, 1);
        if (set.paths.size() > kMaxFilesSideBySide) {
            for (std::size_t i = 0; i < set.paths.size(); ++i) pieces.push_back({Piece::hashOwnFile, s, i, hashCost});
            continue;
        }
        if (!comparedSideBySide(set)) continue;
        const std::size_t ranges = rangeCount(set.size, rangeBytes);
        leaders[s].resize(ranges);
        pieces.push_back({Piece::hashFirstFile, s, 0, hashCost});
        for (std::size_t k = 0; k < ranges; ++k) {
            const qint64 length = k + 1 < ranges ? rangeBytes : std::max<qint64>(set.size - k * rangeBytes, 1);
            pieces.push_back({Piece::compareRange, s, k, length * static_cast<qint64>(set.paths.size())});
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.cost > b.cost; });

    parallelFor(pieces.size(), threads, [&](std::size_t p) {
        const Piece& piece = pieces[p];
        const FileSet& set = sets[piece.set];
        switch (piece.kind) {
        case Piece::hashOwnFile:
            hashes[piece.set][piece.index] = FileHashing::fullFileSHA256(set.paths[piece.index]);
            break;
        case Piece::hashFirstFile:
            firstFileHashes[piece.set] = FileHashing::fullFileSHA256(set.paths.front());
            break;
        case Piece::compareRange: {
            const qint64 start = static_cast<qint64>(piece.index) * rangeBytes;
            // The last range reads on to wherever each file ends, so a file that grew since the walk
            // differs from one that did not.
            const qint64 end = piece.index + 1 < leaders[piece.set].size() ? start + rangeBytes : -1;
            leaders[piece.set][piece.index] = RangeComparison::equalFilesInRange(set.paths, start, end);
            break;
        }
        }
    });
    if (isTaskCancelled()) return nothing(sets);

    // Every shared content takes its hash from the set's first file when that file holds it; any other
    // (rare: the first file differs from the rest) is hashed now from its first readable file.
    struct Unhashed {
        std::size_t set;
        std::vector<std::size_t> members;
    };
    std::vector<Unhashed> unhashed;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (!comparedSideBySide(sets[s])) continue;
        for (std::vector<std::size_t>& members : equalClasses(leaders[s], sets[s].paths.size())) {
            if (members.front() == 0 && firstFileHashes[s]) {
                for (std::size_t i : members) hashes[s][i] = firstFileHashes[s];
            } else {
                unhashed.push_back({s, std::move(members)});
            }
        }
    }
    parallelFor(unhashed.size(), threads, [&](std::size_t u) {
        const Unhashed& content = unhashed[u];
        for (std::size_t i : content.members) {
            if (const std::optional<QString> hash = FileHashing::fullFileSHA256(sets[content.set].paths[i])) {
                for (std::size_t member : content.members) hashes[content.set][member] = hash;
                return;
            }
        }
    });
    if (isTaskCancelled()) return nothing(sets);
    return hashes;
}

}  // namespace SharedContentHashing
