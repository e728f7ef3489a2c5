#include "workspaces/media/LargeFileRows.h"

#include <QPainter>

#include "appearance/AppFonts.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "workspaces/media/LargeMediaModel.h"

namespace {

QFont largeNameFont(AppLanguage language) { return AppFonts::font(13.5, QFont::Bold, language); }
QFont largePathFont(AppLanguage language) { return AppFonts::mono(11, language); }
QFont largeSizeFont(AppLanguage language) { return AppFonts::font(15.5, QFont::Black, language); }

}  // namespace

LargeFileRowDelegate::LargeFileRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) {}

QList<BadgePill> LargeFileRowDelegate::pills(const LargeFileItem& file) const {
    QList<BadgePill> pills;
    const AppLanguage lang = language();
    if (file.isPlayableMedia()) {
        pills << BadgePill{QStringLiteral("play.fill"), LargeMediaTexts::inlinePlay(lang), Palette::cobaltGlow(),
                           palette().isDark(), false, lang};
    }
    if (file.isCloneCandidate) {
        pills << BadgePill{QStringLiteral("square.on.square.intersection.dashed"), LargeMediaTexts::apfsClone(lang),
                           Palette::amberGlow(), palette().isDark(), false, lang};
    }
    return pills;
}

RowPainting::RowParts LargeFileRowDelegate::parts(const LargeFileItem& file) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(38, 38);
    parts.nameFont = largeNameFont(language());
    parts.name = file.name;
    for (const BadgePill& pill : pills(file)) parts.tags << badgePillSize(pill);
    parts.detailFont = largePathFont(language());
    parts.sizeFont = largeSizeFont(language());
    parts.sizeText = DiskFormat::bytes(file.sizeBytes);
    return parts;
}

int LargeFileRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) return RowPainting::cardHeight(parts(fileAt(first)));
    LargeFileItem sample;
    sample.name = QStringLiteral("sample");
    return RowPainting::cardHeight(parts(sample));
}

QColor LargeFileRowDelegate::accent() const { return Palette::cobaltGlow(); }

const LargeFileItem& LargeFileRowDelegate::fileAt(const QModelIndex& index) const {
    return static_cast<const LargeFileRowModel*>(index.model())->item(index.row());
}

RowPainting::RowGeometry LargeFileRowDelegate::geometry(const QRect& cell, const LargeFileItem& file) const {
    return RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), parts(file));
}

QRectF LargeFileRowDelegate::checkBoxRect(const QRect& cell, const QModelIndex& index) const {
    return geometry(cell, fileAt(index)).checkBox;
}

void LargeFileRowDelegate::prepare(const QModelIndex& index) const {
    // The cache starts drawing the icon now and announces it when it is ready.
    AppIconCache::shared().icon(fileAt(index).url.toLocalFile());
}

QString LargeFileRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const LargeFileItem& file = fileAt(index);
    const RowPainting::RowGeometry g = geometry(cell, file);
    if (g.name.contains(point) && RowPainting::isCut(largeNameFont(language()), file.name, g.name.width())) return file.name;
    if (g.detail.contains(point) && RowPainting::isCut(largePathFont(language()), file.displayPath, g.detail.width())) {
        return file.displayPath;
    }
    return {};
}

void LargeFileRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const LargeFileItem& file = fileAt(index);
    const RowPainting::RowParts rowParts = parts(file);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(body, rowParts);
    RowPainting::paintIcon(painter, g.icon, AppIconCache::shared().icon(file.url.toLocalFile()));
    RowPainting::paintLine(painter, g.name, file.name, rowParts.nameFont, palette().inkPrimary());
    const QList<BadgePill> rowPills = pills(file);
    for (int i = 0; i < rowPills.size() && i < g.tags.size(); ++i) {
        if (g.tags[i].width() > 0) paintBadgePill(painter, g.tags[i], rowPills[i]);
    }
    RowPainting::paintLine(painter, g.detail, file.displayPath, rowParts.detailFont, palette().inkMuted(),
                           Qt::ElideMiddle);
    RowPainting::paintLine(painter, g.size, rowParts.sizeText, rowParts.sizeFont, palette().inkPrimary(),
                           Qt::ElideNone, Qt::AlignRight);
}
