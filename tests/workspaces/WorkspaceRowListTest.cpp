// The painted workspace lists: a new list that only changes ticks repaints the rows it touches, and a
// click or key on a row asks for the one thing under it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "QStringPrinting.h"
#include "core/icons/AppIconCache.h"
#include "workspaces/dev/ProjectBloatRows.h"
#include "workspaces/media/LargeFileRows.h"
#include "workspaces/shared/WorkspaceRowList.h"

namespace {

QList<LargeFileItem> files(int count) {
    QList<LargeFileItem> list;
    for (int i = 0; i < count; ++i) {
        LargeFileItem file;
        file.id = QStringLiteral("/home/al/Movies/clip_%1.mov").arg(i);
        file.url = QUrl::fromLocalFile(file.id);
        file.name = QStringLiteral("clip_%1.mov").arg(i);
        file.displayPath = QStringLiteral("~/Movies/clip_%1.mov").arg(i);
        file.sizeBytes = 900'000'000 - i;
        list << file;
    }
    return list;
}

// The rows each dataChanged signal covered, first to last.
QList<QPair<int, int>> changedRuns(const QSignalSpy& spy) {
    QList<QPair<int, int>> runs;
    for (const QList<QVariant>& call : spy) {
        runs << qMakePair(call.at(0).toModelIndex().row(), call.at(1).toModelIndex().row());
    }
    return runs;
}

// A list on screen in its workspace's scroll area, `width` wide.
template <typename Model, typename Delegate>
struct ShownList {
    QScrollArea area;
    Model* model = new Model;
    WorkspaceRowList* list;

    explicit ShownList(int width) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        list = new WorkspaceRowList(&area, model, new Delegate, content);
        column->addWidget(list);
        column->addStretch(1);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(width, 400);
    }
    void show() {
        area.show();
        QCoreApplication::processEvents();
    }
    QImage rows() {
        QCoreApplication::processEvents();
        return list->viewport()->grab().toImage();
    }
};
using ShownFiles = ShownList<LargeFileRowModel, LargeFileRowDelegate>;

// Where a widget was painted since the spy was made.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Icons and thumbnails arrive from workers whenever they are drawn, each repainting its row: wait until
// the icon cache has drawn what was asked and the list has painted nothing for a while, so that what it
// paints next comes from the change under test.
void waitUntilQuiet(QWidget* viewport) {
    QElapsedTimer waited, quiet;
    waited.start();
    quiet.start();
    while ((AppIconCache::shared().isDrawing() || quiet.elapsed() < 200) && waited.elapsed() < 10000) {
        PaintSpy spy(viewport);
        QThread::msleep(10);
        QCoreApplication::processEvents();
        if (!spy.painted.isEmpty()) quiet.restart();
    }
}

}  // namespace

TEST(WorkspaceRowModel, NewTicksRepaintTheirRowsAndOtherListsReplaceAll) {
    LargeFileRowModel model;
    model.setItems(files(6));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    struct Case {
        const char* what;
        QList<int> ticked;  // the rows ticked in the new list
        QList<QPair<int, int>> runs;
    };
    const QList<Case> cases = {
        {"one row", {2}, {{2, 2}}},
        {"the same list again", {2}, {}},
        {"neighbours in one run, apart in two", {0, 1, 2, 4}, {{0, 1}, {4, 4}}},
        {"all off", {}, {{0, 2}, {4, 4}}},
    };
    for (const Case& c : cases) {
        changed.clear();
        QList<LargeFileItem> next = files(6);
        for (int row : c.ticked) next[row].isSelected = true;
        model.setItems(next);
        EXPECT_EQ(changedRuns(changed), c.runs) << c.what;
        EXPECT_EQ(reset.count(), 0) << c.what;
        for (int row = 0; row < 6; ++row) EXPECT_EQ(model.isChecked(row), c.ticked.contains(row)) << c.what;
    }

    // Another order or other files replace every row.
    QList<LargeFileItem> reordered = files(6);
    std::swap(reordered[0], reordered[1]);
    model.setItems(reordered);
    EXPECT_EQ(reset.count(), 1);
    model.setItems(files(5));
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.rowCount(), 5);
}

// Rows filtered from a longer list take new ticks from it by position: each row from its own entry,
// ticks of entries filtered out touch no row, and a list of another length is refused.
TEST(WorkspaceRowModel, FilteredRowsTakeTheirTicksFromTheListTheyCameFrom) {
    const QList<LargeFileItem> source = files(8);
    const QList<int> shownRows = {1, 4, 5, 7};  // where the listed files stand in the source
    QList<LargeFileItem> shown;
    for (int at : shownRows) shown << source[at];
    LargeFileRowModel model;
    model.setItems(shown, source);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto takeTick = [](LargeFileItem& row, const LargeFileItem& entry) {
        if (row.isSelected == entry.isSelected) return false;
        row.isSelected = entry.isSelected;
        return true;
    };

    struct Case {
        const char* what;
        QList<int> ticked;  // entries of the source ticked
        QList<QPair<int, int>> runs;
    };
    const QList<Case> cases = {
        {"a listed entry", {4}, {{1, 1}}},
        {"entries filtered out only", {4, 0, 2, 6}, {}},
        {"neighbouring rows in one run", {4, 5, 7}, {{2, 3}}},
        {"all off", {}, {{1, 3}}},
    };
    for (const Case& c : cases) {
        changed.clear();
        QList<LargeFileItem> next = source;
        for (int at : c.ticked) next[at].isSelected = true;
        ASSERT_TRUE(model.takeSelection(next, takeTick)) << c.what;
        EXPECT_EQ(changedRuns(changed), c.runs) << c.what;
        for (int row = 0; row < shownRows.size(); ++row) {
            EXPECT_EQ(model.isChecked(row), c.ticked.contains(shownRows[row])) << c.what << " row " << row;
        }
    }

    // Not the list the rows came from, or rows set without one: nothing is taken.
    EXPECT_FALSE(model.takeSelection(files(9), takeTick));
    model.setItems(shown);
    EXPECT_FALSE(model.takeSelection(source, takeTick));
    // Rows that are not in the list in its order have no place to take ticks from.
    QList<LargeFileItem> backwards = shown;
    std::swap(backwards[0], backwards[1]);
    model.setItems(backwards, source);
    EXPECT_FALSE(model.takeSelection(source, takeTick));
}

TEST(WorkspaceRowModel, TheInspectedMarkMovesWithTwoRowsRepainted) {
    LargeFileRowModel model;
    model.setItems(files(4));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setInspectedId(files(4)[1].id);
    EXPECT_EQ(changedRuns(changed), (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_TRUE(model.index(1).data(WorkspaceRowModel::InspectedRole).toBool());
    changed.clear();
    model.setInspectedId(files(4)[3].id);
    EXPECT_EQ(changedRuns(changed), (QList<QPair<int, int>>{{1, 1}, {3, 3}}));
    changed.clear();
    // An id outside the list marks no row.
    model.setInspectedId(QStringLiteral("/elsewhere"));
    EXPECT_EQ(changedRuns(changed), (QList<QPair<int, int>>{{3, 3}}));
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(model.isInspected(row));
    EXPECT_EQ(model.index(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("clip_0.mov"));
}

TEST(WorkspaceRowList, ClicksAndKeysAskForWhatIsUnderThem) {
    QScrollArea area;
    area.resize(700, 300);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* model = new LargeFileRowModel;
    auto* field = new QLineEdit(content);
    column->addWidget(field);
    auto* list = new WorkspaceRowList(&area, model, new LargeFileRowDelegate, content);
    column->addWidget(list);
    area.setWidget(content);
    area.setWidgetResizable(true);
    model->setItems(files(40));
    area.show();
    QApplication::setActiveWindow(&area);
    field->setFocus();
    QCoreApplication::processEvents();

    // As tall as its rows; the area scrolls it.
    const int stride = list->rowRect(1).top() - list->rowRect(0).top();
    EXPECT_EQ(list->height(), 40 * stride - WorkspaceRowDelegate::kSpacing);
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    // The wheel over the rows scrolls the area.
    QWheelEvent wheel(QPointF(50, 50), list->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    area.verticalScrollBar()->setValue(0);

    QSignalSpy taps(list, &WorkspaceRowList::rowTapped);
    QSignalSpy ticks(list, &WorkspaceRowList::checkBoxClicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkBoxRect(2).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(3).center());
    // The gap between two cards belongs to neither.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(100, list->rowRect(4).bottom() + 5));
    ASSERT_EQ(ticks.count(), 1);
    EXPECT_EQ(ticks.at(0).at(0).toInt(), 2);
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(taps.at(0).at(0).toInt(), 3);
    // A click on a row gives the list the focus there, without a ring; the arrows go on from that row.
    EXPECT_TRUE(list->hasFocus());
    EXPECT_FALSE(list->showsFocusRing());
    EXPECT_EQ(list->currentIndex().row(), 3);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 4);
    EXPECT_TRUE(list->showsFocusRing());
    field->setFocus();
    list->selectionModel()->clearCurrentIndex();

    // The keyboard: Tab brings the ring, the arrows move it (the area follows), Return taps, Ctrl+Space ticks.
    list->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(list->showsFocusRing());
    ASSERT_TRUE(list->currentIndex().isValid());
    const int first = list->currentIndex().row();
    for (int i = 0; i < 12; ++i) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), first + 12);
    ASSERT_TRUE(list->hasFocus());
    const QRect ringed(list->mapTo(content, list->rowRect(first + 12).topLeft()), list->rowRect(first + 12).size());
    const int top = area.verticalScrollBar()->value();
    EXPECT_LE(top, ringed.top());
    EXPECT_GE(top + area.viewport()->height(), ringed.bottom());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(taps.count(), 2);
    EXPECT_EQ(taps.last().at(0).toInt(), first + 12);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(ticks.count(), 2);
    EXPECT_EQ(ticks.last().at(0).toInt(), first + 12);
}

TEST(WorkspaceRowList, ATickOrAnIconRepaintsTheRowsShowingItAndNothingElse) {
    ShownFiles shown(700);
    QList<LargeFileItem> source = files(40);
    shown.model->setItems(source, source);
    shown.show();
    WorkspaceRowList* list = shown.list;
    const int stride = list->rowRect(1).top() - list->rowRect(0).top();
    const auto cell = [&](int row) { return QRect(0, row * stride, list->viewport()->width(), stride); };
    waitUntilQuiet(list->viewport());

    // A tick: that row's cell, no new layout of the list.
    PaintSpy tick(list->viewport());
    source[2].isSelected = true;
    shown.model->takeSelection(source, [](LargeFileItem& row, const LargeFileItem& entry) {
        const bool changed = row.isSelected != entry.isSelected;
        row.isSelected = entry.isSelected;
        return changed;
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(tick.painted.isEmpty());
    EXPECT_EQ(tick.painted.subtracted(cell(2)), QRegion()) << "painted " << tick.painted.boundingRect().height();

    // An icon that arrives repaints the row showing it.
    PaintSpy icon(list->viewport());
    emit AppIconCache::shared().iconReady(source[3].url.toLocalFile());
    QCoreApplication::processEvents();
    EXPECT_FALSE(icon.painted.isEmpty());
    EXPECT_EQ(icon.painted.subtracted(cell(3)), QRegion());

    // A list without icons does not follow the icon cache at all.
    ShownList<ProjectBloatRowModel, ProjectBloatRowDelegate> folders(700);
    ProjectBloatItem folder;
    folder.id = folder.projectName = QStringLiteral("site");
    folder.artifactType = QStringLiteral("node_modules");
    folders.model->setItems({folder});
    folders.show();
    waitUntilQuiet(folders.list->viewport());
    PaintSpy none(folders.list->viewport());
    emit AppIconCache::shared().iconReady(source[3].url.toLocalFile());
    QCoreApplication::processEvents();
    EXPECT_TRUE(none.painted.isEmpty());
}

TEST(WorkspaceRowList, RowsShowTheirEntriesAfterEveryChange) {
    // What the rows measured is kept between paints; after each change the list must look as a list
    // made in the new state looks.
    QList<LargeFileItem> before = files(6);
    before[1].isCloneCandidate = true;
    QList<LargeFileItem> after = before;
    after[1].name = QStringLiteral("a much longer name that the row has to cut short somewhere.mov");
    after[1].sizeBytes = 12'345'678'901;
    after[4].displayPath = QStringLiteral("~/Movies/elsewhere/clip_4.mov");

    struct Case {
        const char* what;
        QList<LargeFileItem> items;
        AppLanguage language;
        int width;
    };
    const QList<Case> cases = {
        {"new names, sizes and paths", after, AppLanguage::en, 700},
        {"a new language", before, AppLanguage::ja, 700},
        {"a narrower column", after, AppLanguage::en, 420},
    };
    const Palette palette{AppearanceMode::obsidianAurora};
    for (const Case& c : cases) {
        ShownFiles changed(700);
        changed.list->setLook(AppLanguage::en, palette);
        changed.model->setItems(before);
        changed.show();
        changed.rows();
        changed.model->setItems(c.items);
        changed.list->setLook(c.language, palette);
        changed.area.resize(c.width, 400);

        ShownFiles fresh(c.width);
        fresh.list->setLook(c.language, palette);
        fresh.model->setItems(c.items);
        fresh.show();
        // Thumbnails arrive from a worker whenever they are drawn: give both lists time to show theirs.
        QImage shownChanged = changed.rows(), shownFresh = fresh.rows();
        QElapsedTimer waited;
        waited.start();
        while (shownChanged != shownFresh && waited.elapsed() < 3000) {
            QThread::msleep(10);
            shownChanged = changed.rows();
            shownFresh = fresh.rows();
        }
        EXPECT_EQ(shownChanged, shownFresh) << c.what;
    }
}
