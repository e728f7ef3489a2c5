#include "workspaces/dev/DuplicateGroupRows.h"

#include <QPainter>

#include "appearance/AppFonts.h"
#include "workspaces/dev/DevDuplicatesModel.h"

namespace {

const DuplicateFileGroup& groupAt(const QModelIndex& index) {
    return static_cast<const DuplicateGroupRowModel*>(index.model())->item(index.row());
}

}  // namespace

DuplicateGroupRowDelegate::DuplicateGroupRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) {
    lookChanged();
}

void DuplicateGroupRowDelegate::lookChanged() {
    fonts_ = {AppFonts::font(14, QFont::Bold, language()), AppFonts::font(11, QFont::Normal, language()),
              AppFonts::font(14.5, QFont::Black, language()), AppFonts::font(10, QFont::Normal, language())};
}

BadgePill DuplicateGroupRowDelegate::badge(const DuplicateFileGroup& group) const {
    return BadgePill{QStringLiteral("checkmark.seal.fill"), DevTexts::groupBadge(group, language()),
                     Palette::emeraldGlow(), palette().isDark(), false, language()};
}

QString DuplicateGroupRowDelegate::reclaimText(const DuplicateFileGroup& group) const {
    return DevTexts::reclaimLine(group, language());
}

QString DuplicateGroupRowDelegate::eachText(const DuplicateFileGroup& group) const {
    return DevTexts::eachLine(group, language());
}

RowPainting::RowParts DuplicateGroupRowDelegate::parts(const DuplicateFileGroup& group, const BadgePill& badge) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(42, 42);
    parts.nameFont = fonts_.title;
    parts.name = group.title;
    parts.tags << badgePillSize(badge);
    parts.detailFont = fonts_.line;
    parts.sizeFont = fonts_.reclaim;
    parts.sizeText = reclaimText(group);
    parts.sizeNoteFont = fonts_.each;
    parts.sizeNote = eachText(group);
    parts.marginY = marginY();
    return parts;
}

int DuplicateGroupRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) return RowPainting::cardHeight(parts(groupAt(first), badge(groupAt(first))));
    DuplicateFileGroup sample;
    sample.title = QStringLiteral("sample");
    sample.members.resize(2);
    return RowPainting::cardHeight(parts(sample, badge(sample)));
}

QColor DuplicateGroupRowDelegate::accent() const { return Palette::violetGlow(); }

const DuplicateGroupRowDelegate::LaidGroup& DuplicateGroupRowDelegate::laidOut(const QModelIndex& index,
                                                                               const QSizeF& body) const {
    return laidRow<LaidGroup>(index.row(), body, [&] {
        const DuplicateFileGroup& group = groupAt(index);
        const BadgePill copies = badge(group);
        const RowPainting::RowParts rowParts = parts(group, copies);
        LaidGroup laid;
        laid.geometry = RowPainting::layoutRow(QRectF(QPointF(0, 0), body), rowParts);
        const RowPainting::RowGeometry& g = laid.geometry;
        laid.title = TextLine(group.title, rowParts.nameFont, g.name.width(), Qt::ElideRight);
        if (!g.tags.isEmpty()) laid.badge = PreparedBadgePill(copies, g.tags[0].size());
        laid.line = TextLine(DevTexts::groupFixedLine(language()), rowParts.detailFont, g.detail.width(), Qt::ElideRight);
        laid.reclaim = TextLine(rowParts.sizeText, rowParts.sizeFont);
        laid.each = TextLine(rowParts.sizeNote, rowParts.sizeNoteFont);
        return laid;
    });
}

QString DuplicateGroupRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const DuplicateFileGroup& group = groupAt(index);
    const QRectF body = RowPainting::cardBody(cell, cardHeight());
    const RowPainting::RowGeometry& g = laidOut(index, body.size()).geometry;
    if (g.name.contains(point - body.topLeft()) && RowPainting::isCut(fonts_.title, group.title, g.name.width())) {
        return group.title;
    }
    return {};
}

void DuplicateGroupRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const LaidGroup& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    painter.translate(body.topLeft());
    RowPainting::paintGlowTile(painter, g.icon, QStringLiteral("doc.on.doc.fill"), Palette::violetGlow(),
                               palette().violet());
    laid.title.paint(painter, g.name, palette().inkPrimary());
    // The copy count stays whole; the file name gives way and is cut with an ellipsis.
    if (!g.tags.isEmpty() && g.tags[0].width() > 0) laid.badge.paint(painter, g.tags[0].topLeft());
    laid.line.paint(painter, g.detail, palette().inkSecondary());
    laid.reclaim.paint(painter, g.size, palette().emerald(), Qt::AlignRight);
    laid.each.paint(painter, g.sizeNote, palette().inkMuted(), Qt::AlignRight);
    painter.translate(-body.topLeft());
}
