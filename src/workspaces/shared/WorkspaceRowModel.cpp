#include "workspaces/shared/WorkspaceRowModel.h"

#include "workspaces/shared/WorkspaceTexts.h"

void WorkspaceRowModel::setInspectedId(const QString& id) {
    if (id == inspectedId_) return;
    const int before = inspectedId_.isEmpty() ? -1 : rowOf(inspectedId_);
    inspectedId_ = id;
    const int after = id.isEmpty() ? -1 : rowOf(id);
    for (int row : {before, after}) {
        if (row >= 0) emit dataChanged(index(row), index(row), {InspectedRole});
    }
}

void WorkspaceRowModel::setLanguage(AppLanguage language) {
    if (language == language_) return;
    language_ = language;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

int WorkspaceRowModel::rowOf(const QString& id) const {
    const int count = entryCount();
    for (int row = 0; row < count; ++row) {
        if (rowId(row) == id) return row;
    }
    return -1;
}

int WorkspaceRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : entryCount(); }

QVariant WorkspaceRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entryCount()) return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return rowName(row);
    case Qt::AccessibleDescriptionRole:
        // As the row widgets said it: the entry is ticked.
        return isChecked(row) ? WorkspaceTexts::selectedDescription(language_) : QString();
    case Qt::CheckStateRole:
        return isChecked(row) ? Qt::Checked : Qt::Unchecked;
    case CheckableRole:
        return isCheckable(row);
    case InspectedRole:
        return isInspected(row);
    default:
        return {};
    }
}

Qt::ItemFlags WorkspaceRowModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isCheckable(index.row())) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool WorkspaceRowModel::changesLook(const QList<int>& roles) {
    return roles.isEmpty() || roles.contains(Qt::DisplayRole);
}

void WorkspaceRowModel::announceChanged(const QList<int>& rows, const QList<int>& roles) {
    for (int i = 0; i < rows.size();) {
        int last = i;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1) ++last;
        emit dataChanged(index(rows.at(i)), index(rows.at(last)), roles);
        i = last + 1;
    }
}
