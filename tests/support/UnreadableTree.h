#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

// A small tree in /tmp that every user may walk, with folders locked (mode 0) that an ordinary user
// cannot list, for tests of what a walk does with folders it cannot read. Root reads them anyway, so
// such a test measures as "nobody" when it runs as root: in ForkedChild::runAsUnprivileged, or in
// OrdinaryUser::run for engines that use the thread pool. The locks are lifted when the tree goes, so
// that it can be removed by any user.
class UnreadableTree {
public:
    UnreadableTree();
    ~UnreadableTree();
    UnreadableTree(const UnreadableTree&) = delete;
    UnreadableTree& operator=(const UnreadableTree&) = delete;

    bool isValid() const { return dir_.isValid(); }
    // Absolute path of a path relative to the tree.
    QString path(const QString& relative) const;
    // A folder (with its parents), open to every user.
    QString mkdir(const QString& relative);
    // A file of `size` real bytes (so it occupies blocks), with its parent folders.
    QString writeFile(const QString& relative, qint64 size);
    // Takes every right on the folder away from everyone but root.
    void lock(const QString& relative);

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/kestrale-unreadable-XXXXXX")};
    QStringList locked_;
};
