#pragma once

#include <QWidget>

class MacMainView;
class CapsuleButton;
class QCheckBox;
class LanguagePopover;
class RestoreHistoryPopover;

// The strip above the hero: the scan status (with Cancel while a scan runs), then on the right the
// Move-to-Trash setting, the restore history button, the appearance switch and the language button.
// It keeps no state: every refresh reads the scanner and the window, every control writes one of them.
class TopUtilityHeaderBar : public QWidget {
    Q_OBJECT
public:
    explicit TopUtilityHeaderBar(MacMainView& window, QWidget* parent = nullptr);

    void refresh();

    // The open popovers, or null.
    RestoreHistoryPopover* restorePopover() const;
    LanguagePopover* languagePopover() const;

private:
    void syncPopovers();

    MacMainView& window_;
    CapsuleButton* status_ = nullptr;
    CapsuleButton* cancel_ = nullptr;
    QWidget* statusChip_ = nullptr;
    QCheckBox* trash_ = nullptr;
    CapsuleButton* trashLabel_ = nullptr;
    CapsuleButton* history_ = nullptr;
    CapsuleButton* appearance_ = nullptr;
    CapsuleButton* language_ = nullptr;
    RestoreHistoryPopover* restorePopover_ = nullptr;
    LanguagePopover* languagePopover_ = nullptr;
};
