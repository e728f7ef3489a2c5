#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "platform/Date.h"

// A temporary home folder shaped like a macOS home (Library/Caches, Library/Application Support,
// Library/Containers, Desktop, Downloads, Documents, Movies, Applications) plus a data home holding a
// freedesktop Trash. Files hold real bytes, so their allocated size is known: a file of n bytes
// occupies ceil(n / 4096) * 4096 bytes on the usual file systems (use allocatedSize() to be exact).
class HomeFixture {
public:
    HomeFixture();
    // Removes the tree by its bytes, so entries named without an exact text (see RawNames) go too.
    ~HomeFixture();

    QString root() const;      // the temporary folder holding everything
    QString home() const;      // <root>/home
    QString dataHome() const;  // <root>/data, the XDG data home (its Trash is <root>/data/Trash)
    QString trashFiles() const;
    QString trashInfo() const;
    QString settingsFile() const;

    // Absolute path of a path relative to the home folder.
    QString path(const QString& relative) const;

    QString mkdir(const QString& relative);
    // Writes `size` bytes of `fill` (created with parent folders); sets the modification time when given.
    QString writeFile(const QString& relative, qint64 size, char fill = 'x', std::optional<Date> modified = {});
    QString writeFile(const QString& relative, const QByteArray& content, std::optional<Date> modified = {});
    QString hardLink(const QString& existingRelative, const QString& linkRelative);
    QString symlink(const QString& target, const QString& linkRelative);
    // A named pipe (FIFO): opening it for reading blocks until a writer comes, which none ever does.
    QString fifo(const QString& relative);
    void setModified(const QString& relative, Date when);

    // A bundle "<relative>" (e.g. "Applications/Foo.app") with Contents/Info.plist (XML) carrying the
    // identifier, name and extra string keys, and an executable of `payload` bytes.
    QString makeAppBundle(const QString& relative, const QString& bundleId, const QString& name = {},
                          qint64 payload = 8192, const QMap<QString, QString>& extraKeys = {});

    // Allocated bytes of one file or link (lstat st_blocks * 512).
    static qint64 allocatedSize(const QString& absolutePath);

    static void writeBytes(const QString& absolutePath, const QByteArray& content);

private:
    QTemporaryDir dir_;
};
