#include "workspaces/safe/SafeCardRows.h"

#include <QLinearGradient>
#include <QPainter>

#include "appearance/AppFonts.h"
#include "core/text/DiskFormat.h"
#include "language/WindowTexts.h"

namespace {

QFont cardTitleFont(AppLanguage language) { return AppFonts::font(14, QFont::Bold, language); }
QFont cardPromiseFont(AppLanguage language) { return AppFonts::font(11.5, QFont::Normal, language); }
QFont cardSizeFont(AppLanguage language) { return AppFonts::font(16, QFont::Black, language); }
QFont cardUncheckedFont(AppLanguage language) { return AppFonts::font(9.5, QFont::DemiBold, language); }

// The card's tile: an emerald glow in the top-left corner fading to cobalt in the bottom-right.
QBrush cardTileFill() {
    QColor from = Palette::emeraldGlow();
    from.setAlphaF(0.24f);
    QColor to = Palette::cobaltGlow();
    to.setAlphaF(0.12f);
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

const SafeCacheRuleCard& cardAt(const QModelIndex& index) {
    return static_cast<const SafeCardRowsModel*>(index.model())->item(index.row());
}

}  // namespace

void SafeCardRowsModel::setLanguage(AppLanguage language) {
    if (language == language_) return;
    language_ = language;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

QString SafeCardRowsModel::rowName(int row) const { return WindowTexts{language_}.localizeCardTitle(item(row).title); }

SafeCardRowDelegate::SafeCardRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) {}

BadgePill SafeCardRowDelegate::pill(const SafeCacheRuleCard& card) const {
    const SafeCardRowModel model = safeCardRowModel(card);
    return BadgePill{SafeCachesTexts::statePillSymbol(model), SafeCachesTexts::statePill(language(), model),
                     model.protectedOptional ? Palette::amberGlow() : Palette::emeraldGlow(), palette().isDark(),
                     false, language()};
}

QString SafeCardRowDelegate::titleText(const SafeCacheRuleCard& card) const {
    return WindowTexts{language()}.localizeCardTitle(card.title);
}

QString SafeCardRowDelegate::sizeText(const SafeCacheRuleCard& card) const {
    return DiskFormat::bytes(safeCardRowModel(card).size);
}

RowPainting::RowParts SafeCardRowDelegate::parts(const SafeCacheRuleCard& card) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(42, 42);
    parts.nameFont = cardTitleFont(language());
    parts.name = titleText(card);
    parts.tags << badgePillSize(pill(card));
    parts.detailFont = cardPromiseFont(language());
    parts.sizeFont = cardSizeFont(language());
    parts.sizeText = sizeText(card);
    parts.sizeNoteFont = cardUncheckedFont(language());
    if (safeCardRowModel(card).protectedOptional) parts.sizeNote = SafeCachesTexts::unchecked(language());
    parts.marginY = 12;
    parts.tagGap = 8;
    return parts;
}

int SafeCardRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) return RowPainting::cardHeight(parts(cardAt(first)));
    SafeCacheRuleCard sample;
    sample.title = QStringLiteral("Sample");
    return RowPainting::cardHeight(parts(sample));
}

QColor SafeCardRowDelegate::accent() const { return Palette::emeraldGlow(); }

QRectF SafeCardRowDelegate::checkBoxRect(const QRect& cell, const QModelIndex& index) const {
    return RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), parts(cardAt(index))).checkBox;
}

QString SafeCardRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const SafeCacheRuleCard& card = cardAt(index);
    const RowPainting::RowParts rowParts = parts(card);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), rowParts);
    if (g.name.contains(point) && RowPainting::isCut(rowParts.nameFont, rowParts.name, g.name.width())) {
        return rowParts.name;
    }
    const QString promise = WindowTexts{language()}.localizeCardPromise(card.protectionPromise);
    if (g.detail.contains(point) && RowPainting::isCut(rowParts.detailFont, promise, g.detail.width())) return promise;
    return {};
}

void SafeCardRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const SafeCacheRuleCard& card = cardAt(index);
    const SafeCardRowModel model = safeCardRowModel(card);
    const RowPainting::RowParts rowParts = parts(card);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(body, rowParts);
    RowPainting::paintGlowTile(painter, g.icon, card.symbolName, Palette::emeraldGlow(), palette().emerald(),
                               cardTileFill());
    RowPainting::paintLine(painter, g.name, rowParts.name, rowParts.nameFont, palette().inkPrimary());
    // The count on the pill stays whole; the title gives way and is cut with an ellipsis.
    if (!g.tags.isEmpty() && g.tags[0].width() > 0) paintBadgePill(painter, g.tags[0], pill(card));
    RowPainting::paintLine(painter, g.detail, WindowTexts{language()}.localizeCardPromise(card.protectionPromise),
                           rowParts.detailFont, palette().inkSecondary());
    RowPainting::paintLine(painter, g.size, rowParts.sizeText, rowParts.sizeFont,
                           model.protectedOptional ? palette().inkSecondary() : palette().inkPrimary(), Qt::ElideNone,
                           Qt::AlignRight);
    if (!rowParts.sizeNote.isEmpty()) {
        RowPainting::paintLine(painter, g.sizeNote, rowParts.sizeNote, rowParts.sizeNoteFont, palette().inkMuted(),
                               Qt::ElideNone, Qt::AlignRight);
    }
}
