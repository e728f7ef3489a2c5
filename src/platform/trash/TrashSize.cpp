#include <fts.h>
#include <sys/stat.h>

#include <QFile>
#include <unordered_set>
#include <vector>

#include "platform/Cancellation.h"
#include "platform/files/FileIdentity.h"
#include "platform/trash/PlatformTrash.h"

qint64 PlatformTrash::measureFiles() const {
    QList<QByteArray> folders;
    std::vector<char*> roots;
    for (const QString& dir : trashDirs()) folders.append(QFile::encodeName(dir + QStringLiteral("/files")));
    for (QByteArray& folder : folders) roots.push_back(folder.data());
    roots.push_back(nullptr);
    FTS* walk = ::fts_open(roots.data(), FTS_PHYSICAL | FTS_NOCHDIR, nullptr);
    if (!walk) return 0;
    qint64 total = 0;
    std::unordered_set<FileIdentity> seenLinked;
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
