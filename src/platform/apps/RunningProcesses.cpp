#include "platform/apps/RunningProcesses.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bundles/BundleInfo.h"

namespace RunningProcesses {
namespace {

// Reads at most `limit` bytes of an open file and closes it.
QByteArray readAndClose(int fd, qsizetype limit) {
    QByteArray out;
    char buffer[4096];
    while (out.size() < limit) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<qsizetype>(n));
    }
    close(fd);
    if (out.size() > limit) out.truncate(limit);
    return out;
}

// Reads a small /proc file relative to an open directory; empty when it cannot be read.
QByteArray readSmall(int dirFd, const char* name, qsizetype limit) {
    const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    return readAndClose(fd, limit);
}

// The same for a file that must be a regular one (inside a process's own root anything may lie there):
// opened without blocking, refused unless it is a regular file.
QByteArray readRegularSmall(int dirFd, const char* name, qsizetype limit) {
    const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {};
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return {};
    }
    return readAndClose(fd, limit);
}

QString readLinkAt(int dirFd, const char* name) {
    char buffer[4096];
    const ssize_t n = readlinkat(dirFd, name, buffer, sizeof buffer);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return {};
    QString target = QString::fromUtf8(buffer, static_cast<qsizetype>(n));
    static const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted)) target.chop(deleted.size());
    return target;
}

bool isPidName(const char* name) {
    if (*name == '\0') return false;
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return false;
    }
    return true;
}

QString unescapeUnitName(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 3 < text.size() && text.at(i + 1) == u'x') {
            bool ok = false;
            const int code = text.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(QChar(code));
                i += 3;
                continue;
            }
        }
        out.append(text.at(i));
    }
    return out;
}

}  // namespace

QString desktopIdFromEnvironment(const QByteArray& environ, qint64 pid) {
    QByteArray flatpak;
    QByteArray desktopFile;
    QByteArray desktopPid;
    for (const QByteArray& entry : environ.split('\0')) {
        if (entry.startsWith("FLATPAK_ID=")) flatpak = entry.mid(11);
        else if (entry.startsWith("GIO_LAUNCHED_DESKTOP_FILE=")) desktopFile = entry.mid(26);
        else if (entry.startsWith("GIO_LAUNCHED_DESKTOP_FILE_PID=")) desktopPid = entry.mid(30);
    }
    if (!flatpak.isEmpty()) return QString::fromUtf8(flatpak);
    if (desktopFile.isEmpty()) return {};
    bool ok = false;
    if (desktopPid.toLongLong(&ok) != pid || !ok) return {};
    QString name = QString::fromUtf8(desktopFile);
    name = name.mid(name.lastIndexOf(u'/') + 1);
    if (name.endsWith(QLatin1String(".desktop"))) name.chop(8);
    return name;
}

QString appImageFromEnvironment(const QByteArray& environ) {
    for (const QByteArray& entry : environ.split('\0')) {
        if (entry.startsWith("APPIMAGE=/")) return QString::fromUtf8(entry.mid(9));
    }
    return {};
}

QString flatpakIdFromInfo(const QByteArray& info) {
    bool inApplication = false;
    for (const QByteArray& raw : info.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inApplication = line == "[Application]";
        } else if (inApplication && line.startsWith("name=")) {
            return QString::fromUtf8(line.mid(5).trimmed());
        }
    }
    return {};
}

QString desktopIdFromCgroup(const QByteArray& cgroup) {
    for (const QByteArray& line : cgroup.split('\n')) {
        const QList<QByteArray> components = line.split('/');
        for (auto it = components.crbegin(); it != components.crend(); ++it) {
            QString unit = QString::fromUtf8(*it);
            if (!unit.startsWith(QLatin1String("app-"))) continue;
            unit.remove(0, 4);
            if (unit.endsWith(QLatin1String(".scope"))) {
                unit.chop(6);
            } else if (unit.endsWith(QLatin1String(".service"))) {
                unit.chop(8);
                const qsizetype at = unit.indexOf(u'@');
                if (at >= 0) unit.truncate(at);
            } else {
                continue;
            }
            // A dash inside an id is escaped ("\x2d"), so bare dashes separate the launcher,
            // the id and the random suffix of a scope.
            QStringList parts = unit.split(u'-', Qt::SkipEmptyParts);
            const bool scope = it->endsWith(".scope");
            if (scope && parts.size() >= 2) parts.removeLast();
            if (parts.isEmpty()) continue;
            return unescapeUnitName(parts.last());
        }
    }
    return {};
}

std::optional<QString> enclosingAppBundle(const QString& executablePath) {
    qsizetype end = executablePath.size();
    while (end > 0) {
        const qsizetype slash = executablePath.lastIndexOf(u'/', end - 1);
        if (slash < 0) break;
        const QString folder = executablePath.left(slash);
        if (folder.endsWith(QLatin1String(".app")) && folder.size() > 4 && !folder.endsWith(QLatin1String("/.app"))) {
            return folder;
        }
        end = slash;
    }
    return std::nullopt;
}

QList<RunningProcess> list(const QString& procRoot, std::optional<uid_t> owner) {
    QList<RunningProcess> out;
    const int rootFd = open(QFile::encodeName(procRoot).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) return out;
    DIR* dir = fdopendir(dup(rootFd));
    if (dir == nullptr) {
        close(rootFd);
        return out;
    }
    // Helpers of one application share its bundle; read each Info.plist once.
    struct BundleFacts {
        QString identifier;
        QString name;
    };
    QHash<QString, BundleFacts> bundles;

    while (const dirent* entry = readdir(dir)) {
        if (!isPidName(entry->d_name)) continue;
        const int pidFd = openat(rootFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (pidFd < 0) continue;
        struct stat st {};
        if (fstat(pidFd, &st) != 0 || (owner && st.st_uid != *owner)) {
            close(pidFd);
            continue;
        }
        RunningProcess process;
        process.pid = QByteArray(entry->d_name).toLongLong();
        process.name = QString::fromUtf8(readSmall(pidFd, "comm", 256)).trimmed();
        process.executablePath = readLinkAt(pidFd, "exe");
        const QByteArray environ = readSmall(pidFd, "environ", 1 << 20);
        // A Flatpak's sandbox says which application it is, whatever its environment holds: Flatpak writes
        // that file and the application cannot change it, while an environment is whatever its starter
        // chose. Trusting the environment over it would let a sandbox pass for another application, and
        // leave its own folder unguarded while it runs.
        process.desktopId = flatpakIdFromInfo(readRegularSmall(pidFd, "root/.flatpak-info", 1 << 16));
        if (process.desktopId.isEmpty()) process.desktopId = desktopIdFromEnvironment(environ, process.pid);
        process.appImagePath = appImageFromEnvironment(environ);
        if (process.desktopId.isEmpty()) process.desktopId = desktopIdFromCgroup(readSmall(pidFd, "cgroup", 1 << 16));
        close(pidFd);

        if (const auto bundle = enclosingAppBundle(process.executablePath)) {
            auto it = bundles.find(*bundle);
            if (it == bundles.end()) {
                it = bundles.insert(*bundle, BundleFacts{BundleInfo::bundleIdentifier(*bundle).value_or(QString()),
                                                         BundleInfo::bundleName(*bundle).value_or(QString())});
            }
            process.bundlePath = *bundle;
            process.bundleIdentifier = it->identifier;
            process.bundleName = it->name;
        }
        out.append(std::move(process));
    }
    closedir(dir);
    close(rootFd);
    std::sort(out.begin(), out.end(), [](const RunningProcess& a, const RunningProcess& b) { return a.pid < b.pid; });
    return out;
}

QList<RunningProcess> listOwn() { return list(QStringLiteral("/proc"), getuid()); }

}  // namespace RunningProcesses
