#pragma once

#include <QWidget>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class GlassCard;
class MockOpenPanel;
class QLabel;
class QPushButton;
class QVariantAnimation;
class QVBoxLayout;
class WindowModel;

// Covers the whole window while a sandboxed run has no home folder: it dims everything beneath,
// takes every click, explains why access is needed, pictures the folder panel that is about to open,
// and offers one button (Return presses it too) that asks the model for the home folder. It follows the
// model's look and grants; the window decides when it shows.
class OnboardingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingOverlay(WindowModel& model, QWidget* parent = nullptr);

    QPushButton* grantButton() const { return button_; }
    bool showsStaleNotice() const;
    // The pulse phase, 0...1 (for the picture's arrow and ring).
    qreal pulse() const { return pulse_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* promiseRow(int index);
    // Redraws for the model's language and appearance, the home folder's name and whether an old grant
    // expired; only while the model has no home grant in a sandboxed run (the overlay is shown then).
    void refresh();
    void setLook(const Palette& palette, AppLanguage language, const QString& homeName, bool bookmarkWasStale);

    WindowModel& model_;

    Palette palette_;
    AppLanguage language_ = AppLanguage::en;
    QPixmap backdrop_;
    GlassCard* card_ = nullptr;
    MockOpenPanel* panel_ = nullptr;
    QLabel* brandIcon_ = nullptr;
    QLabel* brand_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* explanation_ = nullptr;
    QList<QLabel*> promiseIcons_;
    QList<QLabel*> promises_;
    QWidget* notice_ = nullptr;
    QLabel* noticeIcon_ = nullptr;
    QLabel* noticeText_ = nullptr;
    QPushButton* button_ = nullptr;
    QLabel* hintIcon_ = nullptr;
    QLabel* hint_ = nullptr;
    QVariantAnimation* pulseAnimation_ = nullptr;
    qreal pulse_ = 0;
};
