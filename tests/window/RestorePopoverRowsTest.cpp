// The restore popover's rows: kept by record across redraws, leaving and coming back along the
// restore's spring, and names given the row's width.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QUuid>

#include "ScannerTestAccess.h"
#include "ShownWindow.h"
#include "appearance/AppFonts.h"
#include "appearance/Animations.h"
#include "appearance/SpringRow.h"
#include "window/RestoreHistoryPopover.h"
#include "window/TopUtilityHeaderBar.h"
#include "workspaces/shared/ElidedLabel.h"

namespace {

using namespace WindowTest;

PurgeHistoryRecord recordNamed(const QString& id, const QString& name) {
    PurgeHistoryRecord record;
    record.id = id;
    record.batchID = QUuid::createUuid();
    record.name = name;
    record.originalURL = QUrl::fromLocalFile(QStringLiteral("/nowhere/") + id);
    record.trashedURL = QUrl::fromLocalFile(QStringLiteral("/nowhere/trash/") + id);
    record.sizeBytes = 27 * 1000 * 1000;
    return record;
}

RestoreHistoryPopover* openPopover(ShownWindow& w) {
    w.window->setState(&MainViewState::showRestoreHistoryPopover, true);
    QCoreApplication::processEvents();
    return w.header().restorePopover();
}

}  // namespace

// A record that leaves the history while the popover is open: with the animations switch off its row
// is gone at once; with it on the row stays in its place, unpressable, through every redraw until its
// motion ends, and a record that comes back takes its row back.
TEST(RestorePopoverRows, ALeavingRowStaysInPlaceAcrossRedrawsUntilItsMotionEnds) {
    ShownWindow w;
    w.show();
    const PurgeHistoryRecord a = recordNamed(QStringLiteral("a"), QStringLiteral("a.mov"));
    const PurgeHistoryRecord b = recordNamed(QStringLiteral("b"), QStringLiteral("b.mov"));
    const PurgeHistoryRecord c = recordNamed(QStringLiteral("c"), QStringLiteral("c.mov"));
    ScannerTestAccess(w.scanner()).setRecentPurgeRecords({a, b, c});
    RestoreHistoryPopover* popover = openPopover(w);
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->rowOrder(), (QStringList{"a", "b", "c"}));
    for (const QString& id : popover->rowOrder()) EXPECT_EQ(popover->rowFor(id)->presence(), 1.0) << "rows at hand stand";

    // Off: the end state at once.
    ScannerTestAccess(w.scanner()).setRecentPurgeRecords({a, c});
    EXPECT_EQ(popover->rowOrder(), (QStringList{"a", "c"}));
    EXPECT_EQ(popover->rowFor(QStringLiteral("b")), nullptr);

    // On: the row of "a" leaves but keeps its place through redraws.
    Animations::setEnabled(true);
    SpringRow* leaving = popover->rowFor(QStringLiteral("a"));
    ScannerTestAccess(w.scanner()).setRecentPurgeRecords({c});
    popover->rebuild();
    popover->rebuild();
    EXPECT_EQ(popover->rowFor(QStringLiteral("a")), leaving);
    EXPECT_EQ(popover->rowOrder(), (QStringList{"a", "c"}));
    EXPECT_TRUE(leaving->isLeaving());
    EXPECT_FALSE(leaving->row()->findChild<QPushButton*>(QStringLiteral("restoreRecordButton"))->isEnabled());
    EXPECT_FALSE(popover->rowFor(QStringLiteral("c"))->isLeaving());

    // It comes back before its motion ends: the same row, in the history's place, pressable again.
    ScannerTestAccess(w.scanner()).setRecentPurgeRecords({a, c});
    EXPECT_EQ(popover->rowFor(QStringLiteral("a")), leaving);
    EXPECT_FALSE(leaving->isLeaving());
    EXPECT_EQ(popover->rowOrder(), (QStringList{"a", "c"}));
    EXPECT_TRUE(leaving->row()->findChild<QPushButton*>(QStringLiteral("restoreRecordButton"))->isEnabled());

    // A record new to the open popover grows in rather than standing at once.
    ScannerTestAccess(w.scanner()).setRecentPurgeRecords({b, a, c});
    EXPECT_EQ(popover->rowOrder(), (QStringList{"b", "a", "c"}));
    EXPECT_LT(popover->rowFor(QStringLiteral("b"))->presence(), 1.0);
    Animations::setEnabled(false);
}

// A name takes the width its row leaves it, whole when it fits (also past the old fixed 170 px) and cut
// with "…" only when it does not, the whole name in its tooltip, in every language.
TEST(RestorePopoverRows, NamesTakeTheRowsWidthAndAreCutOnlyWhenTheyDoNotFit) {
    ShownWindow w;
    w.show();
    const QString fits = QStringLiteral("Quarterly review call, Q2.mov");
    const QString tooLong = QStringLiteral("A very long name of a screen recording made at the quarterly review.mov");
    for (const char* language : {"en", "ja", "zh-Hant"}) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
        ScannerTestAccess(w.scanner()).setRecentPurgeRecords(
            {recordNamed(QStringLiteral("fits"), fits), recordNamed(QStringLiteral("long"), tooLong)});
        RestoreHistoryPopover* popover = openPopover(w);
        ASSERT_NE(popover, nullptr);
        popover->rebuild();
        QCoreApplication::processEvents();
        auto nameOf = [&](const char* id) {
            return popover->rowFor(QString::fromLatin1(id))->row()->findChild<ElidedLabel*>(
                QStringLiteral("restoreRecordName"));
        };
        ElidedLabel* whole = nameOf("fits");
        ASSERT_NE(whole, nullptr);
        ASSERT_GT(QFontMetrics(AppFonts::font(11.5, QFont::DemiBold, AppLanguage::en)).horizontalAdvance(fits), 170)
            << "a name the old fixed width cut";
        EXPECT_GT(whole->width(), 170) << language;
        EXPECT_EQ(whole->shownText(), fits) << language;
        EXPECT_EQ(whole->toolTip(), fits);
        ElidedLabel* cut = nameOf("long");
        // Cut in its middle: the end, which tells alike names apart, stays in view.
        EXPECT_TRUE(cut->shownText().contains(QChar(0x2026))) << cut->shownText().toStdString();
        EXPECT_TRUE(cut->shownText().endsWith(QStringLiteral("review.mov"))) << cut->shownText().toStdString();
        EXPECT_EQ(cut->toolTip(), tooLong);
        // The size and the button keep their whole texts.
        for (QPushButton* button : popover->findChildren<QPushButton*>(QStringLiteral("restoreRecordButton"))) {
            if (button->isVisibleTo(popover)) EXPECT_GE(button->width(), button->sizeHint().width()) << language;
        }
        popover->hide();
        QCoreApplication::processEvents();
    }
}
