#pragma once

#include <QList>
#include <QWidget>

#include "core/models/InstalledAppItem.h"

class WorkspaceHost;
class InspectorPathList;

// An application entry: its icon, name, sizes and origin, why it offers no removal with the command
// that would remove it, the bundle's path row (only for an installed bundle), one path row per
// leftover folder in the scanner's order and per cache a card offers (or a note that it has none), then
// its data folders. The path rows are painted rows of one list (two around the note).
class InstalledAppInspector : public QWidget {
    Q_OBJECT
public:
    // `app` is the value to show (already looked up in the scanner's list).
    InstalledAppInspector(WorkspaceHost& host, const InstalledAppItem& app, QWidget* parent = nullptr);

    QString sizeLine() const { return sizeLine_; }
    QString originLine() const { return originLine_; }
    // Why the entry offers no removal, and the command that would remove it; empty when it offers one.
    QString noRemovalNote() const { return noRemovalNote_; }
    QString removalCommand() const { return removalCommand_; }
    // The lists of path rows, in order: the bundle row first when there is one, then the leftover rows,
    // the cards' caches and the data folders; the note of no leftovers, when shown, lies between two.
    const QList<InspectorPathList*>& pathLists() const { return pathLists_; }
    bool showsNoLeftoversNote() const { return showsNote_; }

private:
    QString sizeLine_;
    QString originLine_;
    QString noRemovalNote_;
    QString removalCommand_;
    QList<InspectorPathList*> pathLists_;
    bool showsNote_ = false;
};
