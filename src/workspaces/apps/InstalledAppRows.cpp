#include "workspaces/apps/InstalledAppRows.h"

#include <QPainter>

#include "appearance/AppFonts.h"
#include "appearance/BadgePillView.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"

namespace {

QFont appNameFont(AppLanguage language) { return AppFonts::font(13.5, QFont::Bold, language); }
QFont appDetailFont(AppLanguage language) { return AppFonts::font(11, QFont::Normal, language); }
QFont appSizeFont(AppLanguage language) { return AppFonts::font(15.5, QFont::Black, language); }

const InstalledAppRowModel& appModel(const QModelIndex& index) {
    return *static_cast<const InstalledAppRowModel*>(index.model());
}

BadgePill appPill(const AppBadge& badge, const Palette& palette, AppLanguage language) {
    return BadgePill{badge.symbol, badge.text, badge.tint, palette.isDark(), false, language};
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

InstalledAppRowDelegate::InstalledAppRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) {}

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

RowPainting::RowParts InstalledAppRowDelegate::parts(const InstalledAppItem& app, bool onlyCache) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(38, 38);
    parts.nameFont = appNameFont(language());
    parts.name = app.name;
    parts.tags << badgePillSize(appPill(appBadge(app, onlyCache, language()), palette(), language()));
    parts.detailFont = appDetailFont(language());
    parts.sizeFont = appSizeFont(language());
    parts.sizeText = DiskFormat::bytes(shownSize(app, onlyCache));
    return parts;
}

int InstalledAppRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) {
        const InstalledAppRowModel& model = appModel(first);
        return RowPainting::cardHeight(parts(model.item(first.row()), model.onlyCache()));
    }
    InstalledAppItem sample;
    sample.name = QStringLiteral("Sample");
    return RowPainting::cardHeight(parts(sample, true));
}

QColor InstalledAppRowDelegate::accent() const { return Palette::violetGlow(); }

RowPainting::RowGeometry InstalledAppRowDelegate::geometry(const QRect& cell, const QModelIndex& index) const {
    const InstalledAppRowModel& model = appModel(index);
    return RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()),
                                  parts(model.item(index.row()), model.onlyCache()));
}

QRectF InstalledAppRowDelegate::checkBoxRect(const QRect& cell, const QModelIndex& index) const {
    return geometry(cell, index).checkBox;
}

void InstalledAppRowDelegate::prepare(const QModelIndex& index) const {
    // The cache starts drawing the icon now and announces it when it is ready.
    AppIconCache::shared().icon(appModel(index).item(index.row()).iconLocation());
}

QString InstalledAppRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const InstalledAppRowModel& model = appModel(index);
    const InstalledAppItem& app = model.item(index.row());
    const RowPainting::RowGeometry g = geometry(cell, index);
    if (g.name.contains(point) && RowPainting::isCut(appNameFont(language()), app.name, g.name.width())) return app.name;
    const QString detail = detailText(model, index.row());
    if (g.detail.contains(point) && RowPainting::isCut(appDetailFont(language()), detail, g.detail.width())) return detail;
    return {};
}

void InstalledAppRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const InstalledAppRowModel& model = appModel(index);
    const int row = index.row();
    const InstalledAppItem& app = model.item(row);
    const RowPainting::RowParts rowParts = parts(app, model.onlyCache());
    const RowPainting::RowGeometry g = RowPainting::layoutRow(body, rowParts);

    // The application's icon, or, while it is drawn or when there is none (leftovers of a removed
    // application, a desktop without icons), a tile with a symbol in its place.
    AppIconCache& cache = AppIconCache::shared();
    const QPixmap icon = cache.icon(app.iconLocation());
    if (icon.cacheKey() == cache.fallbackIcon().cacheKey()) {
        RowPainting::paintGlowTile(painter, g.icon,
                                   app.isUninstalledOrphan ? QStringLiteral("archivebox.fill") : QStringLiteral("app.fill"),
                                   Palette::violetGlow(), palette().violet());
    } else {
        RowPainting::paintIcon(painter, g.icon, icon);
    }
    RowPainting::paintLine(painter, g.name, app.name, rowParts.nameFont, palette().inkPrimary());
    if (!g.tags.isEmpty() && g.tags[0].width() > 0) {
        paintBadgePill(painter, g.tags[0], appPill(badge(model, row), palette(), language()));
    }
    RowPainting::paintLine(painter, g.detail, detailText(model, row), rowParts.detailFont, palette().inkSecondary());
    RowPainting::paintLine(painter, g.size, rowParts.sizeText, rowParts.sizeFont, sizeColour(model, row),
                           Qt::ElideNone, Qt::AlignRight);
}
