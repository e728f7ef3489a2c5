#pragma once

#include <QList>
#include <QString>

#include "appearance/BadgePillView.h"
#include "appearance/TextLine.h"
#include "workspaces/shared/RowPainting.h"
#include "workspaces/shared/WorkspaceRowList.h"

// The delegate of a standard painted row (checkbox, icon, a name with pills after it over a detail line,
// the size with an optional note under it on the right), as the cards, build folders, duplicate groups,
// large files and applications show theirs. It lays a row out and shapes its texts once per entry and
// card size (StandardRow), paints the texts and pills every row shares, and gives the whole text of a
// name or detail cut short under the pointer. A kind fills the row's parts and paints what is its own
// (the icon or tile, chips, colours).
class StandardRowDelegate : public WorkspaceRowDelegate {
    Q_OBJECT
public:
    using WorkspaceRowDelegate::WorkspaceRowDelegate;

    QString cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const override;

protected:
    // A row's parts where they lie from its card body's top-left corner, shaped for painting. A kind that
    // keeps more derives from it.
    struct StandardRow : LaidRow {
        RowPainting::RowGeometry geometry;
        QString nameText, detailText;    // whole, for the help of a cut line
        TextLine name, detail, size, sizeNote;
        QList<PreparedBadgePill> pills;  // in the tags from firstPillTag on
        int firstPillTag = 0;
    };

    // Lays `row` out in a card body of `body`'s size: the name cut at its end, `detail` with
    // `detailMode`, the size and its note whole, `pills` in the tags from `firstPillTag` on (the tags
    // before are the kind's own).
    static void layStandardRow(StandardRow& row, const QSizeF& body, const RowPainting::RowParts& parts,
                               const QString& detail, Qt::TextElideMode detailMode, const QList<BadgePill>& pills,
                               int firstPillTag = 0);
    // Paints the name, the pills, the detail, the size (right-aligned) and its note, from the card body's
    // top-left corner.
    void paintStandardTexts(QPainter& painter, const StandardRow& row, const QColor& detailColour,
                            const QColor& sizeColour) const;

    // `index`'s row laid out in a card body of `body`'s size (kept as laidRow keeps it).
    virtual const StandardRow& standardRow(const QModelIndex& index, const QSizeF& body) const = 0;
};
