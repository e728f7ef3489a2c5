#include "DesktopHomeFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DesktopTest {
namespace {

QString at(const HomeFixture& home, const QString& relative) { return home.root() + u'/' + relative; }

void writeText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    HomeFixture::writeBytes(path, text.toUtf8());
}

void appendText(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::Append);
    file.write(text.toUtf8());
}

QString entryText(const QStringList& lines) {
    QString text = QStringLiteral("[Desktop Entry]\n");
    bool typed = false;
    for (const QString& line : lines) typed = typed || line.startsWith(QLatin1String("Type="));
    if (!typed) text += QStringLiteral("Type=Application\n");
    for (const QString& line : lines) text += line + u'\n';
    return text;
}

void link(const QString& target, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::link(target, path);
}

}  // namespace

DesktopAppRoots rootsFor(const HomeFixture& home) {
    DesktopAppRoots roots;
    roots.xdg.home = home.home();
    roots.xdg.dataHome = home.path(QStringLiteral(".local/share"));
    roots.xdg.configHome = home.path(QStringLiteral(".config"));
    roots.xdg.cacheHome = home.path(QStringLiteral(".cache"));
    roots.xdg.stateHome = home.path(QStringLiteral(".local/state"));
    roots.flatpakUserRoot = home.path(QStringLiteral(".local/share/flatpak"));
    roots.flatpakSystemRoot = at(home, QStringLiteral("flatpak"));
    roots.dataDirs = {at(home, QStringLiteral("usr/share")), roots.flatpakUserRoot + QStringLiteral("/exports/share"),
                      roots.flatpakSystemRoot + QStringLiteral("/exports/share"), at(home, QStringLiteral("snapd/desktop"))};
    roots.dpkgAdminDir = at(home, QStringLiteral("dpkg"));
    roots.snapMountDir = at(home, QStringLiteral("snap"));
    roots.snapBlobDir = at(home, QStringLiteral("snapd/snaps"));
    roots.snapDesktopDir = at(home, QStringLiteral("snapd/desktop/applications"));
    roots.appImageFolders = {home.path(QStringLiteral("Applications")), home.path(QStringLiteral(".local/bin"))};
    QDir().mkpath(roots.snapMountDir);
    return roots;
}

QString systemEntry(const HomeFixture& home, const QString& fileName, const QStringList& lines) {
    const QString path = at(home, QStringLiteral("usr/share/applications/") + fileName);
    writeText(path, entryText(lines));
    return path;
}

QString userEntry(const HomeFixture& home, const QString& fileName, const QStringList& lines) {
    const QString path = home.path(QStringLiteral(".local/share/applications/") + fileName);
    writeText(path, entryText(lines));
    return path;
}

void installPackage(const HomeFixture& home, const QString& package, qint64 kib, const QStringList& files) {
    appendText(at(home, QStringLiteral("dpkg/status")),
               QStringLiteral("Package: %1\nStatus: install ok installed\nPriority: optional\nInstalled-Size: %2\n"
                              "Description: a package\n more of its description\n\n")
                   .arg(package)
                   .arg(kib));
    writeText(at(home, QStringLiteral("dpkg/info/") + package + QStringLiteral(":amd64.list")),
              QStringLiteral("/.\n/usr\n") + files.join(u'\n') + u'\n');
}

void removedPackage(const HomeFixture& home, const QString& package) {
    appendText(at(home, QStringLiteral("dpkg/status")),
               QStringLiteral("Package: %1\nStatus: deinstall ok config-files\nInstalled-Size: 900000\n\n").arg(package));
}

QString installFlatpak(const HomeFixture& home, bool forUser, const QString& id, const QString& name, qint64 blocks) {
    const QString root = forUser ? home.path(QStringLiteral(".local/share/flatpak")) : at(home, QStringLiteral("flatpak"));
    const QString app = root + QStringLiteral("/app/") + id;
    fillAt(app + QStringLiteral("/x86_64/stable/0a1b2c/files/bin/payload"), blocks);
    link(QStringLiteral("0a1b2c"), app + QStringLiteral("/x86_64/stable/active"));
    link(QStringLiteral("x86_64/stable"), app + QStringLiteral("/current"));
    const QString entry = root + QStringLiteral("/exports/share/applications/") + id + QStringLiteral(".desktop");
    writeText(entry, entryText({QStringLiteral("Name=") + name, QStringLiteral("Exec=/usr/bin/flatpak run ") + id,
                                QStringLiteral("X-Flatpak=") + id, QStringLiteral("Icon=") + id}));
    return entry;
}

QString installSnap(const HomeFixture& home, const QString& name, const QString& revision, qint64 blocks) {
    QDir().mkpath(at(home, QStringLiteral("snap/") + name + u'/' + revision));
    link(revision, at(home, QStringLiteral("snap/") + name + QStringLiteral("/current")));
    fillAt(at(home, QStringLiteral("snapd/snaps/") + name + u'_' + revision + QStringLiteral(".snap")), blocks);
    const QString entry = at(home, QStringLiteral("snapd/desktop/applications/") + name + u'_' + name + QStringLiteral(".desktop"));
    writeText(entry, entryText({QStringLiteral("Name=") + name, QStringLiteral("Exec=/snap/bin/") + name,
                                QStringLiteral("X-SnapInstanceName=") + name}));
    return entry;
}

QString fillAt(const QString& path, qint64 blocks) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    HomeFixture::writeBytes(path, QByteArray(blocks * block, 'x'));
    return path;
}

}  // namespace DesktopTest
