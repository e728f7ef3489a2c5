#pragma once

#include <QWidget>

#include "core/models/ProjectBloatItem.h"

class WorkspaceHost;

// A build or dependency folder: the project's name, the promise that its source stays, the command
// that rebuilds the folder (shown, never run) and the folder's path row. Read-only.
class ProjectBloatInspector : public QWidget {
    Q_OBJECT
public:
    // `folder` is the value to show (already looked up in the scanner's list).
    ProjectBloatInspector(WorkspaceHost& host, const ProjectBloatItem& folder, QWidget* parent = nullptr);
    QString rebuildText() const { return rebuildText_; }

private:
    QString rebuildText_;
};
