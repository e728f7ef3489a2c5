#pragma once

#include <QList>
#include <QWidget>

#include "core/models/Models.h"
#include "language/AppLanguage.h"

class WorkspaceHost;
class WorkspaceHeader;
class CategoryChip;
class WorkspaceRowList;
class SafeCardRowsModel;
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
    WorkspaceRowList* rowList() const { return list_; }
    ScanProgressCard* progressCard() const { return progress_; }
    EmptyStateRelayCard* relayCard() const { return relay_; }
    QScrollArea* scrollArea() const { return area_; }

    // Reads the host again and rebuilds what changed.
    void refresh();

private:
    WorkspaceHost& host_;
    QScrollArea* area_;
    WorkspaceHeader* header_;
    QWidget* chipStrip_;
    QList<CategoryChip*> chips_;
    SafeCardRowsModel* model_;
    WorkspaceRowList* list_;
    ScanProgressCard* progress_;
    EmptyStateRelayCard* relay_;
};
