#include "explorer/engine/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/measure/DirectoryMeasure.h"
#include "platform/Cancellation.h"
#include "platform/Paths.h"

namespace MacRerudOzadEngine {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

struct Candidate {
    QByteArray nativePath;  // measured by these bytes, so an entry that cannot be listed still counts
    bool listable = false;  // its path survives the trip to text, so it may be shown and acted on
    bool isDirectory = false;
    qint64 sizeBytes = 0;
    Date modified;
};

bool isSkippedName(const char* name) {
    return qstrcmp(name, ".Trash") == 0 || qstrcmp(name, ".DS_Store") == 0;
}

// The direct entries worth measuring, in listing order; files already carry their size.
std::vector<Candidate> listCandidates(const QString& folder) {
    std::vector<Candidate> candidates;
    const QByteArray folderBytes = QFile::encodeName(folder);
    std::unique_ptr<DIR, DirCloser> dir(opendir(folderBytes.constData()));
    if (!dir) return candidates;
    const QByteArray prefix = folderBytes.endsWith('/') ? folderBytes : folderBytes + '/';
    const int fd = dirfd(dir.get());
    while (!isTaskCancelled()) {
        const dirent* item = readdir(dir.get());
        if (item == nullptr) break;
        const char* name = item->d_name;
        if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0 || isSkippedName(name)) continue;
        struct stat st {};
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISLNK(st.st_mode)) continue;
        Candidate candidate;
        candidate.nativePath = prefix + name;
        candidate.listable = Paths::pathSurvivesAsText(candidate.nativePath);
        candidate.isDirectory = S_ISDIR(st.st_mode);
        candidate.sizeBytes = candidate.isDirectory ? 0 : static_cast<qint64>(st.st_blocks) * 512;
        candidate.modified = Date::fromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// Each sub-folder is measured on its own, as a one-by-one run would (a hard link shared by two
// sub-folders counts in both), so the order in which they finish changes nothing.
void measureFolders(std::vector<Candidate>& candidates) {
    std::vector<Candidate*> folders;
    for (Candidate& candidate : candidates) {
        if (candidate.isDirectory) folders.push_back(&candidate);
    }
    const std::stop_token token = currentStopToken();
    QtConcurrent::blockingMap(folders, [token](Candidate* folder) {
        CancellationScope scope(token);
        if (isTaskCancelled()) return;  // left at 0, so it is dropped like an entry never reached
        folder->sizeBytes = DirectoryMeasure::directorySizeAtNativePath(folder->nativePath, kFolderMeasureDepth);
    });
}

}  // namespace

DirectoryInspection inspectDirectory(const QUrl& dir, int maxEntries) {
    std::vector<Candidate> candidates = listCandidates(dir.toLocalFile());
    measureFolders(candidates);

    DirectoryInspection result;
    std::vector<Candidate> kept;
    for (Candidate& candidate : candidates) {
        if (candidate.sizeBytes < kMinimumEntryBytes) continue;
        result.totalBytes += candidate.sizeBytes;
        // An entry whose text would name another entry counts in the total but is never listed, so it
        // can never be moved to the Trash by that text.
        if (candidate.listable) kept.push_back(std::move(candidate));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Candidate& a, const Candidate& b) { return a.sizeBytes > b.sizeBytes; });

    const qsizetype count = std::min<qsizetype>(static_cast<qsizetype>(kept.size()), std::max(maxEntries, 0));
    const double total = static_cast<double>(std::max<qint64>(result.totalBytes, 1));
    result.children.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const Candidate& entry = kept[static_cast<size_t>(i)];
        const QString path = QFile::decodeName(entry.nativePath);
        RerudOzadNode node;
        node.id = path;
        node.url = QUrl::fromLocalFile(path);
        node.name = Paths::lastPathComponent(path);
        node.isDirectory = entry.isDirectory;
        node.sizeBytes = entry.sizeBytes;
        node.fractionOfParent = std::min(static_cast<double>(entry.sizeBytes) / total, 1.0);
        node.modifiedDate = entry.modified;
        result.children.append(std::move(node));
    }
    return result;
}

}  // namespace MacRerudOzadEngine
