#include "window/LanguageCellLayout.h"

#include <QFontMetricsF>

#include "appearance/AppFonts.h"

namespace {

constexpr qreal kPadding = 10;
constexpr qreal kBadge = 28;
constexpr qreal kSpacing = 8;
constexpr qreal kLineSpacing = 1.5;
constexpr qreal kCheck = 16;
// The lines of text may run closer to the trailing edge than the check does: they sit in the middle
// of the cell's height, clear of its rounded corners, and "US / UK / CA / AU / Global" needs the room.
constexpr qreal kTextTrailing = 6;

}  // namespace

LanguageCellLayout LanguageCellLayout::of(const QSizeF& cell, AppLanguage language, bool selected) {
    LanguageCellLayout layout;
    layout.badge = QRectF(kPadding, cell.height() / 2 - kBadge / 2, kBadge, kBadge);
    const qreal textX = layout.badge.right() + kSpacing;
    const qreal textW = std::max<qreal>(0, cell.width() - kTextTrailing - textX);
    const qreal nameH = QFontMetricsF(AppFonts::font(12, QFont::Bold, language)).height();
    const qreal regionH = QFontMetricsF(AppFonts::font(9.5, QFont::Normal, language)).height();
    const qreal top = cell.height() / 2 - (nameH + kLineSpacing + regionH) / 2;
    const qreal checkRoom = selected ? kCheck + kSpacing + (kPadding - kTextTrailing) : 0;
    layout.name = QRectF(textX, top, std::max<qreal>(0, textW - checkRoom), nameH);
    layout.region = QRectF(textX, top + nameH + kLineSpacing, textW, regionH);
    if (selected) layout.check = QRectF(cell.width() - kPadding - kCheck, layout.name.center().y() - kCheck / 2, kCheck, kCheck);
    return layout;
}
