#include "workspaces/dev/DuplicateGroupRows.h"

#include <QPainter>

#include "appearance/AppFonts.h"
#include "workspaces/dev/DevDuplicatesModel.h"

namespace {

QFont groupTitleFont(AppLanguage language) { return AppFonts::font(14, QFont::Bold, language); }
QFont groupLineFont(AppLanguage language) { return AppFonts::font(11, QFont::Normal, language); }
QFont groupReclaimFont(AppLanguage language) { return AppFonts::font(14.5, QFont::Black, language); }
QFont groupEachFont(AppLanguage language) { return AppFonts::font(10, QFont::Normal, language); }

const DuplicateFileGroup& groupAt(const QModelIndex& index) {
    return static_cast<const DuplicateGroupRowModel*>(index.model())->item(index.row());
}

}  // namespace

DuplicateGroupRowDelegate::DuplicateGroupRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) {}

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

RowPainting::RowParts DuplicateGroupRowDelegate::parts(const DuplicateFileGroup& group) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(42, 42);
    parts.nameFont = groupTitleFont(language());
    parts.name = group.title;
    parts.tags << badgePillSize(badge(group));
    parts.detailFont = groupLineFont(language());
    parts.sizeFont = groupReclaimFont(language());
    parts.sizeText = reclaimText(group);
    parts.sizeNoteFont = groupEachFont(language());
    parts.sizeNote = eachText(group);
    return parts;
}

int DuplicateGroupRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) return RowPainting::cardHeight(parts(groupAt(first)));
    DuplicateFileGroup sample;
    sample.title = QStringLiteral("sample");
    sample.members.resize(2);
    return RowPainting::cardHeight(parts(sample));
}

QColor DuplicateGroupRowDelegate::accent() const { return Palette::violetGlow(); }

QRectF DuplicateGroupRowDelegate::checkBoxRect(const QRect& cell, const QModelIndex& index) const {
    return RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), parts(groupAt(index))).checkBox;
}

QString DuplicateGroupRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const DuplicateFileGroup& group = groupAt(index);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), parts(group));
    if (g.name.contains(point) && RowPainting::isCut(groupTitleFont(language()), group.title, g.name.width())) {
        return group.title;
    }
    return {};
}

void DuplicateGroupRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const DuplicateFileGroup& group = groupAt(index);
    const RowPainting::RowParts rowParts = parts(group);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(body, rowParts);
    RowPainting::paintGlowTile(painter, g.icon, QStringLiteral("doc.on.doc.fill"), Palette::violetGlow(),
                               palette().violet());
    RowPainting::paintLine(painter, g.name, group.title, rowParts.nameFont, palette().inkPrimary());
    // The copy count stays whole; the file name gives way and is cut with an ellipsis.
    if (!g.tags.isEmpty() && g.tags[0].width() > 0) paintBadgePill(painter, g.tags[0], badge(group));
    RowPainting::paintLine(painter, g.detail, DevTexts::groupFixedLine(language()), rowParts.detailFont,
                           palette().inkSecondary());
    RowPainting::paintLine(painter, g.size, rowParts.sizeText, rowParts.sizeFont, palette().emerald(), Qt::ElideNone,
                           Qt::AlignRight);
    RowPainting::paintLine(painter, g.sizeNote, rowParts.sizeNote, rowParts.sizeNoteFont, palette().inkMuted(),
                           Qt::ElideNone, Qt::AlignRight);
}
