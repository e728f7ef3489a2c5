// Screenshots of the words a user of this desktop reads most (scripts/screenshots.sh sets KESTRALE_SHOT_DIR):
// the large-file inspector with its preview button, the banner of a one-item clean, the sidebar with the
// explorer's tab and the explorer itself, in English, Simplified Chinese and Japanese, dark and light. Skipped otherwise.
#include <gtest/gtest.h>

#include "JourneyWindow.h"
#include "appearance/ApplicationIcon.h"

namespace {

using namespace WindowTest;

}  // namespace

TEST(Gallery, SavesTheWordsOfThisDesktop) {
    const QString dir = qEnvironmentVariable("KESTRALE_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "KESTRALE_SHOT_DIR not set";
    QApplication::setWindowIcon(ApplicationIcon::icon());
    Journey j;
    j.world.home.writeFile("Videos/talk.mp4", 27 * journeyMiB, 'v');
    j.show();

    // One large file cleaned: its banner names it.
    j.open(Workspace::largeMedia);
    const LargeFileItem talk = j.scanner().largeFiles().first();
    j.scanner().toggleLargeFile(talk.id);
    j.hero().primaryButton()->click();
    ASSERT_NE(j.dialog(), nullptr);
    j.answer(true);
    ASSERT_TRUE(j.waitIdle());
    ASSERT_FALSE(j.bannerText().isEmpty());

    for (const char* language : {"en", "zh-Hans", "ja"}) {
        for (const char* appearance : {"obsidian", "dawn"}) {
            AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
            AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
            ASSERT_TRUE(j.waitIdle());
            j.open(Workspace::largeMedia);
            j.window->setState(&MainViewState::inspectedItem,
                               std::optional(InspectedItem{j.scanner().largeFiles().first()}));
            QCoreApplication::processEvents();
            j.window->grab().save(dir + QStringLiteral("/words-%1-%2.png").arg(QLatin1String(appearance), QLatin1String(language)));
            // The explorer, named by what it is.
            j.open(Workspace::explorer);
            spinUntil([&] { return j.window->explorer() && !j.window->explorer()->isScanningFolder(); });
            QCoreApplication::processEvents();
            j.window->grab().save(dir + QStringLiteral("/explorer-%1-%2.png").arg(QLatin1String(appearance), QLatin1String(language)));
        }
    }
}
