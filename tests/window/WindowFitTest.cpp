// Nothing the window shows as a figure is cut off, and no two controls of the header, the hero or a
// workspace's chip row sit on each other: the whole window on the journey home, at its minimum size and
// at a large one, in every workspace, in English and Japanese (and the two Chinese at the minimum size).
// With KESTRALE_FIT_SHOT_DIR set each case is also saved there as a PNG to look at.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QUuid>

#include "JourneyWindow.h"
#include "ScannerTestAccess.h"
#include "UnreadableCounts.h"
#include "scanner/ScriptedPhases.h"
#include "appearance/BadgePillView.h"
#include "appearance/LuminousOrbitalRingView.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/CategoryChip.h"
#include "workspaces/shared/ScanProgressCard.h"
#include "workspaces/shared/SearchCapsule.h"
#include "workspaces/shared/UnreadableFoldersLine.h"
#include "workspaces/dev/ProjectBloatRows.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "window/AnchoredPopover.h"
#include "window/LanguagePopover.h"
#include "window/RestoreHistoryPopover.h"
#include "window/ThemedQuestion.h"
#include "window/sidebar/SafetyWhiteListPopover.h"
#include "window/sidebar/SidebarTab.h"

namespace {

using namespace WindowTest;

// Any digit: a size, a count or a percentage.
bool showsFigure(const QString& text) { return text.contains(QRegularExpression(QStringLiteral("\\d"))); }

QString wordsOf(const PieceCapsuleButton& button) {
    QString words;
    for (const CapsulePiece& piece : button.pieces()) {
        if (piece.kind == CapsulePiece::Kind::text || piece.kind == CapsulePiece::Kind::tag) words += piece.text + u' ';
    }
    return words;
}

// Whether the widget and every parent up to the window are shown.
bool shownInWindow(const QWidget* widget) { return widget->isVisibleTo(widget->window()) && widget->isVisible(); }

// The part of `widget` left visible by its parents, in window coordinates.
QRect visibleRect(const QWidget* widget) {
    const QWidget* window = widget->window();
    QRect rect(widget->mapTo(window, QPoint()), widget->size());
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        rect &= QRect(up->mapTo(window, QPoint()), up->size());
    }
    return rect;
}

// Where a figure is cut: each problem as one line naming the widget and its text.
QStringList cutFigures(QWidget& window) {
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shownInWindow(label) || label->wordWrap() || !showsFigure(label->text())) continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width()) {
            cut << QStringLiteral("label %1 \"%2\" needs %3 has %4")
                       .arg(label->objectName(), label->text())
                       .arg(needed)
                       .arg(label->contentsRect().width());
        }
    }
    for (PieceCapsuleButton* button : window.findChildren<PieceCapsuleButton*>()) {
        if (!shownInWindow(button) || !showsFigure(wordsOf(*button))) continue;
        if (button->width() < button->sizeHint().width()) {
            cut << QStringLiteral("capsule %1 \"%2\" needs %3 has %4")
                       .arg(button->objectName(), wordsOf(*button))
                       .arg(button->sizeHint().width())
                       .arg(button->width());
        }
        const QRect shown = visibleRect(button);
        if (shown.size() != button->size()) {
            cut << QStringLiteral("capsule %1 \"%2\" is clipped by its parents").arg(button->objectName(), wordsOf(*button));
        }
    }
    for (CapsuleButton* button : window.findChildren<CapsuleButton*>()) {
        if (!shownInWindow(button) || !showsFigure(button->text())) continue;
        if (button->width() < button->sizeHint().width()) {
            cut << QStringLiteral("capsule %1 \"%2\" needs %3 has %4")
                       .arg(button->objectName(), button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
        }
    }
    // A tool button squeezed below its text cuts the middle out of it.
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (!shownInWindow(button) || button->text().isEmpty()) continue;
        if (button->width() < button->sizeHint().width()) {
            cut << QStringLiteral("button %1 \"%2\" needs %3 has %4")
                       .arg(button->objectName(), button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
        }
    }
    for (BadgePillView* badge : window.findChildren<BadgePillView*>()) {
        if (!shownInWindow(badge) || !showsFigure(badge->pill().text)) continue;
        if (badge->width() < badge->sizeHint().width() || visibleRect(badge).size() != badge->size()) {
            cut << QStringLiteral("badge \"%1\" needs %2 has %3")
                       .arg(badge->pill().text)
                       .arg(badge->sizeHint().width())
                       .arg(visibleRect(badge).width());
        }
    }
    return cut;
}


// Words cut without an ellipsis: a one-line label whose text needs more than its width and does not
// end in "…" (an ellipsis says the rest is in the tooltip).
QStringList wordsCutWithoutEllipsis(QWidget& window) {
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!shownInWindow(label) || label->wordWrap() || label->text().isEmpty()) continue;
        if (label->textFormat() != Qt::PlainText || label->text().contains(u'\n')) continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > label->contentsRect().width() + 1) {
            cut << QStringLiteral("label %1 \"%2\" needs %3 has %4")
                       .arg(label->objectName(), label->text())
                       .arg(needed)
                       .arg(label->contentsRect().width());
        }
    }
    return cut;
}

// The sidebar's tab titles and subtitles: whole, on as many lines as their room asks for and tall
// enough for them, the subtitle below the title; every title in one font size. Where the window is too
// low for further lines (`textsWhole` false) a title or subtitle may show one line cut with an ellipsis,
// its first half kept and its whole text in its tooltip.
// Waits until the window has laid out what it was last given: the sidebar has fitted its tabs' texts to
// the height it has, and no widget of the window moved or changed size in the last two turns of the event
// loop.
bool layoutSettled(Journey& j) {
    QList<QRect> last;
    int stillFor = 0;
    return spinUntil(
        [&] {
            // A turn of the loop may end (on a busy machine) with layout requests still queued: they are
            // taken in before the geometry is read, so that "unchanged" means laid out, not waiting.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QList<QRect> now;
            for (const QWidget* widget : j.window->findChildren<QWidget*>()) {
                now << (widget->isVisible() ? QRect(widget->mapTo(j.window.get(), QPoint()), widget->size()) : QRect());
            }
            stillFor = now == last ? stillFor + 1 : 0;
            last = std::move(now);
            return stillFor >= 2 && j.sidebar().tabTextsSettled();
        },
        10000);
}

QStringList sidebarTitlesCut(QWidget& window, bool textsWhole = true) {
    QStringList cut;
    std::optional<qreal> titleSize;
    for (SidebarTab* tab : window.findChildren<SidebarTab*>()) {
        if (!shownInWindow(tab)) continue;
        auto* title = tab->findChild<QLabel*>(QStringLiteral("sidebarTabTitle"));
        auto* subtitle = tab->findChild<QLabel*>(QStringLiteral("sidebarTabSubtitle"));
        if (!title || !subtitle) {
            cut << QStringLiteral("tab %1 has no title or subtitle").arg(tab->objectName());
            continue;
        }
        if (!titleSize) titleSize = title->font().pointSizeF();
        if (title->font().pointSizeF() != *titleSize) {
            cut << QStringLiteral("tab title \"%1\" is %2 pt, another %3 pt")
                       .arg(tab->titleText())
                       .arg(title->font().pointSizeF())
                       .arg(*titleSize);
        }
        if (title->geometry().bottom() >= subtitle->geometry().top()) {
            cut << QStringLiteral("tab title \"%1\" runs into its subtitle (%2 at %3..%4, subtitle from %5)")
                       .arg(tab->titleText(), title->text())
                       .arg(title->geometry().top())
                       .arg(title->geometry().bottom())
                       .arg(subtitle->geometry().top());
        }
        bool anyCut = false;
        for (QLabel* label : {title, subtitle}) {
            const QString shown = label->text();
            if (!shown.endsWith(u'…')) continue;
            anyCut = true;
            const QString whole = label->toolTip();
            if (textsWhole || !whole.startsWith(shown.chopped(1)) || shown.size() - 1 < whole.size() / 2) {
                cut << QStringLiteral("tab text cut to \"%1\" (whole: \"%2\")").arg(shown, whole);
            }
        }
        if (!anyCut && title->text() != tab->titleText()) {
            cut << QStringLiteral("tab title \"%1\" shows \"%2\"").arg(tab->titleText(), title->text());
        }
        for (QLabel* label : {title, subtitle}) {
            if (label->text().endsWith(u'…')) continue;
            const int width = label->contentsRect().width();
            const bool oneLine = label->fontMetrics().horizontalAdvance(label->text()) <= width + 1;
            const int needed = oneLine ? label->fontMetrics().height() : label->heightForWidth(label->width());
            if ((!oneLine && !label->wordWrap()) || label->height() + 1 < needed || label->text().endsWith(u'…')) {
                cut << QStringLiteral("tab text \"%1\" is cut in %2x%3 (needs %4 high)")
                           .arg(label->text())
                           .arg(width)
                           .arg(label->height())
                           .arg(needed);
            }
        }
    }
    return cut;
}

// The build-folder rows' artefact chips show their whole words.
QStringList chipsCut(Journey& j) {
    QStringList cut;
    auto* dev = j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates);
    WorkspaceRowList* list = dev->bloatList();
    const auto* delegate = static_cast<const ProjectBloatRowDelegate*>(list->rowDelegate());
    const auto* model = static_cast<const ProjectBloatRowModel*>(list->rowModel());
    for (int row = 0; row < list->count(); ++row) {
        const QString shown = delegate->chipShown(list->rowRect(row), model->index(row));
        if (shown != model->item(row).artifactType) {
            cut << QStringLiteral("chip \"%1\" shows \"%2\"").arg(model->item(row).artifactType, shown);
        }
    }
    return cut;
}

// Where a shown popover leaves the window.
QString outsideWindow(const QWidget* popover, const QWidget& window) {
    if (!popover || !popover->isVisible()) return QStringLiteral("not shown");
    const QRect inside = window.geometry();
    if (inside.contains(popover->geometry())) return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 leaves the window %6,%7 %8x%9")
        .arg(popover->objectName())
        .arg(popover->x())
        .arg(popover->y())
        .arg(popover->width())
        .arg(popover->height())
        .arg(inside.x())
        .arg(inside.y())
        .arg(inside.width())
        .arg(inside.height());
}

bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const BadgePillView*>(widget) ||
           qobject_cast<const LuminousOrbitalRingView*>(widget) || qobject_cast<const SearchCapsule*>(widget);
}

// Pairs of visible controls under `root` (neither inside the other) that cover the same pixels.
QStringList overlaps(const QList<QWidget*>& controls) {
    QStringList found;
    for (int i = 0; i < controls.size(); ++i) {
        for (int k = i + 1; k < controls.size(); ++k) {
            QWidget* a = controls[i];
            QWidget* b = controls[k];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (visibleRect(a).intersects(visibleRect(b))) {
                found << QStringLiteral("%1 (%2) over %3 (%4)")
                             .arg(QString::fromLatin1(a->metaObject()->className()), a->objectName(),
                                  QString::fromLatin1(b->metaObject()->className()), b->objectName());
            }
        }
    }
    return found;
}

QList<QWidget*> shownControls(QWidget* root, const std::function<bool(const QWidget*)>& wanted) {
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!shownInWindow(widget) || !wanted(widget) || visibleRect(widget).isEmpty()) continue;
        // The words inside a control belong to it.
        bool inner = false;
        for (QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
            if (qobject_cast<QAbstractButton*>(up) || qobject_cast<SearchCapsule*>(up)) inner = true;
        }
        if (!inner) controls << widget;
    }
    return controls;
}

QStringList crowdedControls(Journey& j, Workspace workspace) {
    QStringList found = overlaps(shownControls(&j.header(), isControl));
    found += overlaps(shownControls(&j.hero(), isControl));
    QWidget* view = j.window->shell()->workspaceView(workspace);
    found += overlaps(shownControls(view, [](const QWidget* w) {
        return qobject_cast<const CategoryChip*>(w) || qobject_cast<const SearchCapsule*>(w) ||
               qobject_cast<const SelectAllButton*>(w);
    }));
    return found;
}

// Every case of the window at its sizes, languages and appearances, in each of `workspaces`.
void checkEveryCase(Journey& j, const QList<Workspace>& workspaces, const QString& shotPrefix) {
    const QString shots = qEnvironmentVariable("KESTRALE_FIT_SHOT_DIR");

    const struct {
        const char* language;
        QSize size;
        const char* appearance;
    } cases[] = {{"en", {1140, 760}, "obsidian"},     {"ja", {1140, 760}, "dawn"},
                 {"zh-Hans", {1140, 760}, "obsidian"}, {"zh-Hant", {1140, 760}, "dawn"},
                 {"en", {1400, 880}, "dawn"},          {"ja", {1400, 880}, "obsidian"},
                 {"zh-Hans", {1400, 880}, "dawn"},     {"zh-Hant", {1400, 880}, "obsidian"},
                 {"en", {1600, 1000}, "dawn"},         {"ja", {1600, 1000}, "obsidian"}};
    for (const auto& c : cases) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(c.language));
        AppSettings::shared().setAppearanceRaw(QString::fromLatin1(c.appearance));
        j.window->resize(c.size);
        for (const Workspace workspace : workspaces) {
            j.open(workspace);
            // The clones tab, with its keep-policy button, is the wider of the two developer tabs.
            if (workspace == Workspace::devAndDuplicates) {
                j.workspace<DevAndDuplicatesWorkspace>(workspace)->clonesPill()->click();
            }
            // The sidebar fits its subtitles to the height it was given once it has laid out its tabs.
            ASSERT_TRUE(layoutSettled(j));
            const QString where = QStringLiteral("%1 %2x%3 %4")
                                      .arg(QString::fromLatin1(c.language))
                                      .arg(c.size.width())
                                      .arg(c.size.height())
                                      .arg(rawValue(workspace));
            ASSERT_EQ(j.window->size(), c.size) << where.toStdString();
            const QStringList cut = cutFigures(*j.window);
            EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << "\n" << cut.join(u'\n').toStdString();
            const QStringList crowded = crowdedControls(j, workspace);
            EXPECT_TRUE(crowded.isEmpty()) << where.toStdString() << "\n" << crowded.join(u'\n').toStdString();
            const QStringList titles =
                sidebarTitlesCut(*j.window, c.size.height() >= 880) + wordsCutWithoutEllipsis(*j.window);
            EXPECT_TRUE(titles.isEmpty()) << where.toStdString() << "\n" << titles.join(u'\n').toStdString();
            if (!shots.isEmpty()) {
                j.window->grab().save(shots + QStringLiteral("/%1-%2-%3-%4-%5.png")
                                                  .arg(shotPrefix, QString::fromLatin1(c.language))
                                                  .arg(c.size.width())
                                                  .arg(QString::fromLatin1(c.appearance))
                                                  .arg(rawValue(workspace)));
            }
        }
    }
}

}  // namespace

TEST(WindowFit, FiguresAreWholeAndControlsApartAtEverySize) {
    Journey j;
    j.world.home.writeFile("Downloads/setup.iso", 30 * journeyMiB, 'i');
    j.world.home.writeFile("Documents/model.gguf", 28 * journeyMiB, 'g');
    j.ShownWindow::show(QSize(1140, 760));
    // Something selected in every cleaning workspace, so every button and note of the hero is shown.
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    checkEveryCase(j,
                   {Workspace::oneClickSafe, Workspace::devAndDuplicates, Workspace::largeMedia, Workspace::appSlimming,
                    Workspace::explorer},
                   QStringLiteral("fit"));
}

// The lines saying how many folders could not be read, under the scan (hero), the Trash (volume card)
// and the listing (explorer), with counts of two digits.
TEST(WindowFit, UnreadableFolderLinesAreWholeAtEverySize) {
    Journey j;
    j.world.home.writeFile("Downloads/setup.iso", 30 * journeyMiB, 'i');
    j.world.home.writeFile("Documents/model.gguf", 28 * journeyMiB, 'g');
    UnreadableCounts counts;
    counts.set(12, 12, 12);
    counts.applyTo(j.world);
    j.ShownWindow::show(QSize(1140, 760));
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    j.open(Workspace::explorer);
    ASSERT_TRUE(spinUntil([&] { return j.window->explorer()->currentUnreadableFolders() == 12; }));
    checkEveryCase(j, {Workspace::oneClickSafe, Workspace::explorer}, QStringLiteral("fit-unreadable"));
    // The lines were on screen, so the cases above measured them.
    EXPECT_TRUE(j.hero().unreadableLine()->isVisible());
    EXPECT_TRUE(j.sidebar().statusBlock()->unreadableLine()->isVisible());
    EXPECT_TRUE(j.workspace<ExplorerWorkspaceView>(Workspace::explorer)->unreadableLine()->isVisible());
}

// While a scan runs: the header's status chip with its "(NN%)" and the scan card standing in the cache
// list are whole and clear of each other, at the minimum size and a large one, in English and Japanese,
// in both appearances. The scan is held in its card phase, with the results of the last one cleared,
// which is when the card shows.
TEST(WindowFit, TheStatusChipAndTheScanCardAreWholeWhileAScanRuns) {
    Journey j;
    auto hold = std::make_shared<Gate>(true);
    j.world.adjustScanner = [hold](StorageScannerEnvironment& environment) {
        environment.phases.scanScenarioCards = [hold, cards = environment.phases.scanScenarioCards](
                                                   const QUrl& root, const ScanPhases::RunningAppsSnapshot& running,
                                                   const PreviewBuilder& preview) {
            hold->waitOnWorker();
            return cards(root, running, preview);
        };
    };
    j.ShownWindow::show(QSize(1140, 760));
    const QString shots = qEnvironmentVariable("KESTRALE_FIT_SHOT_DIR");
    // A long history, so the header's history button carries its widest count beside the chip.
    QList<PurgeHistoryRecord> history;
    for (int i = 0; i < 120; ++i) {
        PurgeHistoryRecord record;
        record.id = QStringLiteral("record-%1").arg(i);
        record.batchID = QUuid::createUuid();
        record.name = QStringLiteral("clip-%1.mov").arg(i);
        record.originalURL = QUrl::fromLocalFile(j.world.home.path(QStringLiteral("Movies/clip-%1.mov").arg(i)));
        record.trashedURL = QUrl::fromLocalFile(j.world.home.path(QStringLiteral(".local/share/Trash/files/clip-%1.mov").arg(i)));
        record.sizeBytes = 26 * journeyMiB;
        history << record;
    }
    ScannerTestAccess(j.scanner()).setRecentPurgeRecords(history);

    const struct {
        const char* language;
        QSize size;
        const char* appearance;
    } cases[] = {{"en", {1140, 760}, "obsidian"}, {"ja", {1140, 760}, "dawn"},
                 {"en", {1600, 1000}, "dawn"},     {"ja", {1600, 1000}, "obsidian"}};
    for (const auto& c : cases) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(c.language));
        AppSettings::shared().setAppearanceRaw(QString::fromLatin1(c.appearance));
        j.window->resize(c.size);
        ASSERT_TRUE(j.waitIdle());
        j.open(Workspace::oneClickSafe);
        hold->close();
        j.scanner().clearAllResults();
        j.scanner().startInstantScan();
        ASSERT_TRUE(spinUntil([&] { return j.scanner().isScanning() && j.scanner().scanProgress() == 0.28; }));
        QCoreApplication::processEvents();
        const std::string where = QStringLiteral("%1 %2x%3 %4")
                                      .arg(QString::fromLatin1(c.language))
                                      .arg(c.size.width())
                                      .arg(c.size.height())
                                      .arg(QString::fromLatin1(c.appearance))
                                      .toStdString();

        auto* status = j.header().findChild<PieceCapsuleButton*>(QStringLiteral("statusText"));
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(shownInWindow(status)) << where;
        EXPECT_TRUE(wordsOf(*status).contains(QStringLiteral("(28%)"))) << where << " " << wordsOf(*status).toStdString();
        EXPECT_GE(status->width(), status->sizeHint().width()) << where;
        EXPECT_EQ(visibleRect(status).size(), status->size()) << where << ": the status chip is clipped";

        ScanProgressCard* card = nullptr;
        for (ScanProgressCard* candidate : j.window->findChildren<ScanProgressCard*>()) {
            if (shownInWindow(candidate)) card = candidate;
        }
        ASSERT_NE(card, nullptr) << where << ": no scan card";
        EXPECT_EQ(visibleRect(card).size(), card->size()) << where << ": the scan card is cut by "
                                                          << visibleRect(card).width() << "x"
                                                          << visibleRect(card).height();
        EXPECT_TRUE(card->titleText().contains(QStringLiteral("28"))) << where << " " << card->titleText().toStdString();

        const QStringList cut = cutFigures(*j.window);
        EXPECT_TRUE(cut.isEmpty()) << where << "\n" << cut.join(u'\n').toStdString();
        const QStringList crowded = crowdedControls(j, Workspace::oneClickSafe);
        EXPECT_TRUE(crowded.isEmpty()) << where << "\n" << crowded.join(u'\n').toStdString();
        if (!shots.isEmpty()) {
            j.window->grab().save(shots + QStringLiteral("/fit-scanning-%1-%2-%3.png")
                                              .arg(QString::fromLatin1(c.language))
                                              .arg(c.size.width())
                                              .arg(QString::fromLatin1(c.appearance)));
        }
        hold->open();
        ASSERT_TRUE(j.waitIdle());
    }
}

// The pieces that open over or beside the window and the words that tell rows apart: the build-folder
// chips, the clean question with its sizes, every popover (the language one at the window's right edge,
// the safety one at its left), and a restore list whose names differ only at their end; at the minimum
// and the default size, in the four languages and both appearances.
TEST(WindowFit, ChipsQuestionPopoversAndAlikeNamesStayWholeAndInside) {
    Journey j;
    const Date longAgo{100'000'000.0};
    j.world.home.writeFile("Projects/tool/requirements.txt", QByteArray("requests\n"), longAgo);
    j.world.home.writeFile("Projects/tool/venv/lib/blob.bin", 17 * journeyMiB, 'v', longAgo);
    j.world.home.setModified("Projects/tool/venv", longAgo);
    j.world.home.setModified("Projects/tool", longAgo);
    j.ShownWindow::show(QSize(1140, 760));
    j.scanner().setAllLargeFiles(true, LargeFileCategory::all);
    const QStringList alike = {QStringLiteral("Chromium [Profile 1] Service Worker Cache Storage (Code Cache)"),
                               QStringLiteral("Chromium [Profile 1] Service Worker Cache Storage (GPUCache)"),
                               QStringLiteral("Chromium [Default] Cache (Code Cache)"),
                               QStringLiteral("Chromium [Default] Cache (GPUCache)")};
    QList<PurgeHistoryRecord> history;
    for (const QString& name : alike) {
        PurgeHistoryRecord record;
        record.id = QUuid::createUuid().toString();
        record.batchID = QUuid::createUuid();
        record.name = name;
        record.originalURL = QUrl::fromLocalFile(j.world.home.path(QStringLiteral(".cache/chromium/") + name));
        record.trashedURL = QUrl::fromLocalFile(j.world.home.path(QStringLiteral(".local/share/Trash/files/") + name));
        record.sizeBytes = 4'500'000;
        history << record;
    }
    ScannerTestAccess(j.scanner()).setRecentPurgeRecords(history);
    const QString shots = qEnvironmentVariable("KESTRALE_FIT_SHOT_DIR");

    for (const char* language : {"en", "ja", "zh-Hans", "zh-Hant"}) {
        for (const char* appearance : {"obsidian", "dawn"}) {
            for (const QSize size : {QSize(1140, 760), QSize(1400, 880)}) {
                AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
                AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
                j.window->resize(size);
                QCoreApplication::processEvents();
                const QString where = QStringLiteral("%1 %2 %3x%4")
                                          .arg(QString::fromLatin1(language), QString::fromLatin1(appearance))
                                          .arg(size.width())
                                          .arg(size.height());
                const QString shot = shots.isEmpty() ? QString()
                                                     : shots + QStringLiteral("/fit-pieces-%1-%2-%3-")
                                                                   .arg(QString::fromLatin1(language))
                                                                   .arg(size.width())
                                                                   .arg(QString::fromLatin1(appearance));

                // The build folders, with the chip of each.
                j.open(Workspace::devAndDuplicates);
                auto* dev = j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates);
                dev->buildPill()->click();
                QCoreApplication::processEvents();
                ASSERT_GE(dev->bloatList()->count(), 2) << where.toStdString();
                const QStringList chips = chipsCut(j);
                EXPECT_TRUE(chips.isEmpty()) << where.toStdString() << "\n" << chips.join(u'\n').toStdString();
                if (!shot.isEmpty()) j.window->grab().save(shot + QStringLiteral("build.png"));

                // The clean question: its sizes never break across lines, and it stands inside the window.
                j.open(Workspace::largeMedia);
                j.hero().primaryButton()->click();
                QCoreApplication::processEvents();
                QMessageBox* question = j.dialog();
                ASSERT_NE(question, nullptr) << where.toStdString();
                auto* message = question->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
                ASSERT_NE(message, nullptr);
                EXPECT_TRUE(message->text().contains(QChar(0x00A0))) << where.toStdString();
                EXPECT_EQ(withUnbreakableSizes(message->text()), message->text()) << where.toStdString();
                EXPECT_TRUE(QRect(QPoint(), j.window->size()).contains(QRect(question->mapTo(j.window.get(), QPoint()),
                                                                             question->size())))
                    << where.toStdString();
                if (!shot.isEmpty()) j.window->grab().save(shot + QStringLiteral("question.png"));
                j.answer(false);
                QCoreApplication::processEvents();

                // Every popover inside the window, the restore list's rows each telling its own name.
                for (const WindowPopover which :
                     {WindowPopover::language, WindowPopover::restoreHistory, WindowPopover::safety}) {
                    j.window->windowModel().setPopoverShown(which, true);
                    QCoreApplication::processEvents();
                    QWidget* popover = which == WindowPopover::language ? static_cast<QWidget*>(j.header().languagePopover())
                                       : which == WindowPopover::restoreHistory
                                           ? static_cast<QWidget*>(j.header().restorePopover())
                                           : static_cast<QWidget*>(j.sidebar().safetyPopover());
                    ASSERT_NE(popover, nullptr) << where.toStdString();
                    EXPECT_EQ(outsideWindow(popover, *j.window), QString()) << where.toStdString();
                    if (which == WindowPopover::restoreHistory) {
                        QStringList shown;
                        for (ElidedLabel* name : popover->findChildren<ElidedLabel*>(QStringLiteral("restoreRecordName"))) {
                            if (alike.contains(name->text())) shown << name->shownText();
                        }
                        EXPECT_EQ(shown.size(), alike.size()) << where.toStdString();
                        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size())
                            << where.toStdString() << ": rows read alike: " << shown.join(" | ").toStdString();
                    }
                    if (!shot.isEmpty()) {
                        QPixmap frame = j.window->grab();
                        QPainter painter(&frame);
                        painter.drawPixmap(popover->geometry().topLeft() - j.window->geometry().topLeft(), popover->grab());
                        painter.end();
                        frame.save(shot + QStringLiteral("popover-%1.png").arg(int(which)));
                    }
                    j.window->windowModel().setPopoverShown(which, false);
                    QCoreApplication::processEvents();
                }
            }
        }
    }
}

// Names cut while their row has room, or cut where it matters: the sidebar's workspace titles beside a
// badge of gigabytes, and a browser card's rows in the inspector, whose names differ only in their profile
// and their last folder ("Chromium [Default] Cache (Code Cache)"); at the default and the minimum size,
// in the four languages and both appearances. At the default size every title is whole; a row's name is
// whole, or keeps its profile and folder whole; the rows of the card never read alike.
TEST(WindowFit, NamesShowWholeOrKeepWhatTellsThemApart) {
    Journey j;
    for (const char* place : {".cache/chromium/Default/Cache/data_0", ".cache/chromium/Default/Code Cache/js/data_0",
                              ".cache/chromium/Profile 1/Cache/data_0", ".config/chromium/Default/GPUCache/data_0",
                              ".var/app/org.chromium.Chromium/cache/chromium/Profile 12/Cache/data_0",
                              ".cache/mozilla/firefox/x7k2m9qp.default-release/cache2/entries/a"}) {
        j.world.home.writeFile(place, 4 * journeyMiB, 'c');
    }
    j.world.home.writeFile("Videos/talk.mp4", 27 * journeyMiB, 't');
    j.world.home.writeFile("Downloads/notes.iso", 25 * journeyMiB, 'n');
    j.ShownWindow::show(QSize(1140, 760));
    const QString shots = qEnvironmentVariable("KESTRALE_FIT_SHOT_DIR");
    const QRegularExpression profilePart(QStringLiteral("\\[[^\\]]*\\]"));
    const QRegularExpression folderPart(QStringLiteral("\\([^()]*\\)$"));

    for (const char* language : {"en", "ja", "zh-Hans", "zh-Hant"}) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
        // As the language chooser does: the rows are written again in the new language.
        j.scanner().restartScanForLanguageSwitch();
        ASSERT_TRUE(j.waitIdle());
        // A home full of films: the large-media badge counts gigabytes.
        QList<LargeFileItem> files = j.scanner().largeFiles();
        ASSERT_FALSE(files.isEmpty());
        LargeFileItem films = files.first();
        films.id = j.world.home.path("Videos/films.mkv");
        films.url = QUrl::fromLocalFile(films.id);
        films.name = QStringLiteral("films.mkv");
        films.sizeBytes = 48'600'000'000;
        files.append(films);
        ScannerTestAccess(j.scanner()).setLargeFiles(files);
        std::optional<SafeCacheRuleCard> browsers;
        for (const SafeCacheRuleCard& card : j.scanner().ruleCards()) {
            for (const CacheSubItem& item : card.subItems) {
                if (item.name.contains(QStringLiteral("[Profile 12]"))) browsers = card;
            }
        }
        ASSERT_TRUE(browsers.has_value()) << language;

        for (const char* appearance : {"obsidian", "dawn"}) {
            for (const QSize size : {QSize(1140, 760), QSize(1400, 880), QSize(1600, 1000)}) {
                AppSettings::shared().setAppearanceRaw(QString::fromLatin1(appearance));
                j.window->resize(size);
                j.open(Workspace::oneClickSafe);
                j.window->setState(&MainViewState::inspectedItem, std::optional(InspectedItem{*browsers}));
                // The sidebar fits its texts to the height it was given once it has laid out its tabs.
                ASSERT_TRUE(layoutSettled(j));
                // From the opening size on, every row shows its browser, profile and folder whole (a name
                // that does not fit on one line wraps to a second).
                const bool wide = size.width() >= 1400;
                const std::string where = QStringLiteral("%1 %2 %3x%4")
                                              .arg(QString::fromLatin1(language), QString::fromLatin1(appearance))
                                              .arg(size.width())
                                              .arg(size.height())
                                              .toStdString();

                // The workspace titles and subtitles: whole at every size, the titles in one size.
                ASSERT_EQ(j.sidebar().tab(Workspace::largeMedia)->badgeText(), QStringLiteral("48.7 GB")) << where;
                const QStringList sidebarCut = sidebarTitlesCut(*j.window, size.height() >= 880);
                EXPECT_TRUE(sidebarCut.isEmpty()) << where << "\n" << sidebarCut.join(u'\n').toStdString();

                // The browser card's rows.
                QStringList shownNames;
                for (ElidedLabel* name : j.window->findChildren<ElidedLabel*>(QStringLiteral("subItemName"))) {
                    if (!shownInWindow(name)) continue;
                    const QString whole = name->text();
                    QString shown = name->shownText();
                    shownNames << shown;
                    for (const QString& line : shown.split(u'\n')) {
                        EXPECT_LE(QFontMetricsF(name->textFont()).horizontalAdvance(line), name->width() + 1) << where;
                    }
                    // A wrapped name reads as one, and is as tall as its lines.
                    EXPECT_GE(name->height() + 1, int(shown.count(u'\n') + 1) * int(QFontMetricsF(name->textFont()).height()))
                        << where << ": " << shown.toStdString();
                    // Lines break between words: the name reads whole again without its line breaks.
                    shown.replace(u'\n', u' ');
                    if (QString(shown).remove(u' ') == QString(whole).remove(u' ')) continue;
                    const QString profile = profilePart.match(whole).captured();
                    const QString folder = folderPart.match(whole).captured();
                    // A name with neither part ("Chrome Global Static Media Cache") is cut in its middle.
                    if (profile.isEmpty() || folder.isEmpty()) continue;
                    EXPECT_TRUE(shown.endsWith(folder)) << where << ": " << shown.toStdString();
                    if (wide) {
                        const QString browser = whole.left(whole.indexOf(profile)).trimmed();
                        EXPECT_TRUE(shown.startsWith(browser) && shown.contains(profile))
                            << where << ": " << shown.toStdString();
                    }
                    // A browser's own profile names stay whole; a long generated one keeps both its ends.
                    if (profile.startsWith(QStringLiteral("[Default")) || profile.startsWith(QStringLiteral("[Profile"))) {
                        EXPECT_TRUE(shown.contains(profile)) << where << ": " << shown.toStdString();
                    } else {
                        EXPECT_TRUE(shown.contains(profile.left(3)) && shown.contains(profile.right(3)))
                            << where << ": " << shown.toStdString();
                    }
                }
                EXPECT_EQ(shownNames.size(), browsers->subItems.size()) << where;

                // Their paths: one that does not fit keeps the browser's folder, the profile and the last
                // folder; no two read alike.
                QStringList shownPaths;
                for (InspectorPathRow* row : j.window->findChildren<InspectorPathRow*>()) {
                    if (!shownInWindow(row)) continue;
                    // A path on two lines breaks after a "/": it reads on without its line break.
                    const QString shown = row->shownPath().remove(u'\n');
                    shownPaths << shown;
                    if (!wide || shown == row->displayPath()) continue;
                    const QStringList parts = row->displayPath().split(u'/');
                    const QString last = parts.last();
                    const QString profile = parts.value(parts.size() - 2);
                    EXPECT_TRUE(shown.endsWith(u'/' + last)) << where << ": " << shown.toStdString();
                    EXPECT_TRUE(shown.contains(profile.left(3)) && shown.contains(profile.right(3) + u'/' + last))
                        << where << ": " << shown.toStdString();
                    for (const char* browser : {"chromium", "mozilla", "org.chromium.Chromium"}) {
                        if (row->displayPath().contains(u'/' + QString::fromLatin1(browser) + u'/')) {
                            EXPECT_TRUE(shown.contains(QString::fromLatin1(browser))) << where << ": " << shown.toStdString();
                            break;
                        }
                    }
                }
                EXPECT_EQ(QSet<QString>(shownPaths.begin(), shownPaths.end()).size(), shownPaths.size())
                    << where << ": paths read alike: " << shownPaths.join(" | ").toStdString();
                EXPECT_EQ(QSet<QString>(shownNames.begin(), shownNames.end()).size(), shownNames.size())
                    << where << ": rows read alike: " << shownNames.join(" | ").toStdString();

                if (!shots.isEmpty()) {
                    const QString stem = shots + QStringLiteral("/fit-names-%1-%2-%3-")
                                                     .arg(QString::fromLatin1(language))
                                                     .arg(size.width())
                                                     .arg(QString::fromLatin1(appearance));
                    j.window->grab().save(stem + QStringLiteral("safe.png"));
                    for (const Workspace other : {Workspace::largeMedia, Workspace::appSlimming, Workspace::explorer}) {
                        j.open(other);
                        QCoreApplication::processEvents();
                        j.window->grab().save(stem + rawValue(other) + QStringLiteral(".png"));
                    }
                }
            }
        }
    }
}

TEST(WindowFit, ASizeInAQuestionNeverBreaksBetweenItsFigureAndItsUnit) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Move 3 selected items (4.5 MB) to Trash.", "Move 3 selected items (4.5\u00A0MB) to Trash."},
        {"4.5 MB and 2.00 GB and 0 KB and 12 B", "4.5\u00A0MB and 2.00\u00A0GB and 0\u00A0KB and 12\u00A0B"},
        {"3 件（合計 1.23 GB）", "3 件（合計 1.23\u00A0GB）"},
        {"3 Bytes, 2 Boxes, 5 MBit", "3 Bytes, 2 Boxes, 5 MBit"},  // words that only start like a unit
        {"Permanently Delete (4.5 MB)", "Permanently Delete (4.5\u00A0MB)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withUnbreakableSizes(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(WindowFit, APopoverOpensTowardTheInsideOfItsWindow) {
    const struct {
        const char* name;
        int centre, length, windowStart, windowEnd, screenStart, screenEnd;
        int start;
    } cases[] = {
        {"room on both sides: centred on its button", 500, 200, 0, 1140, 0, 1920, 400},
        {"button at the window's right edge", 1100, 300, 0, 1140, 0, 1920, 1140 - 8 - 300},
        {"button at the window's left edge", 20, 300, 0, 1140, 0, 1920, 8},
        {"a window away from the screen's origin", 1500, 300, 400, 1540, 0, 1920, 1540 - 8 - 300},
        {"longer than the window: at its start", 100, 1200, 0, 1140, 0, 1920, 8},
        {"the window runs past the screen: the screen holds it", 1900, 300, 1000, 2140, 0, 1920, 1920 - 300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(popoverStart(c.centre, c.length, c.windowStart, c.windowEnd, c.screenStart, c.screenEnd), c.start)
            << c.name;
    }
}

// A window whose right edge is well inside the screen: the language popover, whose button sits at the
// window's right edge, opens toward the inside rather than out past the window. (The screen of the
// tests is narrow, so the window stands partly to the left of it.)
TEST(WindowFit, ThePopoversOfAWindowInsideTheScreenStayInsideTheWindow) {
    ShownWindow w;
    w.show();
    const QRect screen = w.window->screen()->availableGeometry();
    w.window->move(screen.left() - 160, screen.top());
    QCoreApplication::processEvents();
    ASSERT_LT(w.window->geometry().right(), screen.right() - 100) << "the window's right edge is inside the screen";
    for (const char* language : {"en", "ja", "zh-Hans", "zh-Hant"}) {
        AppSettings::shared().setLanguageRaw(QString::fromLatin1(language));
        for (const WindowPopover which : {WindowPopover::language, WindowPopover::restoreHistory}) {
            w.window->windowModel().setPopoverShown(which, true);
            QCoreApplication::processEvents();
            QWidget* popover = which == WindowPopover::language ? static_cast<QWidget*>(w.header().languagePopover())
                                                                : static_cast<QWidget*>(w.header().restorePopover());
            ASSERT_NE(popover, nullptr);
            const QRect window = w.window->geometry();
            EXPECT_LE(popover->geometry().right(), window.right() - kPopoverWindowMargin + 1)
                << language << " " << outsideWindow(popover, *w.window).toStdString();
            w.window->windowModel().setPopoverShown(which, false);
            QCoreApplication::processEvents();
        }
    }
}

