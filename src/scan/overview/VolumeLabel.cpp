/*
 * Finds a mounted file system's label by joining two sources: the mountinfo table says which
 * device sits at a path, and the by-label folder has links named after labels. labelOfMountHolding
 * reads the table once, lets visibleMountAt pick an entry and hands it to labelOf, which looks for
 * the link leading to the same device. The two sources escape characters differently, so each has
 * its own decoder. A table that can't be read, a mount that isn't listed and a label that isn't
 * found all end as nullopt.
 */
#include "scan/overview/VolumeLabel.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "platform/files/RegularFileRead.h"

namespace VolumeLabel {
namespace {

// mountinfo writes space, tab, newline and backslash in paths as "\ooo" octal escapes.
QString unescapeOctal(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The last digit must still lie inside the field, so an escape at the very end is decoded
        // while a shorter tail is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(value));
                // Skips the three digits; the loop's own step passes the backslash. In
                // "My\040Disk", 040 is octal for 32, a space.
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

}  // namespace

std::optional<MountEntry> visibleMountAt(const QByteArray& mountInfo, const QString& mountPoint) {
    std::optional<MountEntry> found;
    for (const QByteArray& line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // id parent major:minor root mount-point options [optional...] - fstype source super-options
        const qsizetype dash = fields.indexOf(QByteArray("-"));
        // Six fixed fields come first, so the dash is at index 6 or later, moved on by each
        // optional field. The blank piece after the final newline fails here too.
        if (fields.size() < 7 || dash < 6 || dash + 2 >= fields.size()) continue;
        if (unescapeOctal(fields[4]) != mountPoint) continue;
        MountEntry entry;
        entry.mountPoint = mountPoint;
        entry.source = unescapeOctal(fields[dash + 2]);
        const QList<QByteArray> numbers = fields[2].split(':');
        // Numbers that don't split in two leave 0:0, which labelOf takes as no device number.
        if (numbers.size() == 2) {
            entry.major = numbers[0].toUInt();
            entry.minor = numbers[1].toUInt();
        }
        // Overwrites instead of returning, because a later line covers an earlier mount at the
        // same point.
        found = entry;
    }
    return found;
}

QString decodeUdevName(const QString& linkName) {
    QString out;
    out.reserve(linkName.size());
    QByteArray pending;  // escaped bytes form UTF-8 sequences together
    auto flush = [&] {
        // "\xc3\xa9" must be decoded as one pair to give "é"; byte by byte it would become two
        // replacement characters.
        if (!pending.isEmpty()) out += QString::fromUtf8(pending);
        pending.clear();
    };
    for (qsizetype i = 0; i < linkName.size(); ++i) {
        if (linkName[i] == u'\\' && i + 3 < linkName.size() && linkName[i + 1] == u'x') {
            bool ok = false;
            const int value = linkName.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                pending.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        // Escaped bytes gathered so far belong before this literal character.
        flush();
        out += linkName[i];
    }
    flush();
    return out;
}

std::optional<QString> labelOf(const MountEntry& entry, const QString& byLabelDir) {
    // A source such as "overlay" is no path, and QFileInfo would resolve it against the working
    // directory.
    const QString sourcePath = entry.source.startsWith(u'/') ? QFileInfo(entry.source).canonicalFilePath() : QString();
    const dev_t device = makedev(entry.major, entry.minor);
    const QDir dir(byLabelDir);
    // System is needed because Qt counts device nodes as system entries. Sorting by name settles
    // which link wins when several match.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString& name : names) {
        const QString link = dir.filePath(name);
        const QString target = QFileInfo(link).canonicalFilePath();
        if (target.isEmpty()) continue;
        bool matches = !sourcePath.isEmpty() && target == sourcePath;
        if (!matches && device != 0) {
            struct stat st {};
            // st_rdev is the device the node stands for, whereas st_dev would be the file system
            // holding the node. Character devices are numbered separately, hence the block test.
            if (::stat(QFile::encodeName(target).constData(), &st) == 0 && S_ISBLK(st.st_mode)) {
                matches = st.st_rdev == device;
            }
        }
        if (matches) {
            const QString label = decodeUdevName(name);
            if (!label.isEmpty()) return label;
        }
    }
    return std::nullopt;
}

std::optional<QString> labelOfMountHolding(const QString& path, const QString& mountInfoFile,
                                           const QString& byLabelDir) {
    // The kernel's table is a regular file of no stated size; 16 MiB holds tens of thousands of mounts.
    const std::optional<QByteArray> read =
        RegularFileRead::readAll(mountInfoFile, qint64(16) << 20, RegularFileRead::Links::followed);
    if (!read) return std::nullopt;
    const QByteArray& table = *read;
    auto entry = visibleMountAt(table, path);
    if (!entry) entry = visibleMountAt(table, QStringLiteral("/"));
    if (!entry) return std::nullopt;
    return labelOf(*entry, byLabelDir);
}

}  // namespace VolumeLabel
