#pragma once

#include "core/models/DuplicateFileGroup.h"
#include "workspaces/shared/StandardRowDelegate.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The duplicate groups of the page in view, one row each; a group is ticked while any of its copies is
// marked for removal.
class DuplicateGroupRowModel
    : public FieldItemsModel<DuplicateFileGroup, &DuplicateFileGroup::title, &DuplicateFileGroup::isAnySelectedForDelete> {
public:
    using FieldItemsModel::FieldItemsModel;
};

// One duplicate group as a painted row: checkbox, tile, title with the copy-count badge, the fixed line,
// and the reclaimable size over the size of each copy.
class DuplicateGroupRowDelegate : public StandardRowDelegate {
    Q_OBJECT
public:
    explicit DuplicateGroupRowDelegate(QObject* parent = nullptr);

    BadgePill badge(const DuplicateFileGroup& group) const;
    QString reclaimText(const DuplicateFileGroup& group) const;
    QString eachText(const DuplicateFileGroup& group) const;

protected:
    QColor accent() const override;
    void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const override;
    int measureCard(const QModelIndex& first) const override;
    void lookChanged() override;
    const StandardRow& standardRow(const QModelIndex& index, const QSizeF& body) const override;

private:
    struct Fonts {
        QFont title, line, reclaim, each;
    };

    RowPainting::RowParts parts(const DuplicateFileGroup& group, const BadgePill& badge) const;

    Fonts fonts_;
};
