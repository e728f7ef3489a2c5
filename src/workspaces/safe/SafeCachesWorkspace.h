#pragma once

#include <QList>
#include <QWidget>

#include "core/models/Models.h"
#include "language/AppLanguage.h"

class WorkspaceHost;
class WorkspaceHeader;
class CategoryChip;
class LazyRowList;
class ScanProgressCard;
class EmptyStateRelayCard;
class QScrollArea;

// The cache workspace: the header with select-all, the five category chips, and the rule-card rows of
// the chosen category (built as they scroll into view), or the scanning card while a scan has listed
// nothing yet, or the relay card to the developer workspace.
class SafeCachesWorkspace : public QWidget {
    Q_OBJECT
public:
    explicit SafeCachesWorkspace(WorkspaceHost& host, QWidget* parent = nullptr);

    WorkspaceHeader* header() const { return header_; }
    QWidget* chipStrip() const { return chipStrip_; }
    const QList<CategoryChip*>& chips() const { return chips_; }
    LazyRowList* rowList() const { return list_; }
    ScanProgressCard* progressCard() const { return progress_; }
    EmptyStateRelayCard* relayCard() const { return relay_; }
    QScrollArea* scrollArea() const { return area_; }

    // Reads the host again and rebuilds what changed.
    void refresh();

private:
    QWidget* makeRow(int index);

    WorkspaceHost& host_;
    QScrollArea* area_;
    WorkspaceHeader* header_;
    QWidget* chipStrip_;
    QList<CategoryChip*> chips_;
    LazyRowList* list_;
    ScanProgressCard* progress_;
    EmptyStateRelayCard* relay_;

    // What the rows were built from, so an unrelated change rebuilds nothing.
    QList<SafeCacheRuleCard> shownCards_;
    QString shownInspectedId_;
    AppLanguage shownLanguage_ = AppLanguage::en;
    bool shownDark_ = true;
    bool built_ = false;
};
