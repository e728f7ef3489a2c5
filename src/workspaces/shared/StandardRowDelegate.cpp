#include "workspaces/shared/StandardRowDelegate.h"

#include <QPainter>

void StandardRowDelegate::layStandardRow(StandardRow& row, const QSizeF& body, const RowPainting::RowParts& parts,
                                         const QString& detail, Qt::TextElideMode detailMode,
                                         const QList<BadgePill>& pills, int firstPillTag) {
    row.geometry = RowPainting::layoutRow(QRectF(QPointF(0, 0), body), parts);
    const RowPainting::RowGeometry& g = row.geometry;
    row.nameText = parts.name;
    row.detailText = detail;
    row.name = TextLine(parts.name, parts.nameFont, g.name.width(), Qt::ElideRight);
    row.detail = TextLine(detail, parts.detailFont, g.detail.width(), detailMode);
    row.size = TextLine(parts.sizeText, parts.sizeFont);
    row.sizeNote = TextLine(parts.sizeNote, parts.sizeNoteFont);
    row.firstPillTag = firstPillTag;
    for (int i = 0; i < pills.size() && firstPillTag + i < g.tags.size(); ++i) {
        row.pills << PreparedBadgePill(pills[i], g.tags[firstPillTag + i].size());
    }
}

void StandardRowDelegate::paintStandardTexts(QPainter& painter, const StandardRow& row, const QColor& detailColour,
                                             const QColor& sizeColour) const {
    const RowPainting::RowGeometry& g = row.geometry;
    row.name.paint(painter, g.name, palette().inkPrimary());
    // The pills stay whole; the name gives way and is cut with an ellipsis.
    for (int i = 0; i < row.pills.size(); ++i) {
        const QRectF& tag = g.tags[row.firstPillTag + i];
        if (tag.width() > 0) row.pills[i].paint(painter, tag.topLeft());
    }
    row.detail.paint(painter, g.detail, detailColour);
    row.size.paint(painter, g.size, sizeColour, Qt::AlignRight);
    row.sizeNote.paint(painter, g.sizeNote, palette().inkMuted(), Qt::AlignRight);
}

QString StandardRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const QRectF body = RowPainting::cardBody(cell, cardHeight());
    const StandardRow& row = standardRow(index, body.size());
    const QPointF at = point - body.topLeft();
    if (row.geometry.name.contains(at) && row.name.isCut()) return row.nameText;
    if (row.geometry.detail.contains(at) && (row.detail.isCut() || row.detail.shown() != row.detailText)) {
        return row.detailText;
    }
    return {};
}
