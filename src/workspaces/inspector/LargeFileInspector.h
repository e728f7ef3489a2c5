#pragma once

#include <QWidget>

#include "appearance/Palette.h"
#include "core/models/LargeFileItem.h"
#include "language/AppLanguage.h"
#include "workspaces/inspector/InspectorModel.h"

class WorkspaceHost;
class CapsuleButton;
class WrappingText;
class MediaOrThumbnailFrame;

// A large file as stored in the inspected item (nothing is looked up): preview, name, the scan's
// verdict with the clone note, the path row, and Preview, Open and Finder.
class LargeFileInspector : public QWidget {
    Q_OBJECT
public:
    LargeFileInspector(WorkspaceHost& host, const LargeFileItem& file, QWidget* parent = nullptr);

    const LargeFileVerification& verification() const { return verification_; }
    // Shows `file`, the file on screen with another tick, in place (the badge's colour); false, changing
    // nothing, when more than the tick differs.
    bool showSelectionOf(const LargeFileItem& file, AppLanguage language, const Palette& palette);
    WrappingText* badgeText() const { return badge_; }
    MediaOrThumbnailFrame* previewFrame() const { return frame_; }
    CapsuleButton* quickLookButton() const { return quickLook_; }
    CapsuleButton* openButton() const { return open_; }
    CapsuleButton* finderButton() const { return finder_; }

private:
    LargeFileItem file_;
    LargeFileVerification verification_;
    WrappingText* badge_;
    MediaOrThumbnailFrame* frame_;
    CapsuleButton* quickLook_;
    CapsuleButton* open_;
    CapsuleButton* finder_;
};
