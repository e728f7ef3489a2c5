#include "workspaces/media/LargeFileRows.h"

#include <QPainter>

#include "appearance/AppFonts.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "workspaces/media/LargeMediaModel.h"

LargeFileRowDelegate::LargeFileRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) { lookChanged(); }

void LargeFileRowDelegate::lookChanged() {
    fonts_ = {AppFonts::font(13.5, QFont::Bold, language()), AppFonts::mono(11, language()),
              AppFonts::font(15.5, QFont::Black, language())};
}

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

RowPainting::RowParts LargeFileRowDelegate::parts(const LargeFileItem& file) const { return parts(file, pills(file)); }

RowPainting::RowParts LargeFileRowDelegate::parts(const LargeFileItem& file, const QList<BadgePill>& pills) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(38, 38);
    parts.nameFont = fonts_.name;
    parts.name = file.name;
    for (const BadgePill& pill : pills) parts.tags << badgePillSize(pill);
    parts.detailFont = fonts_.path;
    parts.sizeFont = fonts_.size;
    parts.sizeText = DiskFormat::bytes(file.sizeBytes);
    parts.marginY = marginY();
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

const LargeFileRowDelegate::LaidFile& LargeFileRowDelegate::laidOut(const QModelIndex& index, const QSizeF& body) const {
    return laidRow<LaidFile>(index.row(), body, [&] {
        const LargeFileItem& file = fileAt(index);
        const QList<BadgePill> rowPills = pills(file);
        const RowPainting::RowParts rowParts = parts(file, rowPills);
        LaidFile laid;
        laid.geometry = RowPainting::layoutRow(QRectF(QPointF(0, 0), body), rowParts);
        const RowPainting::RowGeometry& g = laid.geometry;
        laid.name = TextLine(file.name, rowParts.nameFont, g.name.width(), Qt::ElideRight);
        laid.path = TextLine(file.displayPath, rowParts.detailFont, g.detail.width(), Qt::ElideMiddle);
        laid.size = TextLine(rowParts.sizeText, rowParts.sizeFont);
        laid.icon = file.url.toLocalFile();
        for (int i = 0; i < rowPills.size() && i < g.tags.size(); ++i) {
            laid.pills << PreparedBadgePill(rowPills[i], g.tags[i].size());
        }
        return laid;
    });
}

QString LargeFileRowDelegate::iconPath(const QModelIndex& index) const { return fileAt(index).url.toLocalFile(); }

void LargeFileRowDelegate::prepare(const QModelIndex& index) const {
    // The cache starts drawing the icon now and announces it when it is ready.
    AppIconCache::shared().icon(iconPath(index));
}

QString LargeFileRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const LargeFileItem& file = fileAt(index);
    const QRectF body = RowPainting::cardBody(cell, cardHeight());
    const RowPainting::RowGeometry& g = laidOut(index, body.size()).geometry;
    const QPointF at = point - body.topLeft();
    if (g.name.contains(at) && RowPainting::isCut(fonts_.name, file.name, g.name.width())) return file.name;
    if (g.detail.contains(at) && RowPainting::isCut(fonts_.path, file.displayPath, g.detail.width())) {
        return file.displayPath;
    }
    return {};
}

void LargeFileRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const LaidFile& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    painter.translate(body.topLeft());
    RowPainting::paintIcon(painter, g.icon, AppIconCache::shared().icon(laid.icon));
    laid.name.paint(painter, g.name, palette().inkPrimary());
    for (int i = 0; i < laid.pills.size(); ++i) {
        if (g.tags[i].width() > 0) laid.pills[i].paint(painter, g.tags[i].topLeft());
    }
    laid.path.paint(painter, g.detail, palette().inkMuted());
    laid.size.paint(painter, g.size, palette().inkPrimary(), Qt::AlignRight);
    painter.translate(-body.topLeft());
}
