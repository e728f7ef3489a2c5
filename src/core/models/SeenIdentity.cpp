#include "core/models/SeenIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

#include <QByteArray>

namespace {

SeenIdentity fromFields(mode_t mode, dev_t device, ino_t inode, off_t size) {
    SeenIdentity identity;
    using Kind = SeenIdentity::Kind;
    identity.kind = S_ISREG(mode) ? Kind::file : S_ISDIR(mode) ? Kind::folder : Kind::other;
    identity.device = static_cast<quint64>(device);
    identity.inode = static_cast<quint64>(inode);
    identity.sizeBytes = identity.kind == Kind::file ? static_cast<qint64>(size) : 0;
    return identity;
}

}  // namespace

SeenIdentity SeenIdentity::of(const struct stat& info) {
    return fromFields(info.st_mode, info.st_dev, info.st_ino, info.st_size);
}

std::optional<SeenIdentity> SeenIdentity::examine(const QByteArray& nativePath) {
    struct statx x {};
    if (::statx(AT_FDCWD, nativePath.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &x) != 0) {
        if (errno != ENOSYS) return std::nullopt;
        struct stat info {};
        if (::lstat(nativePath.constData(), &info) != 0) return std::nullopt;
        return of(info);
    }
    SeenIdentity identity = fromFields(x.stx_mode, makedev(x.stx_dev_major, x.stx_dev_minor),
                                       static_cast<ino_t>(x.stx_ino), static_cast<off_t>(x.stx_size));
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
