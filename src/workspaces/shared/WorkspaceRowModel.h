#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The rows of a workspace list as a model. A new list with the same entries in the same order changes
// only the rows whose values differ (a tick, a size), so a selection change repaints the rows it
// touches; any other list replaces them all. The inspected entry is marked by its id.
class WorkspaceRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        CheckableRole = Qt::UserRole + 1,  // bool: the checkbox takes clicks
        InspectedRole,                     // bool: the entry is the inspected item
    };

    using QAbstractListModel::QAbstractListModel;

    // Marks the entry with `id` as inspected (an empty id marks none); repaints the two rows concerned.
    void setInspectedId(const QString& id);
    const QString& inspectedId() const { return inspectedId_; }
    bool isInspected(int row) const { return !inspectedId_.isEmpty() && rowId(row) == inspectedId_; }

    virtual QString rowId(int row) const = 0;
    // The accessible name of the row and of its checkbox.
    virtual QString rowName(int row) const = 0;
    virtual bool isChecked(int row) const = 0;
    virtual bool isCheckable(int) const { return true; }
    // The row whose entry has `id`, or -1.
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    virtual int entryCount() const = 0;
    // Announces that `rows` (ascending) changed, in runs of neighbouring rows.
    void announceChanged(const QList<int>& rows);

private:
    QString inspectedId_;
};

// A workspace list of `Item`s (values with an `id` and `operator==`).
template <typename Item>
class WorkspaceItemsModel : public WorkspaceRowModel {
public:
    using WorkspaceRowModel::WorkspaceRowModel;

    void setItems(const QList<Item>& items) {
        // One pass: the rows whose values changed, unless an entry came, went or moved.
        QList<int> changed;
        bool sameEntries = items.size() == items_.size();
        for (int row = 0; sameEntries && row < items.size(); ++row) {
            const Item& next = items.at(row);
            const Item& shown = items_.at(row);
            if (next.id != shown.id) sameEntries = false;
            else if (!(next == shown)) changed << row;
        }
        if (sameEntries) {
            items_ = items;
            announceChanged(changed);
            return;
        }
        beginResetModel();
        items_ = items;
        endResetModel();
    }
    const QList<Item>& items() const { return items_; }
    const Item& item(int row) const { return items_.at(row); }

    QString rowId(int row) const override { return items_.at(row).id; }

protected:
    int entryCount() const override { return int(items_.size()); }

private:
    QList<Item> items_;
};
