#include "workspaces/media/LargeFileRows.h"

#include <QPainter>

#include "appearance/IconShade.h"
#include "appearance/AppFonts.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "workspaces/media/LargeMediaModel.h"

LargeFileRowDelegate::LargeFileRowDelegate(QObject* parent) : StandardRowDelegate(parent) { lookChanged(); }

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
        LaidFile laid;
        layStandardRow(laid, body, parts(file, rowPills), file.displayPath, Qt::ElideMiddle, rowPills);
        laid.icon = file.url.toLocalFile();
        return laid;
    });
}

const StandardRowDelegate::StandardRow& LargeFileRowDelegate::standardRow(const QModelIndex& index,
                                                                          const QSizeF& body) const {
    return laidOut(index, body);
}

QString LargeFileRowDelegate::iconPath(const QModelIndex& index) const { return fileAt(index).url.toLocalFile(); }

void LargeFileRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const LaidFile& laid = laidOut(index, body.size());
    painter.translate(body.topLeft());
    RowPainting::paintIcon(painter, laid.geometry.icon, iconOnCard(AppIconCache::shared().icon(laid.icon), palette()));
    paintStandardTexts(painter, laid, palette().inkMuted(), palette().inkPrimary());
    painter.translate(-body.topLeft());
}
