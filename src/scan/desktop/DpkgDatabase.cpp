#include "scan/desktop/DpkgDatabase.h"

#include <QByteArrayList>
#include <limits>

#include "platform/Paths.h"
#include "platform/files/RegularFileRead.h"
#include "platform/files/ChildListing.h"

namespace {

// A status file of a well-stocked desktop is a few megabytes; a file list a few hundred kilobytes.
constexpr qint64 kMaxStatusBytes = 256 * 1024 * 1024;
constexpr qint64 kMaxListBytes = 64 * 1024 * 1024;
// The largest Installed-Size (in KiB) whose byte count fits in a qint64.
constexpr qint64 kMaxInstalledKiB = std::numeric_limits<qint64>::max() / 1024;

}  // namespace

QHash<QString, qint64> DpkgDatabase::parseStatus(const QByteArray& status) {
    QHash<QString, qint64> installed;
    QString package;
    QByteArray state;
    qint64 kib = -1;
    auto finish = [&] {
        if (!package.isEmpty() && state == "install ok installed") installed.insert(package, kib);
        package.clear();
        state.clear();
        kib = -1;
    };
    for (const QByteArray& rawLine : status.split('\n')) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        if (line.startsWith(' ') || line.startsWith('\t')) continue;  // a continued field
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray field = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (field == "Package") package = QString::fromUtf8(value);
        else if (field == "Status") state = value.simplified();
        else if (field == "Installed-Size") {
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            // A figure whose bytes would not fit in 64 bits is no figure: the size stays unknown.
            if (ok && n >= 0 && n <= kMaxInstalledKiB) kib = n;
        }
    }
    finish();
    return installed;
}

DpkgDatabase DpkgDatabase::read(const QString& adminDir) {
    DpkgDatabase db;
    if (adminDir.isEmpty()) return db;
    const auto status = RegularFileRead::readAll(Paths::appending(adminDir, QStringLiteral("status")), kMaxStatusBytes,
                                                 RegularFileRead::Links::followed);
    if (!status) return db;
    db.installedKiB_ = parseStatus(*status);
    const QString info = Paths::appending(adminDir, QStringLiteral("info"));
    for (const QString& name : listChildNames(info)) {
        if (!name.endsWith(QLatin1String(".list"))) continue;
        QString package = name.chopped(5);
        package = package.section(u':', 0, 0);  // "libfoo:amd64" is libfoo for its architecture
        if (!db.installedKiB_.contains(package)) continue;
        const auto list = RegularFileRead::readAll(Paths::appending(info, name), kMaxListBytes,
                                                   RegularFileRead::Links::followed);
        if (!list) continue;
        for (const QByteArray& line : list->split('\n')) {
            if (!line.endsWith(".desktop") || !line.contains("/applications/")) continue;
            const QString file = QString::fromUtf8(line);
            if (!db.ownerByDesktopFile_.contains(file)) db.ownerByDesktopFile_.insert(file, package);
        }
    }
    return db;
}

std::optional<QString> DpkgDatabase::ownerOf(const QString& desktopFile) const {
    const auto found = ownerByDesktopFile_.constFind(desktopFile);
    if (found == ownerByDesktopFile_.cend()) return std::nullopt;
    return *found;
}

std::optional<qint64> DpkgDatabase::installedBytes(const QString& package) const {
    const qint64 kib = installedKiB_.value(package, -1);
    if (kib < 0) return std::nullopt;
    return kib * 1024;
}
