#pragma once

#include "core/models/ProjectBloatItem.h"
#include "workspaces/shared/StandardRowDelegate.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The build and dependency folders, one row each.
class ProjectBloatRowModel
    : public FieldItemsModel<ProjectBloatItem, &ProjectBloatItem::projectName, &ProjectBloatItem::isSelected> {
public:
    using FieldItemsModel::FieldItemsModel;
};

// One build or dependency folder as a painted row: checkbox, tile (amber while idle, green while
// active), the project name with the artefact chip and the idle or active badge, the path with the
// command that rebuilds the folder, and the size.
class ProjectBloatRowDelegate : public StandardRowDelegate {
    Q_OBJECT
public:
    explicit ProjectBloatRowDelegate(QObject* parent = nullptr);

    BadgePill badge(const ProjectBloatItem& folder) const;
    QColor tileGlow(const ProjectBloatItem& folder) const;
    QString detailText(const ProjectBloatItem& folder) const;
    QString sizeText(const ProjectBloatItem& folder) const;
    // The artefact chip's words as a row in `cell` shows them.
    QString chipShown(const QRect& cell, const QModelIndex& index) const;

protected:
    QColor accent() const override;
    void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const override;
    int measureCard(const QModelIndex& first) const override;
    void lookChanged() override;
    const StandardRow& standardRow(const QModelIndex& index, const QSizeF& body) const override;

private:
    struct Fonts {
        QFont name, detail, size, chip;
    };
    // The artefact chip is the first tag; the state badge follows it.
    struct LaidFolder : StandardRow {
        TextLine chip;
    };

    RowPainting::RowParts parts(const ProjectBloatItem& folder, const BadgePill& badge) const;
    QSizeF chipSize(const QString& type) const;
    const LaidFolder& laidOut(const QModelIndex& index, const QSizeF& body) const;

    Fonts fonts_;
};
