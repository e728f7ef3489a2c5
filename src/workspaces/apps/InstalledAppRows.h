#pragma once

#include "core/models/InstalledAppItem.h"
#include "workspaces/apps/AppSlimmingModel.h"
#include "workspaces/shared/StandardRowDelegate.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The searched and sorted applications, one row each, in the workspace's mode (leftovers only, or
// full uninstall), which decides what each row shows and whether its checkbox takes clicks.
class InstalledAppRowModel : public WorkspaceItemsModel<InstalledAppItem> {
    Q_OBJECT
public:
    using WorkspaceItemsModel::WorkspaceItemsModel;

    // A new mode repaints every row.
    void setOnlyCache(bool onlyCache);
    bool onlyCache() const { return onlyCache_; }

    QString rowName(int row) const override { return item(row).name; }
    bool isChecked(int row) const override { return item(row).isSelected; }
    // Nothing to clean: the box is disabled and never asks for a toggle.
    bool isCheckable(int row) const override { return !isLocked(item(row), onlyCache_); }

private:
    bool onlyCache_ = true;
};

// One application (or the leftovers of one that is gone) as a painted row: checkbox, icon (a tile with a
// symbol while it is drawn or when there is none), name with its badge, the sizes line, and the size the
// mode would free.
class InstalledAppRowDelegate : public StandardRowDelegate {
    Q_OBJECT
public:
    explicit InstalledAppRowDelegate(QObject* parent = nullptr);

    // What `row` shows.
    AppBadge badge(const InstalledAppRowModel& model, int row) const;
    QString detailText(const InstalledAppRowModel& model, int row) const;
    QString sizeText(const InstalledAppRowModel& model, int row) const;
    QColor sizeColour(const InstalledAppRowModel& model, int row) const;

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
        QFont name, detail, size;
    };

    RowPainting::RowParts parts(const InstalledAppItem& app, bool onlyCache, const BadgePill& pill) const;
    BadgePill pill(const InstalledAppItem& app, bool onlyCache) const;

    Fonts fonts_;
};
