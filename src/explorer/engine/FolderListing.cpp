#include "explorer/engine/FolderListing.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/measure/DirectoryMeasure.h"
#include "core/measure/ListedEntry.h"
#include "core/measure/SizeWalk.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "platform/files/DescriptorWait.h"
#include "platform/files/OwnedFd.h"

namespace ExplorerEngine {
namespace {

// Room for a thousand names or so per getdents64 call.
constexpr std::size_t kListingBufferBytes = 64 * 1024;
// Entries of one buffer stat'ed together on the thread pool once there are this many; fewer stay on
// the listing's thread.
constexpr std::size_t kEntriesPerStatShare = 256;

// A kept entry: a sub-folder, or a file of at least kMinimumEntryBytes. Its path and date are built
// only for the entries finally listed, so a folder of many small files costs little memory.
struct Candidate {
    std::string name;
    bool isDirectory = false;
    // A file's allocated bytes; a sub-folder's measured tree, with the folders in it (itself included)
    // that could not be read or lay below the measurement's bound.
    SizeWalk::Size size;
    struct timespec modified {};
};

bool isSkippedName(const char* name) {
    return qstrcmp(name, ".Trash") == 0 || qstrcmp(name, ".DS_Store") == 0;
}

// What a stat of one listed entry says: kept (a folder or a big enough file), or dropped.
std::optional<Candidate> statEntry(int folderFd, const char* name) {
    struct stat st {};
    if (fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(st.st_mode)) return std::nullopt;
    Candidate candidate;
    candidate.isDirectory = S_ISDIR(st.st_mode);
    candidate.size.bytes = candidate.isDirectory ? 0 : static_cast<qint64>(st.st_blocks) * 512;
    if (!candidate.isDirectory && candidate.size.bytes < kMinimumEntryBytes) return std::nullopt;
    candidate.name = name;
    candidate.modified = st.st_mtim;
    return candidate;
}

// The direct entries worth measuring, in listing order; files already carry their size. The entries
// of each listing buffer are stat'ed side by side on the pool when there are many, each into its own
// slot, so the order is the listing's whatever thread answers first.
std::vector<Candidate> listCandidates(int folderFd) {
    std::vector<Candidate> candidates;
    std::unique_ptr<char[]> buffer(new char[kListingBufferBytes]);
    std::vector<const char*> names;
    std::vector<std::optional<Candidate>> answers;
    const std::stop_token token = currentStopToken();
    while (!isTaskCancelled()) {
        const ssize_t filled = getdents64(folderFd, buffer.get(), kListingBufferBytes);
        if (filled <= 0) break;
        names.clear();
        for (ssize_t offset = 0; offset < filled;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer.get() + offset);
            offset += entry->d_reclen;
            const char* name = entry->d_name;
            if (ListedEntry::isDotOrDotDot(name) || isSkippedName(name) || entry->d_type == DT_LNK) continue;
            names.push_back(name);
        }
        answers.assign(names.size(), std::nullopt);
        std::vector<std::size_t> shares;
        for (std::size_t begin = 0; begin < names.size(); begin += kEntriesPerStatShare) shares.push_back(begin);
        auto statShare = [&](std::size_t begin) {
            CancellationScope scope(token);
            const std::size_t end = std::min(begin + kEntriesPerStatShare, names.size());
            for (std::size_t i = begin; i < end && !isTaskCancelled(); ++i) answers[i] = statEntry(folderFd, names[i]);
        };
        if (shares.size() > 1) QtConcurrent::blockingMap(shares, statShare);
        else if (!shares.empty()) statShare(0);
        for (std::optional<Candidate>& answer : answers) {
            if (answer) candidates.push_back(std::move(*answer));
        }
    }
    return candidates;
}

QByteArray childPath(const QByteArray& prefix, const Candidate& candidate) {
    return prefix + QByteArray::fromRawData(candidate.name.data(), static_cast<qsizetype>(candidate.name.size()));
}

// Each sub-folder is measured on its own, as a one-by-one run would (a hard link shared by two
// sub-folders counts in both), so the order in which they finish changes nothing.
void measureFolders(std::vector<Candidate>& candidates, const QByteArray& prefix) {
    std::vector<Candidate*> folders;
    for (Candidate& candidate : candidates) {
        if (candidate.isDirectory) folders.push_back(&candidate);
    }
    const std::stop_token token = currentStopToken();
    QtConcurrent::blockingMap(folders, [token, &prefix](Candidate* folder) {
        CancellationScope scope(token);
        if (isTaskCancelled()) return;  // left at 0, so it is dropped like an entry never reached
        folder->size = DirectoryMeasure::measureAtNativePath(childPath(prefix, *folder), kFolderMeasureDepth);
    });
}

}  // namespace

DirectoryInspection inspectDirectory(const QUrl& dir, int maxEntries) {
    DirectoryInspection result;
    const QByteArray folderBytes = QFile::encodeName(dir.toLocalFile());
    if (folderBytes.isEmpty()) return result;
    const OwnedFd folder(DescriptorWait::retrying(
        [&] { return open(folderBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!folder.valid()) {
        // There but not listable: all of it is unknown. Gone or no folder: nothing is missing.
        if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) result.unreadableFolders = 1;
        return result;
    }
    // Moving an entry out changes the folder: that takes the right to write to it and to search it.
    result.entriesMovable = faccessat(folder.get(), ".", W_OK | X_OK, AT_EACCESS) == 0;
    const QByteArray prefix = folderBytes.endsWith('/') ? folderBytes : folderBytes + '/';
    std::vector<Candidate> candidates = listCandidates(folder.get());
    measureFolders(candidates, prefix);

    std::vector<Candidate> kept;
    for (Candidate& candidate : candidates) {
        result.unreadableFolders += candidate.size.unreadableFolders;
        result.foldersBeyondDepth += candidate.size.foldersBeyondDepth;
        if (candidate.size.bytes < kMinimumEntryBytes) continue;
        result.totalBytes += candidate.size.bytes;
        kept.push_back(std::move(candidate));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Candidate& a, const Candidate& b) { return a.size.bytes > b.size.bytes; });

    const qsizetype count = std::min<qsizetype>(static_cast<qsizetype>(kept.size()), std::max(maxEntries, 0));
    const double total = static_cast<double>(std::max<qint64>(result.totalBytes, 1));
    for (const Candidate& entry : kept) {
        if (result.children.size() >= count) break;
        // An entry whose text would name another entry counts in the total but is never listed, so it
        // can never be moved to the Trash by that text.
        const QByteArray nativePath = childPath(prefix, entry);
        if (!Paths::pathSurvivesAsText(nativePath)) continue;
        const QString path = QFile::decodeName(nativePath);
        ExplorerNode node;
        node.id = path;
        node.url = QUrl::fromLocalFile(path);
        node.name = Paths::lastPathComponent(path);
        node.isDirectory = entry.isDirectory;
        node.sizeBytes = entry.size.bytes;
        node.fractionOfParent = std::min(static_cast<double>(entry.size.bytes) / total, 1.0);
        node.modifiedDate = Date::fromUnix(entry.modified.tv_sec, entry.modified.tv_nsec);
        node.sizeIsLowerBound = entry.size.isCutShort();
        result.children.append(std::move(node));
    }
    return result;
}

bool DirectoryInspection::totalIsLowerBound() const {
    return SizeWalk::Size{totalBytes, unreadableFolders, foldersBeyondDepth}.isCutShort();
}

}  // namespace ExplorerEngine
