#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

class Palette;

// Thin scroll bars in the palette's ink on a clear track, no arrows, for the whole window: the
// system's classic bars are white blocks on the dark appearance.
QString scrollBarStyleSheet(const Palette& palette);

// Gives every scroll bar of one window (its popups included) the style sheet above, as each is polished (or shown)
// and again on every change of palette. Only the scroll bars carry it: a sheet on the window itself
// makes Qt keep style rules for every widget of it, about 8 KB each, which for an inspector of
// thousands of rows came to more memory than the rest of the program.
class ScrollBarStyler : public QObject {
    Q_OBJECT
public:
    explicit ScrollBarStyler(QWidget* window);
    ~ScrollBarStyler() override;

    void setPalette(const Palette& palette);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInWindow(const QWidget* widget) const;

    QWidget* window_;
    QString sheet_;
};
