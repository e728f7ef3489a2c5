#pragma once

#include "appearance/BadgePillView.h"
#include "appearance/TextLine.h"
#include "core/models/DuplicateFileGroup.h"
#include "workspaces/shared/RowPainting.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The duplicate groups of the page in view, one row each; a group is ticked while any of its copies is
// marked for removal.
class DuplicateGroupRowModel : public WorkspaceItemsModel<DuplicateFileGroup> {
    Q_OBJECT
public:
    using WorkspaceItemsModel::WorkspaceItemsModel;

    QString rowName(int row) const override { return item(row).title; }
    bool isChecked(int row) const override { return item(row).isAnySelectedForDelete(); }
};

// One duplicate group as a painted row: checkbox, tile, title with the copy-count badge, the fixed line,
// and the reclaimable size over the size of each copy.
class DuplicateGroupRowDelegate : public WorkspaceRowDelegate {
    Q_OBJECT
public:
    explicit DuplicateGroupRowDelegate(QObject* parent = nullptr);

    BadgePill badge(const DuplicateFileGroup& group) const;
    QString reclaimText(const DuplicateFileGroup& group) const;
    QString eachText(const DuplicateFileGroup& group) const;

    QString cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const override;

protected:
    QColor accent() const override;
    void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const override;
    int measureCard(const QModelIndex& first) const override;
    void lookChanged() override;

private:
    struct Fonts {
        QFont title, line, reclaim, each;
    };
    // A row's parts where they lie from its card body's top-left corner, shaped for painting.
    struct LaidGroup : LaidRow {
        RowPainting::RowGeometry geometry;
        TextLine title, line, reclaim, each;
        PreparedBadgePill badge;
    };

    RowPainting::RowParts parts(const DuplicateFileGroup& group, const BadgePill& badge) const;
    const LaidGroup& laidOut(const QModelIndex& index, const QSizeF& body) const;

    Fonts fonts_;
};
