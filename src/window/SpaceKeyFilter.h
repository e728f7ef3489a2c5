#pragma once

#include <QObject>

class MacMainView;

// Hands the Space bar to the window's preview toggle while that window is active and no text field,
// text area or dialog has the keyboard; the window decides whether it takes the key.
class SpaceKeyFilter : public QObject {
    Q_OBJECT

public:
    explicit SpaceKeyFilter(MacMainView& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MacMainView& window_;
};
