#pragma once

#include "appearance/GlassCard.h"
#include "language/AppLanguage.h"

class QLabel;
class ElidedLabel;
class CapsuleButton;
class QAbstractButton;

// The one-line report above the workspace after a purge, restore, ignore or emptied Trash: its text
// (plain text, one line, ending in an ellipsis when longer than the row), "Deep Rescan", "↺ Undo
// Restore (N)" while the history has records, and "Dismiss". The buttons only ask; the window wires
// them to the scanner.
class FeedbackBanner : public GlassCard {
    Q_OBJECT
public:
    explicit FeedbackBanner(QWidget* parent = nullptr);

    // The text as the window localized it.
    void setText(const QString& text);
    QString text() const;
    // The number of history records; 0 hides the undo button.
    void setUndoCount(int records);
    void setLanguage(AppLanguage language);
    void setBannerPalette(const Palette& palette);
    // A report of something that did not happen: amber, with the warning symbol, in place of the green seal.
    void setFailure(bool failure);
    bool isFailure() const { return failure_; }
    QString symbolName() const;

    CapsuleButton* rescanButton() const { return rescan_; }
    CapsuleButton* undoButton() const { return undo_; }
    QAbstractButton* dismissButton() const;

signals:
    void rescanRequested();
    void undoRequested();
    void dismissRequested();

private:
    void refresh();

    QLabel* icon_;
    ElidedLabel* text_;
    CapsuleButton* rescan_;
    CapsuleButton* undo_;
    CapsuleButton* dismiss_;
    int undoCount_ = 0;
    bool failure_ = false;
    AppLanguage language_ = AppLanguage::en;
};
