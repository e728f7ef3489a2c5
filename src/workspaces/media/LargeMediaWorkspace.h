#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

#include "core/models/Models.h"
#include "language/AppLanguage.h"

class WorkspaceHost;
class CategoryChip;
class WorkspaceRowList;
class LargeFileRowModel;
class EmptyStateRelayCard;
class SelectAllButton;
class SearchCapsule;
class QScrollArea;

// The large-media workspace: a fixed filter bar (five category chips, the search capsule, select-all
// while something is listed) over the painted file rows; an empty list shows
// the relay card to the app workspace.
class LargeMediaWorkspace : public QWidget {
    Q_OBJECT
public:
    explicit LargeMediaWorkspace(WorkspaceHost& host, QWidget* parent = nullptr);

    const QList<CategoryChip*>& chips() const { return chips_; }
    SearchCapsule* search() const { return search_; }
    SelectAllButton* selectAllButton() const { return selectAll_; }
    WorkspaceRowList* rowList() const { return list_; }
    EmptyStateRelayCard* relayCard() const { return relay_; }
    QScrollArea* scrollArea() const { return area_; }

    void refresh();

private:
    // Brings the listed rows up to date with the scanner's files and the filter, doing no more than what
    // changed asks for.
    void refreshRows();

    WorkspaceHost& host_;
    QList<CategoryChip*> chips_;
    SearchCapsule* search_;
    SelectAllButton* selectAll_;
    QScrollArea* area_;
    LargeFileRowModel* model_;
    WorkspaceRowList* list_;
    EmptyStateRelayCard* relay_;
    // The filter the rows were built with, none before the first build.
    std::optional<std::pair<LargeFileCategory, QString>> filtered_;
    // The scanner's files changed (contents, or only their ticks) since the rows were built.
    bool listStale_ = true;
    bool ticksStale_ = false;
};
