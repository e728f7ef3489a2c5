#pragma once

#include <QRectF>
#include <QString>

#include "language/AppLanguage.h"

// Where the pieces of one language cell of the language popover stand: the code badge at the leading
// edge, the native name over the region line beside it, and the check of the selected cell at the
// end of the name's line. The check takes its room from the name's line only, so the region line
// runs to the cell's trailing padding whether the cell is selected or not.
struct LanguageCellLayout {
    QRectF badge;
    QRectF name;
    QRectF region;
    QRectF check;  // empty when the cell is not selected

    static LanguageCellLayout of(const QSizeF& cell, AppLanguage language, bool selected);
};
