#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "window/BreakdownSegments.h"

class WindowModel;
class GlassCard;
class PieceCapsuleButton;
class QGridLayout;
class QLabel;

// The card at the right of the hero: how the reclaimable space found by the last scan is spread over
// the four cleaning workspaces, as one stacked bar and a legend. A legend entry opens its workspace
// and inspects that workspace's first item.
class StorageCompositionTelemetryPod : public QWidget {
    Q_OBJECT
public:
    explicit StorageCompositionTelemetryPod(WindowModel& model, QWidget* parent = nullptr);

    void refresh();
    QList<PieceCapsuleButton*> legendEntries() const { return entries_; }
    // The legend in two columns (the card's usual shape) or one, for a narrow window; the card is as
    // wide as its entries need with their whole sizes.
    void setColumns(int columns);
    int columns() const { return columns_; }
    int widthFor(int columns) const;

private:
    // What the card shows; the same again leaves it as it is.
    struct Shown {
        AppLanguage language = AppLanguage::en;
        bool dawn = false;
        ScannedTotals totals;
        Workspace workspace = Workspace::oneClickSafe;
        bool operator==(const Shown&) const = default;
    };

    WindowModel& model_;
    std::optional<Shown> shown_;
    GlassCard* card_ = nullptr;
    PieceCapsuleButton* title_ = nullptr;
    QWidget* bar_ = nullptr;
    QList<PieceCapsuleButton*> entries_;
    QGridLayout* legend_ = nullptr;
    int columns_ = 2;
};
