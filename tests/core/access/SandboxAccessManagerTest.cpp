#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "AccessTestSupport.h"

namespace {

QString storedPath(SandboxScope scope) {
    const auto data = UserDefaults::data(SandboxAccessManager::bookmarkKey(scope));
    return data ? QString::fromUtf8(*data) : QString();
}

}  // namespace

TEST(SandboxAccessManager, OutsideTheSandboxGrantsBothFoldersAndProbesTheRealHome) {
    AccessFixture f;
    *f.probeAnswer = true;
    SandboxAccessManager manager(f.environment(false));

    EXPECT_FALSE(manager.isSandboxed());
    EXPECT_TRUE(manager.homeGranted());
    EXPECT_TRUE(manager.applicationsGranted());
    EXPECT_EQ(manager.grantedHomeURL(), f.homeUrl());
    EXPECT_TRUE(manager.coversWholeHome());
    EXPECT_EQ(manager.grantedHomeDisplayName(), "home");
    EXPECT_TRUE(manager.hasFullDiskAccess());
    EXPECT_FALSE(manager.bookmarkWasStale());
    EXPECT_EQ(*f.probedHomes, QStringList{f.home.home()});
    EXPECT_TRUE(f.panelRequests->empty());
    // Nothing is stored for grants that need no bookmark.
    EXPECT_FALSE(UserDefaults::contains(SandboxAccessManager::bookmarkKey(SandboxScope::home)));
}

TEST(SandboxAccessManager, OutsideTheSandboxRevokeChangesNothing) {
    AccessFixture f;
    SandboxAccessManager manager(f.environment(false));
    ChangeCounter spy(manager);
    for (SandboxScope scope : SandboxScopes::all) manager.revoke(scope);
    EXPECT_TRUE(manager.homeGranted());
    EXPECT_TRUE(manager.applicationsGranted());
    EXPECT_EQ(manager.grantedHomeURL(), f.homeUrl());
    EXPECT_EQ(spy.count, 0);
}

TEST(SandboxAccessManager, RefreshPublishesOnlyAChangedAnswer) {
    AccessFixture f;
    *f.probeAnswer = false;
    SandboxAccessManager manager(f.environment(false));
    EXPECT_FALSE(manager.hasFullDiskAccess());
    ChangeCounter spy(manager);

    EXPECT_FALSE(manager.refreshFullDiskAccessStatus());
    EXPECT_EQ(spy.count, 0);

    *f.probeAnswer = true;
    EXPECT_TRUE(manager.refreshFullDiskAccessStatus());
    EXPECT_TRUE(manager.hasFullDiskAccess());
    EXPECT_EQ(spy.count, 1);

    EXPECT_TRUE(manager.refreshFullDiskAccessStatus());
    EXPECT_EQ(spy.count, 1);
}

TEST(SandboxAccessManager, InsideTheSandboxStartsUngrantedAndNeverProbes) {
    AccessFixture f;
    SandboxAccessManager manager(f.environment(true));
    EXPECT_TRUE(manager.isSandboxed());
    EXPECT_FALSE(manager.homeGranted());
    EXPECT_FALSE(manager.applicationsGranted());
    EXPECT_FALSE(manager.grantedHomeURL().has_value());
    EXPECT_FALSE(manager.coversWholeHome());
    EXPECT_EQ(manager.grantedHomeDisplayName(), "");
    EXPECT_FALSE(manager.bookmarkWasStale());

    ChangeCounter spy(manager);
    EXPECT_FALSE(manager.refreshFullDiskAccessStatus());
    EXPECT_FALSE(manager.hasFullDiskAccess());
    EXPECT_TRUE(f.probedHomes->empty());
    EXPECT_EQ(spy.count, 0);
}

TEST(SandboxAccessManager, PanelOpensAtTheScopesFolderWithTheGivenTexts) {
    AccessFixture f;
    SandboxAccessManager manager(f.environment(true));
    f.answerPanel(std::nullopt);
    EXPECT_EQ(manager.requestAccess(SandboxScope::home, "Grant", "Choose your home"),
              SandboxGrantOutcome::cancelled());
    EXPECT_EQ(manager.requestAccess(SandboxScope::applications, "Allow", "Choose Applications"),
              SandboxGrantOutcome::cancelled());
    ASSERT_EQ(f.panelRequests->size(), 2u);
    EXPECT_EQ((*f.panelRequests)[0].startFolder, f.homeUrl());
    EXPECT_EQ((*f.panelRequests)[0].prompt, "Grant");
    EXPECT_EQ((*f.panelRequests)[0].message, "Choose your home");
    EXPECT_EQ((*f.panelRequests)[1].startFolder, f.applicationsUrl());
    EXPECT_FALSE(manager.homeGranted());
    EXPECT_FALSE(manager.applicationsGranted());
}

TEST(SandboxAccessManager, AnyHomeChoiceIsGrantedAndStored) {
    struct Case {
        const char* name;
        QString chosen;  // absolute path, possibly not standardised
        QString expected;
        bool covers;
        QString displayName;
    };
    AccessFixture f;
    const QString h = f.home.home();
    const QString parent = QDir(h).absoluteFilePath("..");
    const QString parentClean = QDir::cleanPath(parent);
    const Case cases[] = {
        {"home itself", h, h, true, "home"},
        {"parent", parent, parentClean, true, parentClean.section('/', -1)},
        {"disk root", "/", "/", true, "/"},
        {"Documents", h + "/Documents/", h + "/Documents", false, "Documents"},
        {"unrelated", "/usr/share", "/usr/share", false, "share"},
    };
    for (const Case& c : cases) {
        SandboxAccessManager manager(f.environment(true));
        f.answerPanel(QUrl::fromLocalFile(c.chosen));
        EXPECT_EQ(manager.requestAccess(SandboxScope::home, "Grant", "msg"), SandboxGrantOutcome::granted())
            << c.name;
        EXPECT_TRUE(manager.homeGranted()) << c.name;
        EXPECT_EQ(manager.grantedHomeURL(), QUrl::fromLocalFile(c.expected)) << c.name;
        EXPECT_EQ(manager.coversWholeHome(), c.covers) << c.name;
        EXPECT_EQ(manager.grantedHomeDisplayName(), c.displayName) << c.name;
        EXPECT_EQ(storedPath(SandboxScope::home), c.expected) << c.name;
        EXPECT_FALSE(manager.applicationsGranted()) << c.name;
    }
}

TEST(SandboxAccessManager, ApplicationsOutsideItsFolderIsRefusedWithTheChoice) {
    AccessFixture f;
    SandboxAccessManager manager(f.environment(true));
    ChangeCounter spy(manager);
    f.answerPanel(f.url("Documents"));
    EXPECT_EQ(manager.requestAccess(SandboxScope::applications, "Allow", "msg"),
              SandboxGrantOutcome::outside(f.url("Documents")));
    EXPECT_FALSE(manager.applicationsGranted());
    EXPECT_FALSE(UserDefaults::contains(SandboxAccessManager::bookmarkKey(SandboxScope::applications)));
    EXPECT_EQ(spy.count, 0);

    // An earlier grant survives a refused choice.
    f.answerPanel(f.applicationsUrl());
    EXPECT_EQ(manager.requestAccess(SandboxScope::applications, "Allow", "msg"), SandboxGrantOutcome::granted());
    f.answerPanel(f.url("Applications/Sub"));
    EXPECT_EQ(manager.requestAccess(SandboxScope::applications, "Allow", "msg"),
              SandboxGrantOutcome::outside(f.url("Applications/Sub")));
    EXPECT_TRUE(manager.applicationsGranted());
    EXPECT_EQ(storedPath(SandboxScope::applications), f.home.path("Applications"));

    // An ancestor of the Applications folder is granted.
    f.answerPanel(f.homeUrl());
    EXPECT_EQ(manager.requestAccess(SandboxScope::applications, "Allow", "msg"), SandboxGrantOutcome::granted());
    EXPECT_EQ(storedPath(SandboxScope::applications), f.home.home());
}

TEST(SandboxAccessManager, StoredGrantsAreRenewedAtStartUp) {
    AccessFixture f;
    {
        SandboxAccessManager first(f.environment(true));
        f.answerPanel(f.url("Documents"));
        first.requestAccess(SandboxScope::home, "", "");
        f.answerPanel(f.applicationsUrl());
        first.requestAccess(SandboxScope::applications, "", "");
    }
    SandboxAccessManager second(f.environment(true));
    EXPECT_TRUE(second.homeGranted());
    EXPECT_EQ(second.grantedHomeURL(), f.url("Documents"));
    EXPECT_TRUE(second.applicationsGranted());
    EXPECT_FALSE(second.bookmarkWasStale());
    EXPECT_TRUE(f.panelRequests->size() == 2u);
}

TEST(SandboxAccessManager, AGrantWhoseFolderIsGoneIsDroppedUntilTheNextGrant) {
    AccessFixture f;
    const QString doomed = f.home.mkdir("Doomed");
    {
        SandboxAccessManager first(f.environment(true));
        f.answerPanel(QUrl::fromLocalFile(doomed));
        first.requestAccess(SandboxScope::home, "", "");
        f.answerPanel(f.applicationsUrl());
        first.requestAccess(SandboxScope::applications, "", "");
    }
    ASSERT_TRUE(QDir(doomed).removeRecursively());

    SandboxAccessManager manager(f.environment(true));
    EXPECT_FALSE(manager.homeGranted());
    EXPECT_FALSE(manager.grantedHomeURL().has_value());
    EXPECT_TRUE(manager.bookmarkWasStale());
    EXPECT_FALSE(UserDefaults::contains(SandboxAccessManager::bookmarkKey(SandboxScope::home)));
    // The other scope is renewed independently.
    EXPECT_TRUE(manager.applicationsGranted());

    f.answerPanel(f.homeUrl());
    EXPECT_EQ(manager.requestAccess(SandboxScope::home, "", ""), SandboxGrantOutcome::granted());
    EXPECT_FALSE(manager.bookmarkWasStale());
}

TEST(SandboxAccessManager, UnreadableStoredDataIsDropped) {
    AccessFixture f;
    for (const QByteArray& junk : {QByteArray("relative/path"), QByteArray(""), QByteArray("\xff\xfe")}) {
        UserDefaults::setValue(SandboxAccessManager::bookmarkKey(SandboxScope::applications), junk);
        SandboxAccessManager manager(f.environment(true));
        EXPECT_FALSE(manager.applicationsGranted()) << junk.toStdString();
        EXPECT_TRUE(manager.bookmarkWasStale()) << junk.toStdString();
        EXPECT_FALSE(UserDefaults::contains(SandboxAccessManager::bookmarkKey(SandboxScope::applications)));
    }
}

namespace {

// Bookmarks whose behaviour a test scripts: resolving reports staleness, access may be refused, and
// every opening and closing of access is recorded.
struct ScriptedBookmarks {
    bool stale = false;
    bool refuseAccess = false;
    int created = 0;
    QStringList log;

    FolderBookmarks make() {
        FolderBookmarks b;
        b.create = [this](const QUrl& u) -> std::optional<QByteArray> {
            ++created;
            return ("fresh:" + u.toLocalFile()).toUtf8();
        };
        b.resolve = [this](const QByteArray& d) -> std::optional<FolderBookmarks::Resolved> {
            QString text = QString::fromUtf8(d);
            text.remove(QRegularExpression("^(fresh|old):"));
            return FolderBookmarks::Resolved{QUrl::fromLocalFile(text), stale};
        };
        b.startAccess = [this](const QUrl& u) {
            log << "start " + u.toLocalFile();
            return !refuseAccess;
        };
        b.stopAccess = [this](const QUrl& u) { log << "stop " + u.toLocalFile(); };
        return b;
    }
};

}  // namespace

TEST(SandboxAccessManager, AStaleButResolvableGrantIsUsedAndRenewed) {
    AccessFixture f;
    ScriptedBookmarks scripted;
    scripted.stale = true;
    const QString key = SandboxAccessManager::bookmarkKey(SandboxScope::home);
    UserDefaults::setValue(key, QByteArray("old:") + f.home.home().toUtf8());

    auto env = f.environment(true);
    env.bookmarks = scripted.make();
    SandboxAccessManager manager(env);
    EXPECT_TRUE(manager.homeGranted());
    EXPECT_EQ(manager.grantedHomeURL(), f.homeUrl());
    EXPECT_FALSE(manager.bookmarkWasStale());
    EXPECT_EQ(UserDefaults::data(key), QByteArray("fresh:") + f.home.home().toUtf8());
    EXPECT_EQ(scripted.log, QStringList{"start " + f.home.home()});
}

TEST(SandboxAccessManager, AGrantWhoseAccessIsRefusedIsDropped) {
    AccessFixture f;
    ScriptedBookmarks scripted;
    scripted.refuseAccess = true;
    const QString key = SandboxAccessManager::bookmarkKey(SandboxScope::home);
    UserDefaults::setValue(key, QByteArray("old:") + f.home.home().toUtf8());

    auto env = f.environment(true);
    env.bookmarks = scripted.make();
    SandboxAccessManager manager(env);
    EXPECT_FALSE(manager.homeGranted());
    EXPECT_TRUE(manager.bookmarkWasStale());
    EXPECT_FALSE(UserDefaults::contains(key));
    EXPECT_EQ(scripted.created, 0);
}

TEST(SandboxAccessManager, RegrantingAndRevokingCloseTheEarlierAccess) {
    AccessFixture f;
    ScriptedBookmarks scripted;
    auto env = f.environment(true);
    env.bookmarks = scripted.make();
    SandboxAccessManager manager(env);
    ChangeCounter spy(manager);

    f.answerPanel(f.url("Documents"));
    manager.requestAccess(SandboxScope::home, "", "");
    f.answerPanel(f.homeUrl());
    manager.requestAccess(SandboxScope::home, "", "");
    manager.revoke(SandboxScope::home);
    manager.revoke(SandboxScope::applications);

    const QString docs = f.home.path("Documents");
    const QString h = f.home.home();
    EXPECT_EQ(scripted.log, (QStringList{"start " + docs, "stop " + docs, "start " + h, "stop " + h}));
    EXPECT_FALSE(manager.homeGranted());
    EXPECT_FALSE(manager.grantedHomeURL().has_value());
    EXPECT_FALSE(UserDefaults::contains(SandboxAccessManager::bookmarkKey(SandboxScope::home)));
    EXPECT_GE(spy.count, 3);
}

TEST(SandboxAccessManager, RevokeLeavesTheStaleFlagAlone) {
    AccessFixture f;
    UserDefaults::setValue(SandboxAccessManager::bookmarkKey(SandboxScope::home), QByteArray("/no/such/folder"));
    f.answerPanel(f.applicationsUrl());
    SandboxAccessManager manager(f.environment(true));
    ASSERT_TRUE(manager.bookmarkWasStale());
    manager.revoke(SandboxScope::applications);
    EXPECT_TRUE(manager.bookmarkWasStale());
}

TEST(SandboxAccessManager, RefusedOrMissingChoicesChangeNothing) {
    AccessFixture f;
    SandboxAccessManager manager(f.environment(true));
    ChangeCounter spy(manager);
    for (const std::optional<QUrl>& answer :
         {std::optional<QUrl>{}, std::optional<QUrl>{QUrl()}, std::optional<QUrl>{QUrl("https://example.com/x")}}) {
        f.answerPanel(answer);
        EXPECT_EQ(manager.requestAccess(SandboxScope::home, "", ""), SandboxGrantOutcome::cancelled());
    }
    EXPECT_FALSE(manager.homeGranted());
    EXPECT_EQ(spy.count, 0);
}

TEST(SandboxAccessEnvironment, TheContainerVariableAloneMakesTheRunSandboxed) {
    const QByteArray saved = qgetenv("APP_SANDBOX_CONTAINER_ID");
    const bool wasSet = qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID");
    qunsetenv("APP_SANDBOX_CONTAINER_ID");
    EXPECT_FALSE(SandboxAccessEnvironment::current().isSandboxed);
    qputenv("APP_SANDBOX_CONTAINER_ID", "");
    EXPECT_TRUE(SandboxAccessEnvironment::current().isSandboxed);
    qputenv("APP_SANDBOX_CONTAINER_ID", "com.example.container");
    const SandboxAccessEnvironment env = SandboxAccessEnvironment::current();
    EXPECT_TRUE(env.isSandboxed);
    EXPECT_EQ(env.applicationsURL, QUrl::fromLocalFile("/Applications"));
    EXPECT_TRUE(env.realHomeURL.isLocalFile());
    EXPECT_TRUE(env.picker);
    if (wasSet) qputenv("APP_SANDBOX_CONTAINER_ID", saved);
    else qunsetenv("APP_SANDBOX_CONTAINER_ID");
}
