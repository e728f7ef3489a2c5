// A whole scan and clean of a home whose XDG folders were moved onto the user's own files. Each case runs
// the test program again as a child inside a private tmpfs laid over the fixture, so that even a clean that
// goes wrong can reach nothing but the fixture, and the variables it is given never reach another test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "EventLoopWait.h"
#include "ForkedChild.h"
#include "HomeFixture.h"
#include "ScannerTestSupport.h"
#include "TestFiles.h"
#include "platform/Paths.h"
#include "platform/dirs/XdgHomes.h"
#include "scanner/StorageScanner.h"

namespace {

// Set in the child only: the fixture root, then one "VARIABLE=value" per line for the resolver.
constexpr char kChildSetup[] = "KESTRALE_MOVED_XDG_CHILD";
constexpr qint64 MiB = 1'048'576;
// A setup line that is no variable: the one line of the home's user-dirs.dirs.
constexpr char kUserDirsLine[] = "USER_DIRS_LINE";

// The user's own folders, each with a file well above every card's threshold, and the one real cache.
const QStringList& userFiles() {
    static const QStringList files{"Documents/letter.pdf", "Pictures/photo.jpg", "Music/song.mp3",
                                   "Projects/code/main.c", "Music/Cache/index.db"};
    return files;
}
constexpr char kRealCache[] = ".cache/someapp/blob";
constexpr char kOtherUsersFile[] = "other/Documents/theirs.pdf";  // beside the home, under its parent

QString fileAt(const QString& path, qint64 size) {
    QDir().mkpath(Paths::parentPath(path));
    HomeFixture::writeBytes(path, QByteArray(size, 'x'));
    return path;
}

// A scanner over `root`/home with its desktop, package database and Trash all inside `root`, and the XDG
// folders as the resolver makes of `variables`.
StorageScannerEnvironment environmentFor(const QString& root, const QMap<QByteArray, QByteArray>& variables) {
    const QString home = root + "/home";
    const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) { return variables.value(name); });
    StorageScannerEnvironment environment;
    environment.homeURL = Paths::fileUrl(home);
    environment.dataHome = homes.dataHome;
    ApplicationRoots& apps = environment.applicationRoots;
    apps.applicationsFolder = home + "/Applications";
    apps.installedApplicationFolders = {apps.applicationsFolder};
    apps.trashFolders = {home + "/.Trash", homes.dataHome + "/Trash"};
    apps.desktop = DesktopAppRoots::standard(homes, (root + "/usr/share").toUtf8());
    apps.desktop.dataDirs = {root + "/usr/share"};
    apps.desktop.flatpakSystemRoot = root + "/flatpak";
    apps.desktop.snapMountDir = root + "/snap";
    apps.desktop.snapBlobDir = root + "/snapd/snaps";
    apps.desktop.snapDesktopDir = root + "/snapd/desktop/applications";
    apps.desktop.dpkgAdminDir = root + "/dpkg";
    environment.captureRunningApps = [] { return RunningAppGuard::RunningAppsSnapshot{}; };
    environment.phases = ScanPhases::standard(apps);
    environment.phases.queryVolumeFigures = nullptr;
    environment.phases.queryDiskOverview = [](const QString&) { return DiskOverview{QStringLiteral("Fixture"), 1000, 400, 0}; };
    environment.cleaning.playSound = [](const QString&) {};
    environment.cleaning.reveal = [](const QUrl&) {};
    environment.cleaning.open = [](const QUrl&) {};
    return environment;
}

// What the child saw, one line per file: whether a place that holds it or lies inside its folder was
// offered, and whether it is still there after everything offered was cleaned.
QByteArray scanAndClean(const QString& root, const QMap<QByteArray, QByteArray>& variables) {
    const QString home = root + "/home";
    if (variables.contains(kUserDirsLine)) {
        QDir().mkpath(home + "/.config");
        QFile userDirs(home + "/.config/user-dirs.dirs");
        if (!userDirs.open(QIODevice::WriteOnly)) return "no user-dirs.dirs";
        userDirs.write(variables.value(kUserDirsLine) + '\n');
    }
    for (const QString& relative : userFiles()) fileAt(home + "/" + relative, 3 * MiB);
    fileAt(home + "/" + kRealCache, 3 * MiB);
    fileAt(root + "/" + kOtherUsersFile, 3 * MiB);
    // An application whose name is that of a user folder: a config or data home moved onto the home would
    // make ~/Music its leftovers, and ~/Music/Cache its cache.
    QDir().mkpath(root + "/usr/share/applications");
    QFile entry(root + "/usr/share/applications/music.desktop");
    if (!entry.open(QIODevice::WriteOnly)) return "no desktop entry";
    entry.write("[Desktop Entry]\nType=Application\nName=Music\nExec=/usr/bin/music\n");
    entry.close();
    // Installed by a package above the 5 MiB an application must weigh to be listed.
    QDir().mkpath(root + "/dpkg/info");
    QFile status(root + "/dpkg/status");
    QFile list(root + "/dpkg/info/music:amd64.list");
    if (!status.open(QIODevice::WriteOnly) || !list.open(QIODevice::WriteOnly)) return "no package database";
    status.write("Package: music\nStatus: install ok installed\nInstalled-Size: 9000\n\n");
    list.write("/.\n/usr\n" + QFile::encodeName(root + "/usr/share/applications/music.desktop") + "\n");
    status.close();
    list.close();
    QDir().mkpath(home + "/Applications");

    StorageScanner scanner(environmentFor(root, variables));
    scanner.startInstantScan();
    if (!spinUntil([&] { return !scanner.isScanning(); }, 120000)) return "the scan did not end";
    const QStringList offered = ScannerTest::offeredPaths(scanner);

    scanner.setAllSafeCards(true);
    scanner.purgeSelectedSafeCaches();
    if (!spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000)) return "the clean did not end";
    scanner.setAllInstalledApps(true, true);
    scanner.uninstallSelectedApps(true);
    if (!spinUntil([&] { return !scanner.isPurgingAnimation(); }, 60000)) return "the slimming did not end";

    QByteArray report;
    const auto line = [&](const QString& file) {
        bool wasOffered = false;
        for (const QString& place : offered) wasOffered |= Paths::isSameOrInside(file, place);
        report += Paths::abbreviatingHome(file, home).toUtf8() + (wasOffered ? " offered" : " not offered") +
                  (existsNoFollow(file) ? ", kept\n" : ", gone\n");
    };
    for (const QString& relative : userFiles()) line(home + "/" + relative);
    line(root + "/" + kOtherUsersFile);
    line(home + "/" + kRealCache);
    return report;
}

QMap<QByteArray, QByteArray> parseSetup(const QByteArray& setup, QString* root) {
    QList<QByteArray> lines = setup.split('\n');
    *root = QFile::decodeName(lines.takeFirst());
    QMap<QByteArray, QByteArray> variables;
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) variables.insert(line.left(equals), line.mid(equals + 1));
    }
    return variables;
}

// Runs this program's child case with `setup` in its environment, inside the tmpfs, and answers its report.
QByteArray runChild(const QString& root, const QByteArray& setup) {
    const pid_t child = ::fork();
    if (child < 0) return "cannot fork";
    if (child == 0) {
        ::setenv(kChildSetup, setup.constData(), 1);
        const QByteArray log = QFile::encodeName(root + "/child.log");
        if (FILE* out = std::freopen(log.constData(), "w", stdout)) (void)out;
        ::alarm(300);  // a hang ends as a failure, not a stuck run
        const char* argv[] = {"/proc/self/exe", "--gtest_filter=MovedXdgHomesChild.*", nullptr};
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return "lost the child";
    QFile report(root + "/report");
    if (!report.open(QIODevice::ReadOnly)) {
        QFile log(root + "/child.log");
        return "no report (status " + QByteArray::number(status) + "): " + (log.open(QIODevice::ReadOnly) ? log.readAll() : "");
    }
    return report.readAll();
}

}  // namespace

TEST(MovedXdgHomes, AScanAndCleanNeverOfferOrTouchTheUsersFolders) {
    const QByteArray expected = "~/Documents/letter.pdf not offered, kept\n"
                                "~/Pictures/photo.jpg not offered, kept\n"
                                "~/Music/song.mp3 not offered, kept\n"
                                "~/Projects/code/main.c not offered, kept\n"
                                "~/Music/Cache/index.db not offered, kept\n"
                                "ROOT/other/Documents/theirs.pdf not offered, kept\n"
                                "~/.cache/someapp/blob offered, gone\n";
    const struct {
        const char* what;
        QStringList variables;  // "NAME=value", @home and @root standing for the fixture's folders
    } cases[] = {
        {"cache home at the home", {"XDG_CACHE_HOME=@home"}},
        {"cache home above the home", {"XDG_CACHE_HOME=@root"}},
        {"config home at the home", {"XDG_CONFIG_HOME=@home"}},
        {"data home at the home", {"XDG_DATA_HOME=@home"}},
        {"cache, config and data homes at the home",
         {"XDG_CACHE_HOME=@home", "XDG_CONFIG_HOME=@home", "XDG_DATA_HOME=@home", "XDG_STATE_HOME=@home/"}},
        // The file names Documents in a form a shell reads, or in one that cannot be told: either way the
        // cache home moved onto it is not followed.
        {"cache home on Documents, named unquoted",
         {"XDG_CACHE_HOME=@home/Documents", "USER_DIRS_LINE=XDG_DOCUMENTS_DIR=$HOME/Documents"}},
        {"cache home on Documents, named with ${HOME}",
         {"XDG_CACHE_HOME=@home/Documents", "USER_DIRS_LINE=XDG_DOCUMENTS_DIR=\"${HOME}/Documents\""}},
        {"cache home on Documents, named after export",
         {"XDG_CACHE_HOME=@home/Documents", "USER_DIRS_LINE=export XDG_DOCUMENTS_DIR=\"$HOME/Documents\""}},
        {"cache home on Documents, named with text after the quote",
         {"XDG_CACHE_HOME=@home/Documents", "USER_DIRS_LINE=XDG_DOCUMENTS_DIR=\"$HOME/Documents\" more"}},
        // A file that turns Documents off, or names the home's parent for it, still leaves ~/Documents the
        // user's: the cache home moved onto it is not followed either.
        {"cache home on Documents, which the file turns off",
         {"XDG_CACHE_HOME=@home/Documents", "USER_DIRS_LINE=XDG_DOCUMENTS_DIR=\"$HOME/\""}},
        {"cache home on Documents, which the file puts above the home",
         {"XDG_CACHE_HOME=@home/Documents", "USER_DIRS_LINE=XDG_DOCUMENTS_DIR=\"$HOME/..\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HomeFixture fixture;
        const QString root = fixture.root();
        QByteArray setup = QFile::encodeName(root);
        for (QString variable : c.variables) {
            variable.replace("@home", root + "/home").replace("@root", root);
            setup += '\n' + variable.toUtf8();
        }
        const auto answer =
            ForkedChild::runOnPrivateTmpfs(root, "size=64m,mode=0755", [&] { return runChild(root, setup); });
        ASSERT_TRUE(answer.has_value());
        if (answer->startsWith("skip: ")) GTEST_SKIP() << answer->mid(6).constData();
        EXPECT_EQ(QString::fromUtf8(*answer).replace(root, "ROOT").toStdString(), expected.toStdString());
    }
}

// The child of the case above; without its variable it does nothing.
TEST(MovedXdgHomesChild, ScansAndCleansTheFixtureItIsGiven) {
    const QByteArray setup = qgetenv(kChildSetup);
    if (setup.isEmpty()) GTEST_SKIP() << "runs only as the child of MovedXdgHomes";
    QString root;
    const QMap<QByteArray, QByteArray> variables = parseSetup(setup, &root);
    const QByteArray report = scanAndClean(root, variables);
    QFile out(root + "/report");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(report);
}
