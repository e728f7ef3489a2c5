#include "workspaces/apps/InstalledAppRows.h"

#include <QPainter>

#include "appearance/IconShade.h"
#include "appearance/AppFonts.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "workspaces/shared/NameElision.h"

namespace {

const InstalledAppRowModel& appModel(const QModelIndex& index) {
    return *static_cast<const InstalledAppRowModel*>(index.model());
}

QColor toneColour(AppSizeTone tone, const Palette& palette) {
    switch (tone) {
    case AppSizeTone::muted: return palette.inkMuted();
    case AppSizeTone::emerald: return palette.emerald();
    case AppSizeTone::crimson: return palette.crimson();
    }
    return palette.inkPrimary();
}

}  // namespace

void InstalledAppRowModel::setOnlyCache(bool onlyCache) {
    if (onlyCache == onlyCache_) return;
    onlyCache_ = onlyCache;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

InstalledAppRowDelegate::InstalledAppRowDelegate(QObject* parent) : StandardRowDelegate(parent) { lookChanged(); }

void InstalledAppRowDelegate::lookChanged() {
    fonts_ = {AppFonts::font(13.5, QFont::Bold, language()), AppFonts::font(11, QFont::Normal, language()),
              AppFonts::font(15.5, QFont::Black, language())};
}

AppBadge InstalledAppRowDelegate::badge(const InstalledAppRowModel& model, int row) const {
    return appBadge(model.item(row), model.onlyCache(), language());
}

QString InstalledAppRowDelegate::detailText(const InstalledAppRowModel& model, int row) const {
    return appDetailLine(model.item(row), language());
}

QString InstalledAppRowDelegate::sizeText(const InstalledAppRowModel& model, int row) const {
    return DiskFormat::bytes(shownSize(model.item(row), model.onlyCache()));
}

QColor InstalledAppRowDelegate::sizeColour(const InstalledAppRowModel& model, int row) const {
    return toneColour(sizeTone(model.item(row), model.onlyCache()), palette());
}

BadgePill InstalledAppRowDelegate::pill(const InstalledAppItem& app, bool onlyCache) const {
    const AppBadge badge = appBadge(app, onlyCache, language());
    return BadgePill{badge.symbol, badge.text, badge.tint, palette().isDark(), false, language()};
}

RowPainting::RowParts InstalledAppRowDelegate::parts(const InstalledAppItem& app, bool onlyCache,
                                                     const BadgePill& pill) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(38, 38);
    parts.nameFont = fonts_.name;
    parts.name = app.name;
    parts.tags << badgePillSize(pill);
    parts.detailFont = fonts_.detail;
    parts.sizeFont = fonts_.size;
    parts.sizeText = DiskFormat::bytes(shownSize(app, onlyCache));
    parts.marginY = marginY();
    return parts;
}

int InstalledAppRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) {
        const InstalledAppRowModel& model = appModel(first);
        const InstalledAppItem& app = model.item(first.row());
        return RowPainting::cardHeight(parts(app, model.onlyCache(), pill(app, model.onlyCache())));
    }
    InstalledAppItem sample;
    sample.name = QStringLiteral("Sample");
    return RowPainting::cardHeight(parts(sample, true, pill(sample, true)));
}

QColor InstalledAppRowDelegate::accent() const { return Palette::violetGlow(); }

const StandardRowDelegate::StandardRow& InstalledAppRowDelegate::standardRow(const QModelIndex& index,
                                                                             const QSizeF& body) const {
    return laidRow<StandardRow>(index.row(), body, [&] {
        const InstalledAppRowModel& model = appModel(index);
        const InstalledAppItem& app = model.item(index.row());
        const BadgePill badgePill = pill(app, model.onlyCache());
        StandardRow laid;
        const RowPainting::RowParts rowParts = parts(app, model.onlyCache(), badgePill);
        // The words give way to the room; the sizes in them never do.
        const qreal detailRoom = RowPainting::layoutRow(QRectF(QPointF(0, 0), body), rowParts).detail.width();
        const QString detail = detailText(model, index.row());
        layStandardRow(laid, body, rowParts, elideKeepingFigures(detail, fonts_.detail, detailRoom), Qt::ElideRight,
                       {badgePill});
        laid.detailText = detail;  // the whole line, for the tooltip of a cut one
        return laid;
    });
}

QString InstalledAppRowDelegate::iconPath(const QModelIndex& index) const {
    return appModel(index).item(index.row()).iconLocation();
}

void InstalledAppRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const InstalledAppRowModel& model = appModel(index);
    const int row = index.row();
    const InstalledAppItem& app = model.item(row);
    const StandardRow& laid = standardRow(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    painter.translate(body.topLeft());

    // The application's icon, or, while it is drawn or when there is none (leftovers of a removed
    // application, a desktop without icons), a tile with a symbol in its place.
    AppIconCache& cache = AppIconCache::shared();
    const QPixmap icon = cache.icon(app.iconLocation());
    if (icon.cacheKey() == cache.fallbackIcon().cacheKey()) {
        RowPainting::paintGlowTile(painter, g.icon,
                                   app.isUninstalledOrphan ? QStringLiteral("archivebox.fill") : QStringLiteral("app.fill"),
                                   Palette::violetGlow(), palette().violet());
    } else {
        RowPainting::paintIcon(painter, g.icon, iconOnCard(icon, palette()));
    }
    paintStandardTexts(painter, laid, palette().inkSecondary(), sizeColour(model, row));
    painter.translate(-body.topLeft());
}
