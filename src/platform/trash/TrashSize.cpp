#include <fts.h>
#include <sys/stat.h>

#include <QFile>
#include <unordered_set>

#include "platform/Cancellation.h"
#include "platform/trash/PlatformTrash.h"

namespace {

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

struct FileIdentityHash {
    size_t operator()(const FileIdentity& id) const noexcept {
        return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode) * 1000003ULL ^
                                               static_cast<unsigned long long>(id.device));
    }
};

}  // namespace

qint64 PlatformTrash::measureFiles() const {
    QByteArray root = QFile::encodeName(filesDir());
    char* roots[] = {root.data(), nullptr};
    FTS* walk = ::fts_open(roots, FTS_PHYSICAL | FTS_NOCHDIR, nullptr);
    if (!walk) return 0;
    qint64 total = 0;
    std::unordered_set<FileIdentity, FileIdentityHash> seenLinked;
    while (FTSENT* entry = ::fts_read(walk)) {
        if (isTaskCancelled()) break;
        if (entry->fts_info != FTS_F) continue;
        const struct stat* st = entry->fts_statp;
        if (st->st_nlink >= 2 && !seenLinked.insert(FileIdentity{st->st_dev, st->st_ino}).second) continue;
        total += static_cast<qint64>(st->st_blocks) * 512;
    }
    ::fts_close(walk);
    return total;
}
