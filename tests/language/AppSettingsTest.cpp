#include <gtest/gtest.h>

#include <QObject>
#include <QSettings>
#include <QStringList>

#include "QStringPrinting.h"
#include "core/text/DefaultLocale.h"
#include "language/AppSettings.h"
#include "platform/UserDefaults.h"

namespace {

// Starts every test from no stored language and appearance, and leaves none behind; the shared settings
// forget what they kept from the test before.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        UserDefaults::remove(QString::fromLatin1(AppSettings::languageKey));
        UserDefaults::remove(QString::fromLatin1(AppSettings::appearanceKey));
        AppSettings::shared().reload();
    }
};

// Records what one window hears of a signal, for as long as it lives.
template <typename Signal>
struct Listener {
    QObject context;
    QStringList heard;
    Listener(AppSettings& settings, Signal signal) {
        QObject::connect(&settings, signal, &context, [this](const QString& raw) { heard.append(raw); });
    }
};

}  // namespace

TEST_F(AppSettingsTest, DefaultsWhenNothingIsStored) {
    AppSettings& settings = AppSettings::shared();
    EXPECT_EQ(settings.languageRaw(), QStringLiteral("system"));
    EXPECT_EQ(settings.language(), AppLanguage::en) << "the suite's system language";
    EXPECT_EQ(settings.appearanceRaw(), QStringLiteral("obsidian"));
}

TEST_F(AppSettingsTest, TwoListenersFollowOneChange) {
    AppSettings& settings = AppSettings::shared();
    Listener firstWindow(settings, &AppSettings::languageRawChanged);
    Listener secondWindow(settings, &AppSettings::languageRawChanged);
    Listener looks(settings, &AppSettings::appearanceRawChanged);

    settings.setLanguageRaw(QStringLiteral("ja"));
    EXPECT_EQ(firstWindow.heard, QStringList{QStringLiteral("ja")});
    EXPECT_EQ(secondWindow.heard, QStringList{QStringLiteral("ja")});
    EXPECT_EQ(settings.language(), AppLanguage::ja);
    EXPECT_EQ(UserDefaults::string(QString::fromLatin1(AppSettings::languageKey)), QStringLiteral("ja"));
    EXPECT_TRUE(looks.heard.isEmpty());

    settings.setLanguageRaw(QStringLiteral("ja"));
    EXPECT_EQ(firstWindow.heard.size(), 1) << "storing the same text again changes nothing";

    settings.toggleAppearance();
    settings.toggleAppearance();
    EXPECT_EQ(looks.heard, (QStringList{QStringLiteral("dawn"), QStringLiteral("obsidian")}));
    EXPECT_EQ(settings.appearanceRaw(), QStringLiteral("obsidian"));
    EXPECT_EQ(firstWindow.heard.size(), 1);
}

TEST_F(AppSettingsTest, FollowingTheSystemStoresSystem) {
    AppSettings& settings = AppSettings::shared();
    settings.setLanguageRaw(QStringLiteral("zh-Hant"));
    Listener window(settings, &AppSettings::languageRawChanged);
    settings.setLanguageRaw(QStringLiteral("system"));
    EXPECT_EQ(window.heard, QStringList{QStringLiteral("system")});
    EXPECT_EQ(UserDefaults::string(QString::fromLatin1(AppSettings::languageKey)), QStringLiteral("system"));
    EXPECT_EQ(settings.language(), AppLanguage::en);
}

TEST_F(AppSettingsTest, UnknownStoredTextsStayUntilTheUserPicks) {
    UserDefaults::setString(QString::fromLatin1(AppSettings::languageKey), QStringLiteral("zh-hans"));
    UserDefaults::setString(QString::fromLatin1(AppSettings::appearanceKey), QStringLiteral("sepia"));
    AppSettings& settings = AppSettings::shared();
    settings.reload();

    EXPECT_EQ(settings.languageRaw(), QStringLiteral("zh-hans"));
    EXPECT_EQ(settings.language(), AppLanguage::en) << "read as following the system";
    EXPECT_EQ(settings.appearanceRaw(), QStringLiteral("sepia"));
    settings.setAppearanceRaw(QStringLiteral("dawn"));
    EXPECT_EQ(UserDefaults::string(QString::fromLatin1(AppSettings::languageKey)), QStringLiteral("zh-hans"))
        << "neither reading nor another setting's change rewrites it";

    settings.setLanguageRaw(QStringLiteral("zh-Hans"));
    EXPECT_EQ(UserDefaults::string(QString::fromLatin1(AppSettings::languageKey)), QStringLiteral("zh-Hans"));
    EXPECT_EQ(settings.language(), AppLanguage::zhHans);
}


TEST_F(AppSettingsTest, ReadOnceAndKeptUntilReloaded) {
    AppSettings& settings = AppSettings::shared();
    UserDefaults::setString(QString::fromLatin1(AppSettings::languageKey), QStringLiteral("ja"));
    settings.reload();
    EXPECT_EQ(settings.language(), AppLanguage::ja);
    EXPECT_EQ(settings.appearanceRaw(), QStringLiteral("obsidian"));
    Listener window(settings, &AppSettings::languageRawChanged);

    // Written behind its back: the kept value stands, and nothing is signalled.
    UserDefaults::setString(QString::fromLatin1(AppSettings::languageKey), QStringLiteral("en"));
    UserDefaults::setString(QString::fromLatin1(AppSettings::appearanceKey), QStringLiteral("dawn"));
    EXPECT_EQ(settings.languageRaw(), QStringLiteral("ja"));
    EXPECT_EQ(settings.appearanceRaw(), QStringLiteral("obsidian"));

    settings.reload();
    EXPECT_EQ(settings.languageRaw(), QStringLiteral("en"));
    EXPECT_EQ(settings.appearanceRaw(), QStringLiteral("dawn"));
    EXPECT_TRUE(window.heard.isEmpty());

    // A write through it is kept and stored at once.
    settings.setLanguageRaw(QStringLiteral("zh-Hant"));
    EXPECT_EQ(settings.language(), AppLanguage::zhHant);
    EXPECT_EQ(UserDefaults::string(QString::fromLatin1(AppSettings::languageKey)), QStringLiteral("zh-Hant"));
}

// The texts the engines build on the window's thread take the kept language, not a read of the settings
// file: a file changed behind the settings' back (as another program would) is not seen until reload().
TEST_F(AppSettingsTest, EngineTextsUseTheKeptLanguageUntilReloaded) {
    const QString key = QString::fromLatin1(AppSettings::languageKey);
    const auto writeBehindTheBack = [&key](const QString& raw) {
        QSettings file(UserDefaults::filePath(), QSettings::IniFormat);
        file.setValue(key, raw);
        file.sync();
    };
    const auto text = [] {
        return DefaultLocale::bi(QStringLiteral("Trash"), QStringLiteral("回收站"), std::nullopt, QStringLiteral("ゴミ箱"));
    };
    AppSettings& settings = AppSettings::shared();

    settings.setLanguageRaw(QStringLiteral("ja"));
    EXPECT_EQ(text(), QStringLiteral("ゴミ箱"));
    writeBehindTheBack(QStringLiteral("en"));
    EXPECT_EQ(text(), QStringLiteral("ゴミ箱")) << "the kept language, not the file";
    settings.setLanguageRaw(QStringLiteral("zh-Hans"));
    EXPECT_EQ(text(), QStringLiteral("回收站")) << "a change is followed at once";

    writeBehindTheBack(QStringLiteral("en"));
    settings.reload();
    EXPECT_EQ(text(), QStringLiteral("Trash")) << "forgotten: the file decides";
    EXPECT_EQ(settings.languageRaw(), QStringLiteral("en"));
    writeBehindTheBack(QStringLiteral("ja"));
    EXPECT_EQ(text(), QStringLiteral("Trash")) << "read once more and kept";

    // A write through the store in this process is no longer the kept language.
    UserDefaults::setString(key, QStringLiteral("ja"));
    EXPECT_EQ(text(), QStringLiteral("ゴミ箱"));
}
