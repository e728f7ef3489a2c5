#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class WindowModel;

// Hands the Space bar to the model's preview toggle while `window` is active and no text field, text
// area or dialog has the keyboard; the model decides whether the key is taken. A button reached
// with Tab keeps Space for itself (pressing it), as a keyboard user expects.
class SpaceKeyFilter : public QObject {
    Q_OBJECT

public:
    SpaceKeyFilter(WindowModel& model, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowModel& model_;
    QWidget& window_;
    // The widget that last got the focus from Tab; focus coming back with the window keeps it.
    QPointer<QWidget> keyboardFocused_;
};
