#pragma once

#include <QWidget>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class QLabel;

// One line under a result that had to leave some folders out: a warning symbol and "3 folders could
// not be read". Hidden while the count is 0, so a complete result looks as it always did. Shown by the
// hero under a finished scan, by the explorer under a listing and by the volume card under the Trash.
class UnreadableFoldersLine : public QWidget {
    Q_OBJECT
public:
    explicit UnreadableFoldersLine(QWidget* parent = nullptr);

    // Shows `count` in `language` with words of `textSize`; hides the line when `count` is 0 or less.
    void display(qint64 count, AppLanguage language, const Palette& palette, qreal textSize);

    // The words shown; empty while the line is hidden.
    QString text() const;

private:
    QLabel* symbol_;
    QLabel* text_;
};
