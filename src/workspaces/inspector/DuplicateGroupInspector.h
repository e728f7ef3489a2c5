#pragma once

#include <QList>
#include <QWidget>

#include "core/models/DuplicateFileGroup.h"
#include "workspaces/inspector/InspectorModel.h"

class WorkspaceHost;
class QAbstractButton;
class MediaOrThumbnailFrame;

// A group of identical files: the first copy's preview, the group's title, the space its redundant
// copies give back, and one block per copy with its role, size and path, and "Keep This Instead",
// Preview and Finder.
class DuplicateGroupInspector : public QWidget {
    Q_OBJECT
public:
    // `group` is the value to show (already looked up in the scanner's list).
    DuplicateGroupInspector(WorkspaceHost& host, const DuplicateFileGroup& group, QWidget* parent = nullptr);

    struct MemberBlock {
        DuplicateMemberBlock texts;
        QAbstractButton* keep = nullptr;  // none for the kept original
        QAbstractButton* quickLook = nullptr;
        QAbstractButton* finder = nullptr;
    };
    QString badgeText() const { return badgeText_; }
    const QList<MemberBlock>& memberBlocks() const { return blocks_; }
    MediaOrThumbnailFrame* previewFrame() const { return frame_; }

private:
    QString badgeText_;
    QList<MemberBlock> blocks_;
    MediaOrThumbnailFrame* frame_ = nullptr;
};
