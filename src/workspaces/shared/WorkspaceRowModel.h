#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "language/AppLanguage.h"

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

    // The language of the words the rows say, on screen and to assistive technology; a new one renames
    // every row.
    void setLanguage(AppLanguage language);

    virtual QString rowId(int row) const = 0;
    // The accessible name of the row and of its checkbox.
    virtual QString rowName(int row) const = 0;
    virtual bool isChecked(int row) const = 0;
    virtual bool isCheckable(int) const { return true; }
    // The row whose entry has `id`, or -1.
    int rowOf(const QString& id) const;

    // Whether a change of `roles` (none: everything) may change what a row shows beyond its tick and its
    // inspected mark, so that its texts need measuring again.
    static bool changesLook(const QList<int>& roles);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    virtual int entryCount() const = 0;
    // Announces that `rows` (ascending) changed, in runs of neighbouring rows; `roles` as dataChanged's.
    void announceChanged(const QList<int>& rows, const QList<int>& roles = {});
    // The roles of a change of ticks alone.
    static QList<int> tickRoles() { return {Qt::CheckStateRole, Qt::AccessibleDescriptionRole}; }
    AppLanguage language() const { return language_; }

private:
    QString inspectedId_;
    AppLanguage language_ = AppLanguage::en;
};

// A workspace list of `Item`s (values with an `id` and `operator==`).
template <typename Item>
class WorkspaceItemsModel : public WorkspaceRowModel {
public:
    using WorkspaceRowModel::WorkspaceRowModel;

    void setItems(const QList<Item>& items) {
        sourceRows_.reset();
        // The very list on screen: nothing to compare.
        if (items.isSharedWith(items_)) return;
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
    // As above, for `items` filtered from `source` (kept in its order): also notes where each row's entry
    // stands in `source`, so that a later change of selection flags alone is taken from there.
    void setItems(const QList<Item>& items, const QList<Item>& source) {
        setItems(items);
        QList<int> rows;
        rows.reserve(items.size());
        qsizetype at = 0;
        for (const Item& item : items) {
            while (at < source.size() && source.at(at).id != item.id) ++at;
            if (at == source.size()) return;  // not taken from `source` in its order
            rows << int(at++);
        }
        sourceRows_ = SourceRows{std::move(rows), source.size()};
    }
    // After a change of selection flags alone in `source` (the same entries in the same order as when
    // the rows were set from it): `takeFlags(row, entry)` copies the flags of each row's entry and says
    // whether the row changed; only those rows are repainted. No new filtering and no comparison of whole
    // values, so ticking one row of thousands costs next to nothing. False, changing nothing, when the
    // rows were not set from a list of that length.
    template <typename TakeFlags>
    bool takeSelection(const QList<Item>& source, TakeFlags takeFlags) {
        if (!sourceRows_ || sourceRows_->sourceSize != source.size()) return false;
        QList<int> changed;
        for (int row = 0; row < items_.size(); ++row) {
            const Item& entry = source.at(sourceRows_->rows.at(row));
            if (takeFlags(items_[row], entry)) changed << row;
        }
        announceChanged(changed, tickRoles());
        return true;
    }
    const QList<Item>& items() const { return items_; }
    const Item& item(int row) const { return items_.at(row); }

    QString rowId(int row) const override { return items_.at(row).id; }

protected:
    int entryCount() const override { return int(items_.size()); }

private:
    struct SourceRows {
        QList<int> rows;  // per row, the index of its entry in the source list
        qsizetype sourceSize = 0;
    };
    QList<Item> items_;
    std::optional<SourceRows> sourceRows_;
};

// A workspace list whose rows are named by one field of their entry (`name`) and ticked by another, a
// flag or a const member function (`ticked`).
template <typename Item, auto name, auto ticked>
class FieldItemsModel : public WorkspaceItemsModel<Item> {
public:
    using WorkspaceItemsModel<Item>::WorkspaceItemsModel;

    QString rowName(int row) const override { return std::invoke(name, this->item(row)); }
    bool isChecked(int row) const override { return std::invoke(ticked, this->item(row)); }
};
