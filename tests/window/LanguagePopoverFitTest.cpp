// Every language cell of the language popover shows its native name and its region line whole, the
// selected cell (with its check) as well as the others, whichever language the window speaks and in
// both appearances.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>

#include "ShownWindow.h"
#include "appearance/AppFonts.h"
#include "window/HeaderTexts.h"
#include "window/LanguageCellLayout.h"
#include "window/LanguageChoice.h"
#include "window/LanguagePopover.h"
#include "window/PieceCapsuleButton.h"

using namespace WindowTest;

TEST(LanguagePopoverFit, EveryCellShowsItsNameAndRegionsWhole) {
    ShownWindow w;
    w.show();
    for (const char* appearance : {"obsidian", "dawn"}) {
        for (AppLanguage chosen : allAppLanguages()) {
            AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
            AppSettings::shared().setLanguageRaw(rawValue(chosen));
            w.header().findChild<PieceCapsuleButton*>(QStringLiteral("languageButton"))->click();
            LanguagePopover* popover = w.header().languagePopover();
            ASSERT_NE(popover, nullptr);
            QCoreApplication::processEvents();
            int selected = 0;
            for (AppLanguage cellLanguage : allAppLanguages()) {
                auto* cell = popover->findChild<QAbstractButton*>(QStringLiteral("languageCell-") + rawValue(cellLanguage));
                ASSERT_NE(cell, nullptr);
                const bool isSelected = LanguageChoice::isCellSelected(rawValue(chosen), cellLanguage, chosen);
                selected += isSelected;
                const LanguageCellLayout layout = LanguageCellLayout::of(cell->size(), cellLanguage, isSelected);
                const QString where = QStringLiteral("%1 %2, cell %3")
                                          .arg(QString::fromLatin1(appearance), rawValue(chosen), rawValue(cellLanguage));
                const qreal region =
                    QFontMetricsF(AppFonts::font(9.5, QFont::Normal, cellLanguage)).horizontalAdvance(LanguageChoice::regionLine(cellLanguage));
                EXPECT_LE(region, layout.region.width()) << where.toStdString();
                const qreal name =
                    QFontMetricsF(AppFonts::font(12, QFont::Bold, cellLanguage)).horizontalAdvance(HeaderTexts::nativeName(cellLanguage));
                EXPECT_LE(name, layout.name.width()) << where.toStdString();
                // Nothing stands on anything else, and everything stays inside the cell.
                const QRectF inside(cell->rect());
                for (const QRectF& piece : {layout.badge, layout.name, layout.region}) {
                    EXPECT_TRUE(inside.contains(piece)) << where.toStdString();
                }
                EXPECT_FALSE(layout.badge.intersects(layout.name) || layout.badge.intersects(layout.region));
                if (isSelected) {
                    EXPECT_TRUE(inside.contains(layout.check)) << where.toStdString();
                    EXPECT_FALSE(layout.check.intersects(layout.name) || layout.check.intersects(layout.region))
                        << where.toStdString();
                }
            }
            EXPECT_EQ(selected, 1);
            popover->hide();
            QCoreApplication::processEvents();
        }
    }
}
