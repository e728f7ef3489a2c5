// Qt's own dialogs (the folder chooser) speak the window's language and follow it when it changes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "QStringPrinting.h"
#include "language/AppSettings.h"
#include "language/QtTranslations.h"
#include "platform/UserDefaults.h"

namespace {

class QtTranslationsTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        UserDefaults::remove(QString::fromLatin1(AppSettings::languageKey));
        AppSettings::shared().reload();
    }
};

QString lookIn() { return QCoreApplication::translate("QFileDialog", "Look in:"); }
QString cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

}  // namespace

TEST_F(QtTranslationsTest, QtsWordsFollowTheWindowsLanguageAndLeaveWithEnglish) {
    const QString folder = QtTranslations::defaultFolder();
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_ja.qm"))) {
        // scripts/install-deps.sh installs them, so a missing file is a broken setup, not a reason to pass.
        // Only a machine that says so on purpose may go without them.
        if (qEnvironmentVariableIsSet("KESTRALE_WITHOUT_QT_TRANSLATIONS")) {
            GTEST_SKIP() << "Qt's translations are not installed in " << folder.toStdString()
                         << " and KESTRALE_WITHOUT_QT_TRANSLATIONS is set";
        }
        FAIL() << "Qt's translations (qt6-translations-l10n, which scripts/install-deps.sh installs) are missing in "
               << folder.toStdString() << "; set KESTRALE_WITHOUT_QT_TRANSLATIONS=1 to run without them";
    }
    AppSettings& settings = AppSettings::shared();
    settings.setLanguageRaw(QStringLiteral("en"));
    QtTranslations translations(settings);
    EXPECT_EQ(translations.installedFile(), QString());
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));

    // One object follows every change, in both directions.
    const struct {
        const char* language;
        const char* file;  // empty: Qt's own English
    } steps[] = {{"zh-Hans", "qtbase_zh_CN.qm"}, {"ja", "qtbase_ja.qm"}, {"zh-Hant", "qtbase_zh_TW.qm"},
                 {"en", ""},                     {"ja", "qtbase_ja.qm"}};
    for (const auto& step : steps) {
        settings.setLanguageRaw(QString::fromLatin1(step.language));
        const QString file = QString::fromLatin1(step.file);
        EXPECT_EQ(QFileInfo(translations.installedFile()).fileName(), file) << step.language;
        if (file.isEmpty()) {
            EXPECT_EQ(lookIn(), QStringLiteral("Look in:")) << step.language;
            EXPECT_EQ(cancel(), QStringLiteral("Cancel")) << step.language;
        } else {
            EXPECT_NE(lookIn(), QStringLiteral("Look in:")) << step.language;
            EXPECT_NE(cancel(), QStringLiteral("Cancel")) << step.language;
        }
    }
    EXPECT_EQ(cancel(), QStringLiteral("キャンセル"));
}

TEST_F(QtTranslationsTest, AFolderWithoutTheFileKeepsQtsEnglish) {
    AppSettings::shared().setLanguageRaw(QStringLiteral("ja"));
    QtTranslations translations(AppSettings::shared(), QStringLiteral("/nonexistent-translations"));
    EXPECT_EQ(translations.installedFile(), QString());
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
}
