#pragma once

#include <QList>
#include <QWidget>

#include "core/models/Models.h"
#include "language/AppLanguage.h"

class WorkspaceHost;
class CategoryChip;
class LazyRowList;
class EmptyStateRelayCard;
class SelectAllButton;
class SearchCapsule;
class QScrollArea;

// The large-media workspace: a fixed filter bar (five category chips, the search capsule, select-all
// while something is listed) over the file rows, built as they scroll into view; an empty list shows
// the relay card to the app workspace.
class LargeMediaWorkspace : public QWidget {
    Q_OBJECT
public:
    explicit LargeMediaWorkspace(WorkspaceHost& host, QWidget* parent = nullptr);

    const QList<CategoryChip*>& chips() const { return chips_; }
    SearchCapsule* search() const { return search_; }
    SelectAllButton* selectAllButton() const { return selectAll_; }
    LazyRowList* rowList() const { return list_; }
    EmptyStateRelayCard* relayCard() const { return relay_; }
    QScrollArea* scrollArea() const { return area_; }

    void refresh();

private:
    QWidget* makeRow(int index);

    WorkspaceHost& host_;
    QList<CategoryChip*> chips_;
    SearchCapsule* search_;
    SelectAllButton* selectAll_;
    QScrollArea* area_;
    LazyRowList* list_;
    EmptyStateRelayCard* relay_;

    QList<LargeFileItem> shownFiles_;
    QString shownInspectedId_;
    AppLanguage shownLanguage_ = AppLanguage::en;
    bool shownDark_ = true;
    bool built_ = false;
};
