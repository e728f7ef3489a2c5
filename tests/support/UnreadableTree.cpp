#include "UnreadableTree.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

namespace {

void setMode(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

}  // namespace

UnreadableTree::UnreadableTree() {
    if (dir_.isValid()) setMode(dir_.path(), 0755);
}

UnreadableTree::~UnreadableTree() {
    for (const QString& folder : locked_) setMode(folder, 0755);
}

QString UnreadableTree::path(const QString& relative) const { return dir_.path() + u'/' + relative; }

QString UnreadableTree::mkdir(const QString& relative) {
    QString made = dir_.path();
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        made += u'/' + part;
        QDir().mkdir(made);
        setMode(made, 0755);
    }
    return made;
}

QString UnreadableTree::writeFile(const QString& relative, qint64 size) {
    const qsizetype slash = relative.lastIndexOf(u'/');
    if (slash > 0) mkdir(relative.left(slash));
    const QString file = path(relative);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly)) out.write(QByteArray(size, 'u'));
    out.close();
    setMode(file, 0644);
    return file;
}

void UnreadableTree::lock(const QString& relative) {
    const QString folder = mkdir(relative);
    setMode(folder, 0);
    locked_ << folder;
}
