#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

#include "core/models/DiskOverview.h"
#include "language/AppLanguage.h"

class WindowModel;
class PieceCapsuleButton;
class BadgePillView;
class EasedValue;
class GlassCard;
class LuminousOrbitalRingView;
class QAction;
class QLayout;
class QLabel;
class StorageCompositionTelemetryPod;
class UnreadableFoldersLine;

// The band under the header: a card with the volume's ring gauge, what the selection frees and the
// clean and rescan buttons, and the reclaimable breakdown card beside it. Ctrl+R (an action of the
// window) does what the rescan button does, and is disabled with it. It reads and asks its window
// model only.
class HeroOrbitalBentoCockpit : public QWidget {
    Q_OBJECT
public:
    explicit HeroOrbitalBentoCockpit(WindowModel& model, QWidget* parent = nullptr);

    void refresh();

    PieceCapsuleButton* primaryButton() const { return primary_; }
    PieceCapsuleButton* smartButton() const { return smart_; }
    PieceCapsuleButton* rescanButton() const { return rescan_; }
    QAction* rescanAction() const { return rescanAction_; }
    LuminousOrbitalRingView* ring() const { return ring_; }
    // Under the buttons: how many folders the last scan could not read, hidden when none.
    UnreadableFoldersLine* unreadableLine() const { return unreadable_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescan();
    void fitBreakdown();
    void refitHeight();
    void showSelectedCount(qreal bytes);

    // Everything the card shows is drawn from these; the same again leaves the card as it is.
    struct Shown {
        AppLanguage language = AppLanguage::en;
        bool dawn = false;
        bool scanning = false;
        bool purging = false;
        double scanProgress = 0;
        qint64 selection = 0;
        qint64 master = 0;
        DiskOverview overview;
        QString primaryTitle;
        qint64 unreadableFolders = 0;
        bool operator==(const Shown&) const = default;
    };

    WindowModel& model_;
    std::optional<Shown> shown_;
    // The texts the column's lines were last fitted to.
    QStringList fitted_;
    GlassCard* card_ = nullptr;
    LuminousOrbitalRingView* ring_ = nullptr;
    QLabel* title_ = nullptr;
    BadgePillView* freeBadge_ = nullptr;
    QLabel* selected_ = nullptr;
    QLabel* note_ = nullptr;
    PieceCapsuleButton* primary_ = nullptr;
    PieceCapsuleButton* smart_ = nullptr;
    PieceCapsuleButton* rescan_ = nullptr;
    UnreadableFoldersLine* unreadable_ = nullptr;
    QAction* rescanAction_ = nullptr;
    StorageCompositionTelemetryPod* pod_ = nullptr;
    QLayout* column_ = nullptr;
    EasedValue* selectedCount_ = nullptr;
    QString selectedText_;
    QLayout* buttonRow_ = nullptr;
};
