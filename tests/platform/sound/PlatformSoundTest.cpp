#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "HomeFixture.h"
#include "platform/sound/PlatformSound.h"

TEST(PlatformSound, SystemNamesMapToTheFreedesktopTheme) {
    QTemporaryDir theme;
    HomeFixture::writeBytes(theme.path() + QStringLiteral("/complete.oga"), "OggS");
    const struct {
        const char* name;
        std::optional<QString> file;
    } cases[] = {
        {"Glass", theme.path() + QStringLiteral("/complete.oga")},
        {"Funk", std::nullopt},  // dialog-warning.oga is missing from this theme
        {"Basso", std::nullopt},
        {"glass", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformSound::themeFile(QString::fromLatin1(c.name), theme.path()), c.file) << c.name;
    }
}

TEST(PlatformSound, NothingPlaysWithoutAnInstalledPlayer) {
    QStringList played;
    PlatformSound::setPlayer(nullptr);
    PlatformSound::play(QStringLiteral("Glass"));
    PlatformSound::setPlayer([&](const QString& file) { played.append(file); });
    PlatformSound::play(QStringLiteral("NoSuchSound"));
    PlatformSound::play(QStringLiteral("Glass"));
    PlatformSound::setPlayer(nullptr);
    // The system theme may be missing where the tests run; then nothing is played at all.
    if (PlatformSound::themeFile(QStringLiteral("Glass"))) {
        EXPECT_EQ(played, QStringList{*PlatformSound::themeFile(QStringLiteral("Glass"))});
    } else {
        EXPECT_TRUE(played.isEmpty());
    }
}
