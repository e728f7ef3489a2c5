#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <map>

#include <sys/stat.h>

#include "TestFiles.h"
#include "ChildRun.h"
#include "HomeFixture.h"
#include "platform/Cancellation.h"
#include "platform/Date.h"
#include "platform/Paths.h"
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

// The settings file is the program's own, no cleaning target: it lies in the config home the environment
// names as every program on the desktop reads it (an absolute path, wherever it points), not where the
// cleaning resolver would settle it.
TEST(UserDefaults, TheSettingsFileFollowsTheConfigHomeTheEnvironmentNames) {
    QTemporaryDir root;
    const QString home = root.path() + "/home/al";
    const QString inDefault = home + "/.config/Kestrale/Kestrale.ini";
    const struct {
        const char* what;
        QByteArray value;
        QString settings;
    } cases[] = {
        {"unset", {}, inDefault},
        {"empty", "", inDefault},
        {"relative", "dotfiles/config", inDefault},
        {"outside the home", (root.path() + "/elsewhere").toUtf8(), root.path() + "/elsewhere/Kestrale/Kestrale.ini"},
        {"the home itself", home.toUtf8(), home + "/Kestrale/Kestrale.ini"},
        {"standardised", (home + "//dotfiles/./config/").toUtf8(), home + "/dotfiles/config/Kestrale/Kestrale.ini"},
        {"bytes that are no text", "/srv/\xff/config", inDefault},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserDefaults::filePathFor(home, c.value).toStdString(), c.settings.toStdString()) << c.what;
    }

    // The program's own settings file is placed so. (In a child: the variable and the store's path stay
    // its own; the real home there is the test program's sandbox.)
    const QString elsewhere = root.path() + "/elsewhere";
    EXPECT_TRUE(runsToEndInChild(
        [&] {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(elsewhere));
            UserDefaults::setFilePath(QString());
            UserDefaults::setString("Kestrale.Key", "value");
            return UserDefaults::filePath() == elsewhere + "/Kestrale/Kestrale.ini" &&
                   QFile::exists(elsewhere + "/Kestrale/Kestrale.ini");
        },
        20));
}

// A user whose config home the cleaning resolver did not follow kept the settings in ~/.config: that file
// is copied to the new place once, so the places the user ignored stay ignored, nothing already at the new
// place is ever replaced, and a start without the variable still finds the settings where they were.
TEST(UserDefaults, AnEarlierSettingsFileIsTakenOverOnceAndNeverReplacesOne) {
    using UserDefaults::TakeOver;
    const QByteArray earlierText = "[General]\nKestrale.IgnoredPaths=\"[\\\"/home/al/Projects\\\"]\"\n";
    const QByteArray currentText = "[General]\nKestrale.Appearance=light\n";
    enum class Earlier { none, file, link, pipe };
    const struct {
        const char* what;
        Earlier earlier;
        bool current;               // a settings file at the new place already
        bool blockedFolder = false; // a file stands where the new place's folder would be made
        TakeOver outcome;
        bool settledOnEarlier = false;
    } cases[] = {
        {"nothing anywhere", Earlier::none, false, false, TakeOver::nothingToTake},
        {"only the earlier file", Earlier::file, false, false, TakeOver::tookOver},
        {"an earlier file reached through a link", Earlier::link, false, false, TakeOver::tookOver},
        {"both: the one at the new place is in use", Earlier::file, true, false, TakeOver::keptCurrent},
        {"a pipe where the earlier file was", Earlier::pipe, false, false, TakeOver::nothingToTake},
        {"the new place cannot be made", Earlier::file, false, true, TakeOver::failed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QString home = root.path() + "/home/al";
        const QString elsewhere = root.path() + "/elsewhere";
        ASSERT_TRUE(QDir().mkpath(home + "/.config/Kestrale"));
        ASSERT_TRUE(QDir().mkpath(home + "/dotfiles"));
        // The cleaning resolver keeps ~/.config for a config home outside the home: earlier versions kept
        // the settings there.
        const XdgHomes homes = XdgHomes::resolve(home, [&](const char* name) {
            return QByteArray(name) == "XDG_CONFIG_HOME" ? QFile::encodeName(elsewhere) : QByteArray();
        });
        const QString earlier = UserDefaults::earlierFilePathFor(homes);
        ASSERT_EQ(earlier, home + "/.config/Kestrale/Kestrale.ini");
        const QString current = UserDefaults::filePathFor(home, QFile::encodeName(elsewhere));
        switch (c.earlier) {
        case Earlier::none: break;
        case Earlier::file: HomeFixture::writeBytes(earlier, earlierText); break;
        case Earlier::link:
            HomeFixture::writeBytes(home + "/dotfiles/Kestrale.ini", earlierText);
            ASSERT_TRUE(QFile::link(home + "/dotfiles/Kestrale.ini", earlier));
            break;
        case Earlier::pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(earlier).constData(), 0600), 0); break;
        }
        if (c.current) HomeFixture::writeBytes(current, currentText);
        if (c.blockedFolder) HomeFixture::writeBytes(elsewhere, "not a folder");

        const QString settled = UserDefaults::settledFilePath(home, QFile::encodeName(elsewhere), homes);
        EXPECT_EQ(settled.toStdString(), (c.settledOnEarlier ? earlier : current).toStdString());
        EXPECT_EQ(UserDefaults::takeOver(earlier, current),
                  c.outcome == TakeOver::tookOver || c.outcome == TakeOver::keptCurrent ? TakeOver::keptCurrent
                                                                                       : c.outcome)
            << "a second start takes nothing over again";
        const auto ignoredIn = [](const QString& file) {
            const QString previous = UserDefaults::filePath();
            UserDefaults::setFilePath(file);
            const std::optional<QString> ignored = UserDefaults::string("Kestrale.IgnoredPaths");
            UserDefaults::setFilePath(previous);
            return ignored;
        };
        if (c.outcome == TakeOver::tookOver) {
            EXPECT_EQ(readAll(current), earlierText);
            // Copied: the earlier file (a dotfile manager's link and its file too) stays.
            EXPECT_EQ(readAll(earlier), earlierText);
            if (c.earlier == Earlier::link) {
                EXPECT_EQ(readAll(home + "/dotfiles/Kestrale.ini"), earlierText);
            }
            EXPECT_EQ(ignoredIn(settled), QString("[\"/home/al/Projects\"]"));
        }
        // A later start without the variable settles on ~/.config again and finds the ignore list there.
        const XdgHomes unset = XdgHomes::resolve(home, [](const char*) { return QByteArray(); });
        const QString settledUnset = UserDefaults::settledFilePath(home, {}, unset);
        EXPECT_EQ(settledUnset.toStdString(), earlier.toStdString());
        if (c.earlier == Earlier::file || c.earlier == Earlier::link) {
            EXPECT_EQ(ignoredIn(settledUnset), QString("[\"/home/al/Projects\"]"));
        }
        if (c.current) {
            EXPECT_EQ(readAll(current), currentText);
            EXPECT_EQ(readAll(earlier), earlierText);
        }
        if (c.outcome == TakeOver::failed) {
            EXPECT_EQ(readAll(earlier), earlierText);
        }
        const QStringList atNewPlace = QDir(Paths::parentPath(current)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_TRUE(atNewPlace.isEmpty() || atNewPlace == QStringList{"Kestrale.ini"})
            << "a part-written file is left: " << atNewPlace.join(", ").toStdString();
    }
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
