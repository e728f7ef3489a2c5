#include "TestFiles.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* standInName(StandIn kind) {
    switch (kind) {
    case StandIn::pipe: return "a named pipe";
    case StandIn::linkToPipe: return "a link to a named pipe";
    case StandIn::linkToEndlessDevice: return "a link to /dev/zero";
    }
    return "";
}

bool placeStandIn(const QString& path, StandIn kind) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    const auto fifo = [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; };
    switch (kind) {
    case StandIn::pipe: return fifo(path);
    case StandIn::linkToPipe: return fifo(path + QStringLiteral(".pipe")) && QFile::link(path + QStringLiteral(".pipe"), path);
    case StandIn::linkToEndlessDevice: return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    return false;
}

bool existsNoFollow(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool onAnotherDevice(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev != sb.st_dev;
}
