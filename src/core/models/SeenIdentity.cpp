#include "core/models/SeenIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

#include <QByteArray>

SeenIdentity SeenIdentity::of(const struct stat& info) {
    SeenIdentity identity;
    identity.kind = S_ISREG(info.st_mode) ? Kind::file : S_ISDIR(info.st_mode) ? Kind::folder : Kind::other;
    identity.device = static_cast<quint64>(info.st_dev);
    identity.inode = static_cast<quint64>(info.st_ino);
    identity.sizeBytes = identity.kind == Kind::file ? static_cast<qint64>(info.st_size) : 0;
    return identity;
}

std::optional<SeenIdentity> SeenIdentity::examine(const QByteArray& nativePath) {
    struct statx x {};
    if (::statx(AT_FDCWD, nativePath.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &x) != 0) {
        if (errno != ENOSYS) return std::nullopt;
        struct stat info {};
        if (::lstat(nativePath.constData(), &info) != 0) return std::nullopt;
        return of(info);
    }
    SeenIdentity identity;
    identity.kind = S_ISREG(x.stx_mode) ? Kind::file : S_ISDIR(x.stx_mode) ? Kind::folder : Kind::other;
    identity.device = static_cast<quint64>(makedev(x.stx_dev_major, x.stx_dev_minor));
    identity.inode = static_cast<quint64>(x.stx_ino);
    identity.sizeBytes = identity.kind == Kind::file ? static_cast<qint64>(x.stx_size) : 0;
    if (x.stx_mask & STATX_BTIME) {
        identity.bornNs = static_cast<qint64>(x.stx_btime.tv_sec) * 1'000'000'000 + x.stx_btime.tv_nsec;
    }
    return identity;
}

bool SeenIdentity::sameItem(const SeenIdentity& seen, const SeenIdentity& now) {
    const bool sameBirth = !seen.bornNs || !now.bornNs || *seen.bornNs == *now.bornNs;
    return seen.kind == now.kind && seen.device == now.device && seen.inode == now.inode &&
           seen.sizeBytes == now.sizeBytes && sameBirth;
}

size_t qHash(const SeenIdentity& i, size_t seed) {
    return qHashMulti(seed, static_cast<quint8>(i.kind), i.device, i.inode, i.sizeBytes, i.bornNs.value_or(-1));
}
