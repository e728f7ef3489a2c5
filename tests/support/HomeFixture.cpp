#include "HomeFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "PlistBytes.h"
#include "platform/files/RemoveTree.h"

HomeFixture::HomeFixture() {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    for (const char* folder : {"Library/Caches", "Library/Application Support", "Library/Containers",
                               "Library/Preferences", "Desktop", "Downloads", "Documents", "Movies",
                               "Applications"}) {
        mkdir(QString::fromLatin1(folder));
    }
    QDir().mkpath(trashFiles());
    QDir().mkpath(trashInfo());
}

HomeFixture::~HomeFixture() {
    if (dir_.isValid()) RemoveTree::remove(dir_.path());
}

QString HomeFixture::root() const { return dir_.path(); }
QString HomeFixture::home() const { return dir_.path() + QStringLiteral("/home"); }
QString HomeFixture::dataHome() const { return dir_.path() + QStringLiteral("/data"); }
QString HomeFixture::trashFiles() const { return dataHome() + QStringLiteral("/Trash/files"); }
QString HomeFixture::trashInfo() const { return dataHome() + QStringLiteral("/Trash/info"); }
QString HomeFixture::settingsFile() const { return dir_.path() + QStringLiteral("/settings.ini"); }

QString HomeFixture::path(const QString& relative) const {
    if (relative.isEmpty()) return home();
    return home() + u'/' + relative;
}

QString HomeFixture::mkdir(const QString& relative) {
    const QString p = path(relative);
    QDir().mkpath(p);
    return p;
}

void HomeFixture::writeBytes(const QString& absolutePath, const QByteArray& content) {
    QDir().mkpath(QFileInfo(absolutePath).absolutePath());
    QFile f(absolutePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write fixture file");
    f.write(content);
    f.close();
}

QString HomeFixture::writeFile(const QString& relative, qint64 size, char fill, std::optional<Date> modified) {
    return writeFile(relative, QByteArray(static_cast<qsizetype>(size), fill), modified);
}

QString HomeFixture::writeFile(const QString& relative, const QByteArray& content, std::optional<Date> modified) {
    const QString p = path(relative);
    writeBytes(p, content);
    if (modified) setModified(relative, *modified);
    return p;
}

QString HomeFixture::fifo(const QString& relative) {
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    if (::mkfifo(QFile::encodeName(p).constData(), 0644) != 0) throw std::runtime_error("cannot create pipe");
    return p;
}

QString HomeFixture::hardLink(const QString& existingRelative, const QString& linkRelative) {
    const QString link = path(linkRelative);
    QDir().mkpath(QFileInfo(link).absolutePath());
    if (::link(QFile::encodeName(path(existingRelative)).constData(), QFile::encodeName(link).constData()) != 0) {
        throw std::runtime_error("cannot create hard link");
    }
    return link;
}

QString HomeFixture::symlink(const QString& target, const QString& linkRelative) {
    const QString link = path(linkRelative);
    QDir().mkpath(QFileInfo(link).absolutePath());
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) != 0) {
        throw std::runtime_error("cannot create symbolic link");
    }
    return link;
}

void HomeFixture::setModified(const QString& relative, Date when) {
    const double unix = when.unixSeconds();
    timespec times[2];
    times[0].tv_sec = static_cast<time_t>(unix);
    times[0].tv_nsec = static_cast<long>((unix - static_cast<double>(times[0].tv_sec)) * 1e9);
    times[1] = times[0];
    utimensat(AT_FDCWD, QFile::encodeName(path(relative)).constData(), times, AT_SYMLINK_NOFOLLOW);
}

QString HomeFixture::makeAppBundle(const QString& relative, const QString& bundleId, const QString& name,
                                   qint64 payload, const QMap<QString, QString>& extraKeys) {
    const QString bundle = mkdir(relative);
    QList<std::pair<QString, QString>> entries;
    if (!bundleId.isEmpty()) entries.append({QStringLiteral("CFBundleIdentifier"), bundleId});
    if (!name.isEmpty()) entries.append({QStringLiteral("CFBundleName"), name});
    for (auto it = extraKeys.cbegin(); it != extraKeys.cend(); ++it) entries.append({it.key(), it.value()});
    writeBytes(bundle + QStringLiteral("/Contents/Info.plist"), xmlStringDictionaryPlist(entries));
    const QString exe = name.isEmpty() ? QFileInfo(relative).completeBaseName() : name;
    writeBytes(bundle + QStringLiteral("/Contents/MacOS/") + exe, QByteArray(static_cast<qsizetype>(payload), 'b'));
    return bundle;
}

qint64 HomeFixture::allocatedSize(const QString& absolutePath) {
    struct stat st {};
    if (lstat(QFile::encodeName(absolutePath).constData(), &st) != 0) return 0;
    return static_cast<qint64>(st.st_blocks) * 512;
}
