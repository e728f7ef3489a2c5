// The three popovers stand on their own opaque surface, and every word in them reads at WCAG AA
// (4.5:1) against what is really painted behind it, in both appearances and in English and Japanese.
// The measure is taken on the rendered popover, so a background painted by Qt itself (a scroll area's
// white fill, a system button bezel) is caught as well as a wrong ink. With KESTRALE_SHOT_DIR set,
// the rendered popovers are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "Contrast.h"
#include "ShownWindow.h"
#include "core/ignore/IgnoreListManager.h"
#include "window/LanguagePopover.h"
#include "window/PieceCapsuleButton.h"
#include "window/RestoreHistoryPopover.h"
#include "window/sidebar/SafetyWhiteListPopover.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/TrustSidebar.h"
#include "workspaces/shared/ElidedLabel.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;

// The colour most of `area` is painted in, and the one of its pixels that stands out from it most:
// the text's full ink, since glyph stems of these sizes reach it.
double strongestContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    }
    QRgb surface = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) most = it.value(), surface = it.key();
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, Contrast::ratio(QColor::fromRgb(it.key()), QColor::fromRgb(surface)));
    }
    return best;
}

// Every shown text of the popover: labels and buttons with words.
void expectReadable(QWidget* popover, const QString& look) {
    QCoreApplication::processEvents();
    const QImage image = popover->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dir = qEnvironmentVariable("KESTRALE_SHOT_DIR");
    if (!dir.isEmpty()) image.save(dir + QLatin1Char('/') + popover->objectName() + QLatin1Char('-') + look + QStringLiteral(".png"));
    int measured = 0;
    const auto measure = [&](QWidget* widget, const QString& text) {
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(popover) || widget->width() < 2) return;
        const QRect area(widget->mapTo(popover, QPoint()), widget->size());
        EXPECT_GE(strongestContrast(image, area), 4.5) << qPrintable(look) << ": " << qPrintable(text);
        ++measured;
    };
    for (QLabel* label : popover->findChildren<QLabel*>()) measure(label, label->text());
    for (ElidedLabel* label : popover->findChildren<ElidedLabel*>()) measure(label, label->text());
    for (QAbstractButton* button : popover->findChildren<QAbstractButton*>()) measure(button, button->text());
    EXPECT_GT(measured, 0) << qPrintable(look);
    // The surface is opaque where the words are: nothing of the window behind shows through.
    const QPoint middle(popover->width() / 2, popover->height() / 2);
    EXPECT_EQ(popover->grab().toImage().pixelColor(middle).alpha(), 255) << qPrintable(look);
}

}  // namespace

TEST(PopoverLook, EveryTextReadsOnThePopoversOwnSurfaceInBothAppearances) {
    ShownWindow w;
    IgnoreListManager& ignore = IgnoreListManager::shared();
    ignore.reloadFromStorage();
    w.world.home.writeFile("Movies/holiday-with-a-rather-long-name.mov", 26 * MiB, 'm');
    const QString home = w.world.home.home();
    ignore.addIgnoredBatch({QUrl::fromLocalFile(home + "/Projects/old"), QUrl::fromLocalFile("/srv/shared/archive")});
    w.show();
    w.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    w.hero().primaryButton()->click();
    w.answer(true);
    ASSERT_TRUE(w.waitIdle());
    ASSERT_EQ(w.scanner().recentPurgeRecords().size(), 1);

    const struct {
        const char* appearance;
        const char* language;
    } looks[] = {{"obsidian", "en"}, {"dawn", "en"}, {"obsidian", "ja"}, {"dawn", "ja"}};
    for (const auto& look : looks) {
        const QString name = QString::fromLatin1(look.appearance) + QLatin1Char('-') + QString::fromLatin1(look.language);
        AppSettings::shared().setAppearanceRaw(QString::fromLatin1(look.appearance));
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(look.language));
        ASSERT_TRUE(w.waitIdle());

        w.header().findChild<PieceCapsuleButton*>(QStringLiteral("restoreHistoryButton"))->click();
        ASSERT_NE(w.header().restorePopover(), nullptr);
        ASSERT_NE(w.header().restorePopover()->findChild<QWidget*>(QStringLiteral("restoreRow")), nullptr);
        expectReadable(w.header().restorePopover(), name);
        w.header().restorePopover()->hide();

        w.header().findChild<PieceCapsuleButton*>(QStringLiteral("languageButton"))->click();
        ASSERT_NE(w.header().languagePopover(), nullptr);
        expectReadable(w.header().languagePopover(), name);
        w.header().languagePopover()->hide();

        TrustSidebar* sidebar = w.window->findChild<TrustSidebar*>();
        QTest::mouseClick(sidebar->safetyButton(), Qt::LeftButton);
        ASSERT_NE(sidebar->safetyPopover(), nullptr);
        ASSERT_EQ(sidebar->safetyPopover()->shownPaths().size(), 2);
        expectReadable(sidebar->safetyPopover(), name);
        sidebar->safetyPopover()->close();
    }
    ignore.resetAll();
}

namespace {

// The popover shows only its panel: a window of its own that is opaque and shaped by a mask, so a screen
// without a compositor has no translucent corner to show black. Every pixel the mask lets through is
// opaque, the corners are left out, the middle and the arrow's tip are in.
void expectOpaqueAndShaped(QWidget* popover, const QPoint& arrowTip, const std::string& where) {
    QCoreApplication::processEvents();
    EXPECT_FALSE(popover->testAttribute(Qt::WA_TranslucentBackground)) << where;
    const QRegion shown = popover->mask();
    ASSERT_FALSE(shown.isEmpty()) << where;
    EXPECT_FALSE(shown.contains(QPoint(0, 0))) << where;
    EXPECT_FALSE(shown.contains(QPoint(popover->width() - 1, popover->height() - 1))) << where;
    EXPECT_TRUE(shown.contains(popover->rect().center())) << where;
    EXPECT_TRUE(shown.contains(arrowTip)) << where;
    const QImage image = popover->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int translucent = 0;
    for (const QRect& part : shown) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) translucent += qAlpha(image.pixel(x, y)) < 255;
        }
    }
    EXPECT_EQ(translucent, 0) << where;
}

}  // namespace

TEST(PopoverLook, ThePopoversAreOpaqueAndShapedInBothAppearances) {
    ShownWindow w;
    w.show();
    for (const char* appearance : {"dawn", "obsidian"}) {
        AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
        ASSERT_TRUE(w.waitIdle());
        auto* languageButton = w.header().findChild<PieceCapsuleButton*>(QStringLiteral("languageButton"));
        languageButton->click();
        QWidget* language = w.header().languagePopover();
        ASSERT_NE(language, nullptr);
        const QPoint languageTip = language->mapFromGlobal(languageButton->mapToGlobal(QPoint(languageButton->width() / 2, 0)));
        expectOpaqueAndShaped(language, QPoint(languageTip.x(), 2), std::string(appearance) + " language");
        language->hide();

        TrustSidebar* sidebar = w.window->findChild<TrustSidebar*>();
        QTest::mouseClick(sidebar->safetyButton(), Qt::LeftButton);
        QWidget* safety = sidebar->safetyPopover();
        ASSERT_NE(safety, nullptr);
        const QPoint buttonMiddle = safety->mapFromGlobal(
            sidebar->safetyButton()->mapToGlobal(QPoint(0, sidebar->safetyButton()->height() / 2)));
        expectOpaqueAndShaped(safety, QPoint(2, buttonMiddle.y()), std::string(appearance) + " safety list");
        sidebar->safetyPopover()->close();
    }
}
