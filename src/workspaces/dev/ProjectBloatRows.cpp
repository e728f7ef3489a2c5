#include "workspaces/dev/ProjectBloatRows.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "appearance/AppFonts.h"
#include "core/text/DiskFormat.h"
#include "workspaces/dev/DevDuplicatesModel.h"

namespace {

// The artefact type on a small rounded chip in a monospaced face, padded 6 by 2.
QFont bloatChipFont() {
    QFont font = AppFonts::mono(10.5);
    font.setWeight(QFont::DemiBold);
    return font;
}

void paintChip(QPainter& painter, const QRectF& rect, const TextLine& type, const Palette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath chip;
    chip.addRoundedRect(rect, 5, 5);
    painter.fillPath(chip, palette.isDark() ? QColor(255, 255, 255, 20) : QColor(0, 0, 0, 13));
    type.paint(painter, rect.adjusted(6, 2, -6, -2), palette.inkSecondary());
    painter.restore();
}

const ProjectBloatItem& folderAt(const QModelIndex& index) {
    return static_cast<const ProjectBloatRowModel*>(index.model())->item(index.row());
}

}  // namespace

ProjectBloatRowDelegate::ProjectBloatRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) { lookChanged(); }

void ProjectBloatRowDelegate::lookChanged() {
    fonts_ = {AppFonts::font(14, QFont::Bold, language()), AppFonts::font(11, QFont::Normal, language()),
              AppFonts::font(16, QFont::Black, language()), bloatChipFont()};
}

BadgePill ProjectBloatRowDelegate::badge(const ProjectBloatItem& folder) const {
    return BadgePill{DevTexts::stateBadgeSymbol(folder), DevTexts::stateBadge(folder, language()), tileGlow(folder),
                     palette().isDark(), false, language()};
}

QColor ProjectBloatRowDelegate::tileGlow(const ProjectBloatItem& folder) const {
    return isIdle(folder) ? Palette::amberGlow() : Palette::emeraldGlow();
}

QString ProjectBloatRowDelegate::detailText(const ProjectBloatItem& folder) const {
    return DevTexts::detailLine(folder, language());
}

QString ProjectBloatRowDelegate::sizeText(const ProjectBloatItem& folder) const {
    return DiskFormat::bytes(folder.sizeBytes);
}

QSizeF ProjectBloatRowDelegate::chipSize(const QString& type) const {
    // Measured as the chip's line is laid out, to the next whole pixel: a whole-pixel width rounded down
    // leaves the line a fraction short and cuts all but the first letters.
    const QFontMetrics metrics(fonts_.chip);
    return QSizeF(std::ceil(TextLine(type, fonts_.chip).advance()) + 12, metrics.height() + 4);
}

RowPainting::RowParts ProjectBloatRowDelegate::parts(const ProjectBloatItem& folder, const BadgePill& badge) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(42, 42);
    parts.nameFont = fonts_.name;
    parts.name = folder.projectName;
    parts.tags << chipSize(folder.artifactType) << badgePillSize(badge);
    parts.detailFont = fonts_.detail;
    parts.sizeFont = fonts_.size;
    parts.sizeText = sizeText(folder);
    parts.marginY = marginY();
    return parts;
}

int ProjectBloatRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) return RowPainting::cardHeight(parts(folderAt(first), badge(folderAt(first))));
    ProjectBloatItem sample;
    sample.projectName = QStringLiteral("sample");
    sample.artifactType = QStringLiteral("node_modules");
    return RowPainting::cardHeight(parts(sample, badge(sample)));
}

QColor ProjectBloatRowDelegate::accent() const { return Palette::amberGlow(); }

const ProjectBloatRowDelegate::LaidFolder& ProjectBloatRowDelegate::laidOut(const QModelIndex& index,
                                                                            const QSizeF& body) const {
    return laidRow<LaidFolder>(index.row(), body, [&] {
        const ProjectBloatItem& folder = folderAt(index);
        const BadgePill stateBadge = badge(folder);
        const RowPainting::RowParts rowParts = parts(folder, stateBadge);
        LaidFolder laid;
        laid.geometry = RowPainting::layoutRow(QRectF(QPointF(0, 0), body), rowParts);
        const RowPainting::RowGeometry& g = laid.geometry;
        laid.name = TextLine(folder.projectName, rowParts.nameFont, g.name.width(), Qt::ElideRight);
        if (g.tags.size() == 2) {
            laid.chip = TextLine(folder.artifactType, fonts_.chip, g.tags[0].width() - 12, Qt::ElideRight);
            laid.badge = PreparedBadgePill(stateBadge, g.tags[1].size());
        }
        laid.detailText = detailText(folder);
        laid.detail = TextLine(laid.detailText, rowParts.detailFont, g.detail.width(), Qt::ElideRight);
        laid.size = TextLine(rowParts.sizeText, rowParts.sizeFont);
        return laid;
    });
}

QString ProjectBloatRowDelegate::chipShown(const QRect& cell, const QModelIndex& index) const {
    return laidOut(index, RowPainting::cardBody(cell, cardHeight()).size()).chip.shown();
}

QString ProjectBloatRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const ProjectBloatItem& folder = folderAt(index);
    const QRectF body = RowPainting::cardBody(cell, cardHeight());
    const LaidFolder& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    const QPointF at = point - body.topLeft();
    if (g.name.contains(at) && RowPainting::isCut(fonts_.name, folder.projectName, g.name.width())) {
        return folder.projectName;
    }
    if (g.detail.contains(at) && RowPainting::isCut(fonts_.detail, laid.detailText, g.detail.width())) {
        return laid.detailText;
    }
    return {};
}

void ProjectBloatRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const ProjectBloatItem& folder = folderAt(index);
    const LaidFolder& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    painter.translate(body.topLeft());
    const bool idle = isIdle(folder);
    RowPainting::paintGlowTile(painter, g.icon, QStringLiteral("shippingbox.fill"), tileGlow(folder),
                               idle ? palette().amber() : palette().emerald());
    laid.name.paint(painter, g.name, palette().inkPrimary());
    if (g.tags.size() == 2) {
        if (g.tags[0].width() > 0) paintChip(painter, g.tags[0], laid.chip, palette());
        if (g.tags[1].width() > 0) laid.badge.paint(painter, g.tags[1].topLeft());
    }
    laid.detail.paint(painter, g.detail, palette().inkMuted());
    laid.size.paint(painter, g.size, palette().inkPrimary(), Qt::AlignRight);
    painter.translate(-body.topLeft());
}
