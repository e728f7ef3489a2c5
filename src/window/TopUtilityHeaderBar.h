#pragma once

#include <QWidget>

class WindowModel;
class PieceCapsuleButton;
class QCheckBox;
class LanguagePopover;
class RestoreHistoryPopover;

// The strip above the hero: the scan status (with Cancel while a scan runs), then on the right the
// Move-to-Trash setting, the restore history button, the appearance switch and the language button.
// It keeps no state: every refresh reads the window model, every control asks it.
class TopUtilityHeaderBar : public QWidget {
    Q_OBJECT
public:
    explicit TopUtilityHeaderBar(WindowModel& model, QWidget* parent = nullptr);

    void refresh();

    // The open popovers, or null.
    RestoreHistoryPopover* restorePopover() const;
    LanguagePopover* languagePopover() const;

private:
    void syncPopovers();
    void fitStatusChip();

    WindowModel& model_;
    PieceCapsuleButton* status_ = nullptr;
    PieceCapsuleButton* cancel_ = nullptr;
    QWidget* statusChip_ = nullptr;
    QCheckBox* trash_ = nullptr;
    PieceCapsuleButton* trashLabel_ = nullptr;
    PieceCapsuleButton* history_ = nullptr;
    PieceCapsuleButton* appearance_ = nullptr;
    PieceCapsuleButton* language_ = nullptr;
    RestoreHistoryPopover* restorePopover_ = nullptr;
    LanguagePopover* languagePopover_ = nullptr;
};
