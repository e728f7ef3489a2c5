#include "RawNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <stdexcept>

namespace RawNames {

QByteArray nativePath(const QString& folder, const QByteArray& name) { return QFile::encodeName(folder) + '/' + name; }

void writeRawFile(const QByteArray& path, const QByteArray& content) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot create " + path.toStdString());
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path.toStdString());
        }
        done += written;
    }
    ::close(fd);
}

void writeRawFile(const QByteArray& path, qint64 size) {
    writeRawFile(path, QByteArray(static_cast<qsizetype>(size), 'r'));
}

void makeRawFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0755) != 0) throw std::runtime_error("cannot create " + path.toStdString());
}

}  // namespace RawNames
