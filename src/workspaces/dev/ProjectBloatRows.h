#pragma once

#include "appearance/BadgePillView.h"
#include "appearance/TextLine.h"
#include "core/models/ProjectBloatItem.h"
#include "workspaces/shared/RowPainting.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The build and dependency folders, one row each.
class ProjectBloatRowModel : public WorkspaceItemsModel<ProjectBloatItem> {
    Q_OBJECT
public:
    using WorkspaceItemsModel::WorkspaceItemsModel;

    QString rowName(int row) const override { return item(row).projectName; }
    bool isChecked(int row) const override { return item(row).isSelected; }
};

// One build or dependency folder as a painted row: checkbox, tile (amber while idle, green while
// active), the project name with the artefact chip and the idle or active badge, the path with the
// command that rebuilds the folder, and the size.
class ProjectBloatRowDelegate : public WorkspaceRowDelegate {
    Q_OBJECT
public:
    explicit ProjectBloatRowDelegate(QObject* parent = nullptr);

    BadgePill badge(const ProjectBloatItem& folder) const;
    QColor tileGlow(const ProjectBloatItem& folder) const;
    QString detailText(const ProjectBloatItem& folder) const;
    QString sizeText(const ProjectBloatItem& folder) const;
    // The artefact chip's words as a row in `cell` shows them.
    QString chipShown(const QRect& cell, const QModelIndex& index) const;

    QString cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const override;

protected:
    QColor accent() const override;
    void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const override;
    int measureCard(const QModelIndex& first) const override;
    void lookChanged() override;

private:
    struct Fonts {
        QFont name, detail, size, chip;
    };
    // A row's parts where they lie from its card body's top-left corner, shaped for painting.
    struct LaidFolder : LaidRow {
        RowPainting::RowGeometry geometry;
        TextLine name, chip, detail, size;
        PreparedBadgePill badge;
        QString detailText;
    };

    RowPainting::RowParts parts(const ProjectBloatItem& folder, const BadgePill& badge) const;
    QSizeF chipSize(const QString& type) const;
    const LaidFolder& laidOut(const QModelIndex& index, const QSizeF& body) const;

    Fonts fonts_;
};
