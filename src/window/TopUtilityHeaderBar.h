#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "core/models/PurgeHistoryRecord.h"
#include "language/AppLanguage.h"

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

    // What the strip and its popovers show; the same again leaves them as they are.
    struct Shown {
        AppLanguage language = AppLanguage::en;
        QString languageRaw;
        bool dawn = false;
        bool scanning = false;
        double scanProgress = 0;
        bool trashOn = true;
        QList<PurgeHistoryRecord> records;
        bool restoreShown = false;
        bool languageShown = false;
        bool operator==(const Shown&) const = default;
    };

    WindowModel& model_;
    std::optional<Shown> shown_;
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
