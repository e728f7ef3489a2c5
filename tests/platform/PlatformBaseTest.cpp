#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <map>

#include <sys/stat.h>

#include "TestFiles.h"
#include "ChildRun.h"
#include "HomeFixture.h"
#include "platform/Cancellation.h"
#include "platform/Date.h"
#include "platform/PreferredLanguages.h"
#include "platform/RealHome.h"
#include "platform/UserDefaults.h"

TEST(Date, UnixConversionKeepsPrecision) {
    const Date d = Date::fromUnixSeconds(978307200.0 + 123.456789);
    EXPECT_NEAR(d.secondsSince2001, 123.456789, 1e-6);
    EXPECT_DOUBLE_EQ(Date::fromUnix(978307200, 500'000'000).secondsSince2001, 0.5);
    EXPECT_LT(Date{1.0}, Date{2.0});
    EXPECT_GT(Date::now().secondsSince2001, 7.0e8);
}

TEST(UserDefaults, ReadsBooleansLikeUserDefaults) {
    const std::pair<QVariant, std::optional<bool>> cases[] = {
        {QVariant(true), true},         {QVariant(false), false},        {QVariant("YES"), true},
        {QVariant("yes"), true},        {QVariant("NO"), false},         {QVariant("true"), true},
        {QVariant("false"), false},     {QVariant("1"), true},           {QVariant("0"), false},
        {QVariant(2), true},            {QVariant("maybe"), std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        UserDefaults::setValue("Test.Bool", stored);
        EXPECT_EQ(UserDefaults::boolean("Test.Bool"), expected) << stored.toString().toStdString();
    }
    UserDefaults::remove("Test.Bool");
    EXPECT_FALSE(UserDefaults::boolean("Test.Bool").has_value());
    EXPECT_FALSE(UserDefaults::contains("Test.Bool"));
}

TEST(UserDefaults, UsesTheFileTestsSet) {
    QTemporaryDir dir;
    const QString previous = UserDefaults::filePath();
    UserDefaults::setFilePath(dir.path() + "/x.ini");
    UserDefaults::setString("Kestrale.Key", "value");
    EXPECT_TRUE(QFile::exists(dir.path() + "/x.ini"));
    EXPECT_EQ(UserDefaults::string("Kestrale.Key"), QString("value"));
    UserDefaults::setFilePath(previous);
    EXPECT_FALSE(UserDefaults::string("Kestrale.Key").has_value());
}

// The settings file lies in the config home the one resolver settled, so a hostile $XDG_CONFIG_HOME (outside
// the home, the home itself, a user folder, a link) leaves it in ~/.config.
TEST(UserDefaults, TheSettingsFileFollowsAConfigHomeOnlyWhereTheResolverDoes) {
    QTemporaryDir root;
    const QString home = root.path() + "/home/al";
    for (const char* folder : {".config", "Documents", "dotfiles/config"}) ASSERT_TRUE(QDir().mkpath(home + "/" + folder));
    ASSERT_TRUE(QDir().mkpath(root.path() + "/elsewhere"));
    ASSERT_TRUE(QFile::link(home + "/dotfiles/config", home + "/linked"));
    const QString inDefault = home + "/.config/Kestrale/Kestrale.ini";
    const struct {
        const char* what;
        QString value;
        QString settings;
    } cases[] = {
        {"unset", {}, inDefault},
        {"outside the home", root.path() + "/elsewhere", inDefault},
        {"the home itself", home, inDefault},
        {"a user folder", home + "/Documents", inDefault},
        {"through a link", home + "/linked", inDefault},
        {"a real folder inside the home", home + "/dotfiles/config", home + "/dotfiles/config/Kestrale/Kestrale.ini"},
    };
    for (const auto& c : cases) {
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            return QByteArray(name) == "XDG_CONFIG_HOME" ? c.value.toUtf8() : QByteArray();
        });
        EXPECT_EQ(UserDefaults::filePathFor(homes).toStdString(), c.settings.toStdString()) << c.what;
    }

    // The program's own settings file is placed so, whatever the variable says. (In a child: the variable
    // and the store's path stay its own.)
    const QString hostile = root.path() + "/elsewhere";
    EXPECT_TRUE(runsToEndInChild(
        [&] {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(hostile));
            UserDefaults::setFilePath(QString());
            const QString path = UserDefaults::filePath();
            return path == UserDefaults::filePathFor(XdgHomes::ofRealHome()) && !path.startsWith(hostile);
        },
        20));
}

TEST(Cancellation, ScopeInstallsTokenForThisThreadOnly) {
    EXPECT_FALSE(isTaskCancelled());
    std::stop_source source;
    {
        CancellationScope scope(source.get_token());
        EXPECT_FALSE(isTaskCancelled());
        source.request_stop();
        EXPECT_TRUE(isTaskCancelled());
        {
            std::stop_source inner;
            CancellationScope nested(inner.get_token());
            EXPECT_FALSE(isTaskCancelled());
        }
        EXPECT_TRUE(isTaskCancelled());
    }
    EXPECT_FALSE(isTaskCancelled());
}

TEST(Cancellation, RunOffSeesItsToken) {
    std::stop_source source;
    source.request_stop();
    auto future = runOff(source.get_token(), [] { return isTaskCancelled(); });
    EXPECT_TRUE(future.result());
    std::stop_source fresh;
    EXPECT_FALSE(runOff(fresh.get_token(), [] { return isTaskCancelled(); }).result());
}

TEST(PreferredLanguages, ParsesLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> env;
        QStringList expected;
    };
    const Case cases[] = {
        {{{"LANG", "zh_TW.UTF-8"}}, {"zh-TW"}},
        {{{"LANGUAGE", "ja_JP:en"}, {"LANG", "de_DE.UTF-8"}}, {"ja-JP", "en", "de-DE"}},
        {{{"LC_ALL", "fr_FR@euro"}, {"LANG", "en_US"}}, {"fr-FR"}},
        {{{"LANG", "C"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto got = PreferredLanguages::fromEnvironment([&](const char* name) {
            auto it = c.env.find(name);
            return it == c.env.end() ? QByteArray() : QByteArray::fromStdString(it->second);
        });
        EXPECT_EQ(got, c.expected);
    }
}

TEST(RealHome, IsAnAbsolutePath) { EXPECT_TRUE(RealHome::path().startsWith('/')); }

TEST(HomeFixture, BuildsMacShapedHomeWithRealBytes) {
    HomeFixture fx;
    const QString file = fx.writeFile("Library/Caches/a/data.bin", 10000);
    EXPECT_GE(HomeFixture::allocatedSize(file), 10000);
    fx.hardLink("Library/Caches/a/data.bin", "Library/Caches/a/link.bin");
    fx.symlink(file, "Desktop/alias");
    const QString app = fx.makeAppBundle("Applications/Foo.app", "com.example.foo", "Foo");
    EXPECT_TRUE(QFile::exists(app + "/Contents/Info.plist"));
    EXPECT_TRUE(QFile::exists(fx.trashFiles()));
    EXPECT_FALSE(fx.home().startsWith(RealHome::path() + "/"));
}

// The settings file lies in the config home, where anything may stand. A pipe, or a link to one or to an
// endless device, reads as no settings without holding the reader, and a write leaves it as it is.
TEST(UserDefaults, ASettingsFileThatIsNoFileReadsAsNoSettings) {
    for (const StandIn kind : kStandIns) {
        SCOPED_TRACE(standInName(kind));
        QTemporaryDir dir;
        const QString path = dir.filePath("Kestrale.ini");
        ASSERT_TRUE(placeStandIn(path, kind));
        EXPECT_TRUE(runsToEndInChild(
            [&path] {
                UserDefaults::setFilePath(path);
                const bool emptyBefore = !UserDefaults::value("Language").has_value();
                UserDefaults::setString("Language", "ja");
                struct stat st {};
                return emptyBefore && !UserDefaults::string("Language").has_value() &&
                       ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
            },
            20));
    }
}
