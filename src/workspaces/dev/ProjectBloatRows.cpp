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

ProjectBloatRowDelegate::ProjectBloatRowDelegate(QObject* parent) : StandardRowDelegate(parent) { lookChanged(); }

void ProjectBloatRowDelegate::lookChanged() {
    fonts_ = {AppFonts::font(14, QFont::Bold, language()), AppFonts::font(11, QFont::Normal, language()),
              AppFonts::font(16, QFont::Black, language()), bloatChipFont()};
}

BadgePill ProjectBloatRowDelegate::badge(const ProjectBloatItem& folder) const {
    return BadgePill{DevTexts::stateBadgeSymbol(folder), DevTexts::stateBadge(folder, language()), tileGlow(folder),
                     palette().isDark(), false, language()};
}

QColor ProjectBloatRowDelegate::tileGlow(const ProjectBloatItem& folder) const {
    // A folder the scan keeps back is drawn as protected, whatever its idle days.
    return isIdle(folder) && heldBack(folder) == BloatHold::none ? Palette::amberGlow() : Palette::emeraldGlow();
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
        LaidFolder laid;
        layStandardRow(laid, body, parts(folder, stateBadge), detailText(folder), Qt::ElideRight, {stateBadge}, 1);
        const RowPainting::RowGeometry& g = laid.geometry;
        if (!g.tags.isEmpty()) {
            laid.chip = TextLine(folder.artifactType, fonts_.chip, g.tags[0].width() - 12, Qt::ElideRight);
        }
        return laid;
    });
}

QString ProjectBloatRowDelegate::chipShown(const QRect& cell, const QModelIndex& index) const {
    return laidOut(index, RowPainting::cardBody(cell, cardHeight()).size()).chip.shown();
}

const StandardRowDelegate::StandardRow& ProjectBloatRowDelegate::standardRow(const QModelIndex& index,
                                                                             const QSizeF& body) const {
    return laidOut(index, body);
}

void ProjectBloatRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const ProjectBloatItem& folder = folderAt(index);
    const LaidFolder& laid = laidOut(index, body.size());
    const RowPainting::RowGeometry& g = laid.geometry;
    painter.translate(body.topLeft());
    const bool idle = isIdle(folder);
    RowPainting::paintGlowTile(painter, g.icon, QStringLiteral("shippingbox.fill"), tileGlow(folder),
                               idle ? palette().amber() : palette().emerald());
    if (!g.tags.isEmpty() && g.tags[0].width() > 0) paintChip(painter, g.tags[0], laid.chip, palette());
    paintStandardTexts(painter, laid, palette().inkMuted(), palette().inkPrimary());
    painter.translate(-body.topLeft());
}
