#pragma once

#include <QWidget>
#include <optional>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class GlassCard;
class QLabel;
class ElidedLabel;

// Covers the whole window while a purge, an emptying of the Trash, an undo or a restore runs: a dim layer
// that takes every click, and a card with a spinner, "Purging Fast (N/M) · +bytes" (or, bringing items
// back, "Restoring (N/M) · bytes") and the item being handled on one line.
class PurgeOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PurgeOverlay(QWidget* parent = nullptr);

    // `bytes` are the bytes freed, or with `restoring` the bytes brought back so far.
    void setProgress(int processed, int total, qint64 bytes, const QString& currentItemName, AppLanguage language,
                     const Palette& palette, bool restoring = false);

    QString statusText() const;
    QString itemText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        AppLanguage language;
        Palette palette;
    };
    std::optional<Look> look_;  // what the card was last drawn in
    GlassCard* card_;
    QLabel* status_;
    ElidedLabel* item_;
};
