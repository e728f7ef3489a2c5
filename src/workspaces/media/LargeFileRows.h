#pragma once

#include "core/models/LargeFileItem.h"
#include "workspaces/shared/StandardRowDelegate.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The listed large files, one row each.
class LargeFileRowModel : public FieldItemsModel<LargeFileItem, &LargeFileItem::name, &LargeFileItem::isSelected> {
public:
    using FieldItemsModel::FieldItemsModel;
};

// One large file as a painted row: checkbox, file icon, name with the "Inline Play" and "APFS Clone"
// pills, the display path, and the size.
class LargeFileRowDelegate : public StandardRowDelegate {
    Q_OBJECT
public:
    explicit LargeFileRowDelegate(QObject* parent = nullptr);

    // The pills of `file`'s row, in order.
    QList<BadgePill> pills(const LargeFileItem& file) const;
    RowPainting::RowParts parts(const LargeFileItem& file) const;

    bool showsIcons() const override { return true; }
    QString iconPath(const QModelIndex& index) const override;

protected:
    QColor accent() const override;
    void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const override;
    int measureCard(const QModelIndex& first) const override;
    void lookChanged() override;
    const StandardRow& standardRow(const QModelIndex& index, const QSizeF& body) const override;

private:
    struct Fonts {
        QFont name, path, size;
    };
    struct LaidFile : StandardRow {
        QString icon;  // the icon's path
    };

    const LargeFileItem& fileAt(const QModelIndex& index) const;
    RowPainting::RowParts parts(const LargeFileItem& file, const QList<BadgePill>& pills) const;
    const LaidFile& laidOut(const QModelIndex& index, const QSizeF& body) const;

    Fonts fonts_;
};
