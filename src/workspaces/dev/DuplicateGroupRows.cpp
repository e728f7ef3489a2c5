#include "workspaces/dev/DuplicateGroupRows.h"

#include <QPainter>

#include "appearance/AppFonts.h"
#include "workspaces/dev/DevDuplicatesModel.h"

namespace {

const DuplicateFileGroup& groupAt(const QModelIndex& index) {
    return static_cast<const DuplicateGroupRowModel*>(index.model())->item(index.row());
}

}  // namespace

DuplicateGroupRowDelegate::DuplicateGroupRowDelegate(QObject* parent) : StandardRowDelegate(parent) {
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

const StandardRowDelegate::StandardRow& DuplicateGroupRowDelegate::standardRow(const QModelIndex& index,
                                                                               const QSizeF& body) const {
    return laidRow<StandardRow>(index.row(), body, [&] {
        const DuplicateFileGroup& group = groupAt(index);
        const BadgePill copies = badge(group);
        StandardRow laid;
        layStandardRow(laid, body, parts(group, copies), DevTexts::groupFixedLine(language()), Qt::ElideRight,
                       {copies});
        return laid;
    });
}

void DuplicateGroupRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const StandardRow& laid = standardRow(index, body.size());
    painter.translate(body.topLeft());
    RowPainting::paintGlowTile(painter, laid.geometry.icon, QStringLiteral("doc.on.doc.fill"), Palette::violetGlow(),
                               palette().violet());
    paintStandardTexts(painter, laid, palette().inkSecondary(), palette().emerald());
    painter.translate(-body.topLeft());
}
