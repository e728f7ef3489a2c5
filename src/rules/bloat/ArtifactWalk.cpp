#include "rules/bloat/ArtifactWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Cancellation.h"
#include "platform/Paths.h"
#include "rules/bloat/BloatRules.h"

namespace ArtifactWalk {

namespace {

constexpr size_t kListingBufferBytes = 32 * 1024;

class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0) ::close(fd_);
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int fd_;
};

class Walker {
public:
    Walker(QByteArray rootPath, const IgnoredFolders& ignored,
           const std::function<void(const FoundArtifact&)>& onArtifact)
        : path_(std::move(rootPath)), ignored_(ignored), onArtifact_(onArtifact) {
        // One listing buffer per level, reused for every folder of that level; a folder keeps its
        // buffer while the walk is inside one of its sub-folders.
        for (int level = 0; level < BloatRules::deepestLevel; ++level) {
            buffers_.push_back(std::make_unique<char[]>(kListingBufferBytes));
        }
    }

    // Lists the folder open at `dirfd`, whose entries are at `level`. False when cancelled.
    bool walkFolder(int dirfd, int level) {
        char* buffer = buffers_[static_cast<size_t>(level - 1)].get();
        for (;;) {
            const ssize_t count = ::getdents64(dirfd, buffer, kListingBufferBytes);
            if (count <= 0) return true;  // end of listing, or a folder that stopped being readable
            for (ssize_t offset = 0; offset < count;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
                offset += entry->d_reclen;
                if (isTaskCancelled()) return false;
                if (!examine(dirfd, entry->d_name, entry->d_type, level)) return false;
            }
        }
    }

private:
    bool examine(int dirfd, const char* name, unsigned char type, int level) {
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) return true;
        const std::string_view nameView(name);
        if (nameView == ".git") return true;
        if (BloatRules::isArtifactName(nameView)) {
            report(dirfd, name);
            return true;
        }
        // Entries of a folder at the deepest level would lie one level too deep.
        if (level >= BloatRules::deepestLevel) return true;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
            type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
        }
        if (type != DT_DIR || BloatRules::isPackageFolderName(nameView)) return true;

        const qsizetype parentLength = path_.size();
        path_.append('/').append(name, static_cast<qsizetype>(nameView.size()));
        bool goOn = true;
        if (!ignored_.covers(path_)) {
            const int child = ::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) {
                FdCloser closer(child);
                goOn = walkFolder(child, level + 1);
            }
        }
        path_.truncate(parentLength);
        return goOn;
    }

    void report(int dirfd, const char* name) {
        // An artefact whose path does not survive the trip to text is never offered: removing it by its
        // text would reach another entry, or none.
        const QByteArray path = path_ + '/' + name;
        if (!Paths::pathSurvivesAsText(path)) return;
        struct stat st;
        if (::fstatat(dirfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
        FoundArtifact found;
        found.path = QFile::decodeName(path);
        found.isSymbolicLink = S_ISLNK(st.st_mode);
        found.ownAllocatedBytes = static_cast<qint64>(st.st_blocks) * 512;
        found.identity = FileIdentity{st.st_dev, st.st_ino};
        onArtifact_(found);
    }

    QByteArray path_;
    const IgnoredFolders& ignored_;
    const std::function<void(const FoundArtifact&)>& onArtifact_;
    std::vector<std::unique_ptr<char[]>> buffers_;
};

}  // namespace

IgnoredFolders::IgnoredFolders(const QSet<QString>& ignoredSet) {
    for (const QString& entry : ignoredSet) {
        if (entry.isEmpty()) continue;
        QByteArray bytes = QFile::encodeName(entry);
        paths_.insert(bytes);
        // An entry written with a trailing "/" covers what lies below the folder of that name.
        if (bytes.size() > 1 && bytes.endsWith('/')) {
            bytes.chop(1);
            paths_.insert(bytes);
        }
    }
}

bool walk(const QString& rootPath, const IgnoredFolders& ignored,
          const std::function<void(const FoundArtifact&)>& onArtifact) {
    const QByteArray root = QFile::encodeName(rootPath);
    if (ignored.covers(root)) return true;
    const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    FdCloser closer(fd);
    // A root of "/" would otherwise produce paths starting with "//".
    Walker walker(root == "/" ? QByteArray() : root, ignored, onArtifact);
    return walker.walkFolder(fd, 1);
}

}  // namespace ArtifactWalk
