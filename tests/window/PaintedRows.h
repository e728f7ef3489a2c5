#pragma once

#include <QCoreApplication>
#include <QTest>

#include "workspaces/apps/InstalledAppRows.h"
#include "workspaces/dev/DuplicateGroupRows.h"
#include "workspaces/dev/ProjectBloatRows.h"
#include "workspaces/safe/SafeCardRows.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/WorkspaceRowModel.h"

namespace WindowTest {

// One row of a painted workspace list, reached the way the user reaches it: brought into view and
// clicked where it is drawn.
struct PaintedRow {
    WorkspaceRowList* list = nullptr;
    int row = -1;

    explicit operator bool() const { return list && row >= 0 && row < list->count(); }
    QString name() const { return list->rowModel()->rowName(row); }
    bool isChecked() const { return list->rowModel()->isChecked(row); }
    bool checkBoxEnabled() const { return list->rowModel()->isCheckable(row); }
    bool isInspected() const { return list->rowModel()->isInspected(row); }
    QColor accent() const { return list->rowDelegate()->accentColour(); }

    void clickCheckBox() const { clickAt(list->checkBoxRect(row).center()); }
    void click() const { clickAt(list->rowRect(row).center()); }

private:
    void clickAt(const QPoint& point) const {
        list->scrollTo(list->rowModel()->index(row));
        QCoreApplication::processEvents();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    }
};

inline PaintedRow paintedRow(WorkspaceRowList* list, int row) { return PaintedRow{list, row}; }

inline PaintedRow paintedRowNamed(WorkspaceRowList* list, const QString& name) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->rowModel()->rowName(row) == name) return PaintedRow{list, row};
    }
    return PaintedRow{list, -1};
}

// What an application's row shows.
inline const InstalledAppRowModel& appRows(const PaintedRow& row) {
    return *static_cast<const InstalledAppRowModel*>(row.list->rowModel());
}
inline const InstalledAppRowDelegate& appLook(const PaintedRow& row) {
    return *static_cast<const InstalledAppRowDelegate*>(row.list->rowDelegate());
}
inline QString appBadgeText(const PaintedRow& row) { return appLook(row).badge(appRows(row), row.row).text; }
inline QString appSizeText(const PaintedRow& row) { return appLook(row).sizeText(appRows(row), row.row); }
inline QColor appSizeColour(const PaintedRow& row) { return appLook(row).sizeColour(appRows(row), row.row); }

// What a row of one kind shows: its entry and the delegate that paints it.
template <typename Model, typename Delegate>
struct RowOf {
    const PaintedRow& row;
    const auto& item() const { return static_cast<const Model*>(row.list->rowModel())->item(row.row); }
    const Delegate& look() const { return *static_cast<const Delegate*>(row.list->rowDelegate()); }
};
using BloatRow = RowOf<ProjectBloatRowModel, ProjectBloatRowDelegate>;
using GroupRow = RowOf<DuplicateGroupRowModel, DuplicateGroupRowDelegate>;
using CardRow = RowOf<SafeCardRowsModel, SafeCardRowDelegate>;

inline QString bloatBadgeText(const PaintedRow& row) { return BloatRow{row}.look().badge(BloatRow{row}.item()).text; }
inline QColor bloatTileGlow(const PaintedRow& row) { return BloatRow{row}.look().tileGlow(BloatRow{row}.item()); }
inline QString bloatDetailText(const PaintedRow& row) { return BloatRow{row}.look().detailText(BloatRow{row}.item()); }
inline QString groupBadgeText(const PaintedRow& row) { return GroupRow{row}.look().badge(GroupRow{row}.item()).text; }
inline QString groupReclaimText(const PaintedRow& row) { return GroupRow{row}.look().reclaimText(GroupRow{row}.item()); }

}  // namespace WindowTest
