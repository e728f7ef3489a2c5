#pragma once

#include <QFrame>
#include <QString>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class IgnoreListManager;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The safety popover: the three safety promises and the permanent ignore list, with one remove button
// per path and "Reset Ignored". Every change of the list is stored at once and followed by
// `rescan` (which the scanner may refuse while it is busy; the list change stands).
// A Qt::Popup: a click outside closes it, and `onHidden` tells the window it is gone.
class SafetyWhiteListPopover : public QFrame {
    Q_OBJECT
public:
    SafetyWhiteListPopover(IgnoreListManager& ignoreList, QString realHomePath, std::function<void()> rescan,
                           QWidget* parent = nullptr);

    void setLook(const Palette& palette, AppLanguage language);
    // Opens to the right of `anchor`, level with it and its arrow at the anchor, kept on the anchor's screen.
    void showBeside(QWidget* anchor);

    // The shown paths, in list order (for tests and accessibility).
    QStringList shownPaths() const;
    QPushButton* resetButton() const { return reset_; }
    // The remove button of the row showing the stored path `path`; none when it is not listed.
    QPushButton* removeButton(const QString& path) const;
    QLabel* emptyListLabel() const { return empty_; }

    std::function<void()> onHidden;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    qreal arrowCentre() const;
    // The mask follows the panel's size and its arrow.
    void keepShape();
    void rebuild();
    void rebuildRows();

    IgnoreListManager& ignoreList_;
    QString realHomePath_;
    std::function<void()> rescan_;
    Palette palette_;
    AppLanguage language_ = AppLanguage::en;
    QLabel* title_ = nullptr;
    QPushButton* reset_ = nullptr;
    QList<QLabel*> promises_;
    QList<QLabel*> promiseIcons_;
    QLabel* caption_ = nullptr;
    QLabel* empty_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* rowsHost_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QList<QWidget*> dividers_;
    qreal arrowCentre_ = -1;  // below 0: the middle of the leading edge
};
