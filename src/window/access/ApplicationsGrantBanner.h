#pragma once

#include <QWidget>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class QLabel;
class QPushButton;
class WindowModel;

// The content of the banner that asks for the Applications folder where a full uninstall needs it:
// a symbol, a title and subtitle in the model's look, and a button that asks the model for the folder
// (which rescans; it never uninstalls). The app workspace decides when it shows.
class ApplicationsGrantBanner : public QWidget {
    Q_OBJECT
public:
    explicit ApplicationsGrantBanner(WindowModel& model, QWidget* parent = nullptr);
    QPushButton* grantButton() const { return button_; }

private:
    void setLook(const Palette& palette, AppLanguage language);

    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QPushButton* button_ = nullptr;
};
