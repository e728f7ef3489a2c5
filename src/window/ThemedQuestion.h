#pragma once

#include <QMessageBox>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class QPushButton;

// `text` with the space inside every size ("4.5 MB") made non-breaking, so a wrapped question never
// puts a figure and its unit on two lines.
QString withUnbreakableSizes(QString text);

// The window's one confirmation: a glass card in the window's palette over the dimmed window, never a
// system box. It is a message box laid inside the window, so it keeps the message box's buttons and
// roles: the destructive button is red with white words, Escape cancels, and Return presses the
// default button (a non-destructive one). It deletes itself, with the dimming, when answered.
class ThemedQuestion : public QMessageBox {
    Q_OBJECT
public:
    // Stands over `window`, which it dims until answered.
    ThemedQuestion(QWidget* window, const Palette& palette, AppLanguage language);

    void setQuestion(const QString& title, const QString& message);
    // The answering button; `destructive` paints it red with white words.
    QPushButton* addConfirmButton(const QString& title, bool destructive);
    QPushButton* addCancelButton(const QString& title);
    // Shows the question and gives the default button the keyboard focus.
    void ask();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    QString buttonStyle(const QColor& fill, const QColor& ink, const QColor& border) const;

    QWidget* scrim_;
    Palette palette_;
    AppLanguage language_;
};
