#pragma once

#include <QHashFunctions>
#include <QtGlobal>
#include <optional>

struct stat;

// What a scan saw of an item on the disk: its type, its identity (device and inode) and, for a regular
// file, its size in bytes. A removal for good compares it with what is at the path now, so that a file
// that grew, or a place that now holds another file or a folder, is never deleted in the scanned item's
// name. Held in memory only; no stored format carries it.
struct SeenIdentity {
    enum class Kind : quint8 { file, folder, other };

    Kind kind = Kind::other;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 sizeBytes = 0;  // st_size of a regular file; 0 for any other kind (a folder is not measured again)
    // When the item was made (nanoseconds since 1970), where the file system keeps it: a file system hands
    // a freed inode number to the next item made, so a folder removed and made again can carry the old
    // device and inode.
    std::optional<qint64> bornNs = std::nullopt;

    // What `info` (from lstat, never following a link) describes; lstat tells no birth time.
    static SeenIdentity of(const struct stat& info);
    // What is at the path now, without following a link at its end, with its birth time where the file
    // system keeps one; nullopt when nothing can be examined.
    static std::optional<SeenIdentity> examine(const QByteArray& nativePath);
    // Whether `now` is still the item `seen` describes: the same kind, device, inode and size, and the same
    // birth time when both know one.
    static bool sameItem(const SeenIdentity& seen, const SeenIdentity& now);

    bool operator==(const SeenIdentity&) const = default;
};

size_t qHash(const SeenIdentity& identity, size_t seed = 0);
