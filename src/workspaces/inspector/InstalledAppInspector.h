#pragma once

#include <QList>
#include <QWidget>

#include "core/models/InstalledAppItem.h"

class WorkspaceHost;
class InspectorPathRow;

// An application entry: its icon, name and sizes, the bundle's path row (only for an installed bundle),
// and one path row per leftover folder in the scanner's order, or a note that it has none.
class InstalledAppInspector : public QWidget {
    Q_OBJECT
public:
    // `app` is the value to show (already looked up in the scanner's list).
    InstalledAppInspector(WorkspaceHost& host, const InstalledAppItem& app, QWidget* parent = nullptr);

    QString sizeLine() const { return sizeLine_; }
    // The bundle row first when there is one, then the leftover rows.
    const QList<InspectorPathRow*>& pathRows() const { return pathRows_; }
    bool showsNoLeftoversNote() const { return showsNote_; }

private:
    QString sizeLine_;
    QList<InspectorPathRow*> pathRows_;
    bool showsNote_ = false;
};
