#pragma once

#include "core/models/DupKeepPolicy.h"
#include "core/models/DuplicateFileGroup.h"
#include "scan/duplicates/HashThreads.h"
#include "platform/files/FileIdentity.h"

#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Finds byte-identical files among those the survey walk meets, in three narrowing stages: equal
// logical size (during the walk), equal fingerprint of head and tail, equal full SHA-256.
class DuplicateCollector {
public:
    // Smaller files are never duplicate candidates.
    static constexpr qint64 kMinimumCandidateSize = 3'000'000;

    // Whether a file of this size and lower-cased extension at this path is a duplicate candidate.
    // Fonts inside a ".../projects/..." folder never are: projects ship the same fonts on purpose.
    static bool isCandidate(std::string_view nativePath, qint64 logicalSize, std::string_view lowerExtension);

    // The extension of a file name in ASCII lower case ("" when it has none), as the candidate rule
    // compares it.
    static std::string lowerExtension(std::string_view name);

    // Records a file the walk keeps, in walk order. Returns true when it is a second appearance of a
    // file already recorded (same identity and size: a hard link, or a folder walked twice); the walk
    // then drops it entirely. Files that are no candidates are not recorded and answer false.
    bool offer(std::string_view nativePath, qint64 logicalSize, std::string_view lowerExtension,
               std::optional<FileIdentity> identity);

    // Hashes the candidates that share a size and returns one group per set of equal files, each
    // ordered and locked by the keep policy, sorted by reclaimable bytes (larger first, stable). Files
    // that cannot be read are left out. Hashing runs on up to `hashThreads` threads (reads that wait for
    // a rotating disk pass its DiskGate a few at a time); the result is the same as with one. When the
    // current job is cancelled, the groups finished so far come back.
    QList<DuplicateFileGroup> buildGroups(const QString& realHomePath, DupKeepPolicy policy,
                                          unsigned hashThreads = HashThreads::defaultCount()) const;

private:
    struct SizedIdentity {
        qint64 size;
        FileIdentity identity;
        bool operator==(const SizedIdentity&) const = default;
    };
    struct SizedIdentityHash {
        std::size_t operator()(const SizedIdentity& key) const noexcept {
            return std::hash<FileIdentity>()(key.identity) ^ std::hash<qint64>()(key.size);
        }
    };

    // Files of each logical size, in the order met; visited by size, so the result does not depend on
    // hashing order.
    std::map<qint64, std::vector<std::string>> buckets_;
    std::unordered_set<SizedIdentity, SizedIdentityHash> identities_;
};
