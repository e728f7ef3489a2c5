#include <gtest/gtest.h>

#include <QMap>

#include "QStringPrinting.h"
#include "platform/dirs/XdgHomes.h"

TEST(XdgHomes, AbsoluteValuesMoveAFolderAndAnythingElseKeepsItsDefault) {
    const QString home = QStringLiteral("/home/al");
    const struct {
        const char* what;
        QMap<QByteArray, QByteArray> environment;
        XdgHomes expected;
    } cases[] = {
        {"unset", {}, {home, "/home/al/.cache", "/home/al/.config", "/home/al/.local/share", "/home/al/.local/state"}},
        {"set",
         {{"XDG_CACHE_HOME", "/tmp/al-cache"}, {"XDG_CONFIG_HOME", "/srv/al/config"},
          {"XDG_DATA_HOME", "/srv/al/data"}, {"XDG_STATE_HOME", "/srv/al/state"}},
         {home, "/tmp/al-cache", "/srv/al/config", "/srv/al/data", "/srv/al/state"}},
        {"relative values are ignored",
         {{"XDG_CACHE_HOME", "cache"}, {"XDG_CONFIG_HOME", "./config"}, {"XDG_DATA_HOME", "~/data"},
          {"XDG_STATE_HOME", "../state"}},
         {home, "/home/al/.cache", "/home/al/.config", "/home/al/.local/share", "/home/al/.local/state"}},
        {"empty values are ignored",
         {{"XDG_CACHE_HOME", ""}, {"XDG_CONFIG_HOME", ""}},
         {home, "/home/al/.cache", "/home/al/.config", "/home/al/.local/share", "/home/al/.local/state"}},
        {"one set, the others default",
         {{"XDG_CACHE_HOME", "/var/cache/al/"}},
         {home, "/var/cache/al", "/home/al/.config", "/home/al/.local/share", "/home/al/.local/state"}},
        {"standardised", {{"XDG_CONFIG_HOME", "/srv//al/./config/../conf"}},
         {home, "/home/al/.cache", "/srv/al/conf", "/home/al/.local/share", "/home/al/.local/state"}},
        {"UTF-8 names", {{"XDG_DATA_HOME", "/srv/\xc3\xa9t\xc3\xa9/data"}},
         {home, "/home/al/.cache", "/home/al/.config", QStringLiteral("/srv/\u00e9t\u00e9/data"),
          "/home/al/.local/state"}},
    };
    for (const auto& c : cases) {
        const auto getenv = [&](const char* name) { return c.environment.value(QByteArray(name)); };
        EXPECT_EQ(XdgHomes::resolve(home, getenv), c.expected) << c.what;
    }
    EXPECT_EQ(XdgHomes::defaultsFor(home), cases[0].expected);
}

TEST(XdgHomes, ResolvedFoldersBelongToTheirHomeOnly) {
    const XdgHomes resolved = XdgHomes::resolve(QStringLiteral("/home/al"), [](const char* name) {
        return QByteArray(name) == "XDG_CACHE_HOME" ? QByteArray("/tmp/al-cache") : QByteArray();
    });
    EXPECT_EQ(resolved.forHome(QStringLiteral("/home/al/")), resolved);
    EXPECT_EQ(resolved.forHome(QStringLiteral("/home/al/Projects")),
              XdgHomes::defaultsFor(QStringLiteral("/home/al/Projects")));
}

TEST(XdgHomes, TheProcessEnvironmentMovesTheDataHomeOnlyWithAnAbsoluteValue) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/somewhere/data/");
    EXPECT_EQ(XdgHomes::fromEnvironment(QStringLiteral("/home/al")).dataHome, "/somewhere/data");
    qputenv("XDG_DATA_HOME", "relative/data");  // ignored as the XDG rules require
    EXPECT_EQ(XdgHomes::fromEnvironment(QStringLiteral("/home/al")).dataHome, "/home/al/.local/share");
    if (saved.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", saved);
}
