#include "workspaces/dev/ProjectBloatRows.h"

#include <QPainter>
#include <QPainterPath>

#include "appearance/AppFonts.h"
#include "core/text/DiskFormat.h"
#include "workspaces/dev/DevDuplicatesModel.h"

namespace {

QFont bloatNameFont(AppLanguage language) { return AppFonts::font(14, QFont::Bold, language); }
QFont bloatDetailFont(AppLanguage language) { return AppFonts::font(11, QFont::Normal, language); }
QFont bloatSizeFont(AppLanguage language) { return AppFonts::font(16, QFont::Black, language); }

// The artefact type on a small rounded chip in a monospaced face, padded 6 by 2.
QFont chipFont() {
    QFont font = AppFonts::mono(10.5);
    font.setWeight(QFont::DemiBold);
    return font;
}

QSizeF chipSize(const QString& type) {
    const QFontMetrics metrics(chipFont());
    return QSizeF(metrics.horizontalAdvance(type) + 12, metrics.height() + 4);
}

void paintChip(QPainter& painter, const QRectF& rect, const QString& type, const Palette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath chip;
    chip.addRoundedRect(rect, 5, 5);
    painter.fillPath(chip, palette.isDark() ? QColor(255, 255, 255, 20) : QColor(0, 0, 0, 13));
    RowPainting::paintLine(painter, rect.adjusted(6, 2, -6, -2), type, chipFont(), palette.inkSecondary());
    painter.restore();
}

const ProjectBloatItem& folderAt(const QModelIndex& index) {
    return static_cast<const ProjectBloatRowModel*>(index.model())->item(index.row());
}

}  // namespace

ProjectBloatRowDelegate::ProjectBloatRowDelegate(QObject* parent) : WorkspaceRowDelegate(parent) {}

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

RowPainting::RowParts ProjectBloatRowDelegate::parts(const ProjectBloatItem& folder) const {
    RowPainting::RowParts parts;
    parts.leading = RowPainting::checkBoxSize();
    parts.icon = QSizeF(42, 42);
    parts.nameFont = bloatNameFont(language());
    parts.name = folder.projectName;
    parts.tags << chipSize(folder.artifactType) << badgePillSize(badge(folder));
    parts.detailFont = bloatDetailFont(language());
    parts.sizeFont = bloatSizeFont(language());
    parts.sizeText = sizeText(folder);
    return parts;
}

int ProjectBloatRowDelegate::measureCard(const QModelIndex& first) const {
    if (first.isValid()) return RowPainting::cardHeight(parts(folderAt(first)));
    ProjectBloatItem sample;
    sample.projectName = QStringLiteral("sample");
    sample.artifactType = QStringLiteral("node_modules");
    return RowPainting::cardHeight(parts(sample));
}

QColor ProjectBloatRowDelegate::accent() const { return Palette::amberGlow(); }

QRectF ProjectBloatRowDelegate::checkBoxRect(const QRect& cell, const QModelIndex& index) const {
    return RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), parts(folderAt(index))).checkBox;
}

QString ProjectBloatRowDelegate::cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const {
    const ProjectBloatItem& folder = folderAt(index);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(RowPainting::cardBody(cell, cardHeight()), parts(folder));
    if (g.name.contains(point) && RowPainting::isCut(bloatNameFont(language()), folder.projectName, g.name.width())) {
        return folder.projectName;
    }
    const QString detail = detailText(folder);
    if (g.detail.contains(point) && RowPainting::isCut(bloatDetailFont(language()), detail, g.detail.width())) {
        return detail;
    }
    return {};
}

void ProjectBloatRowDelegate::paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const {
    const ProjectBloatItem& folder = folderAt(index);
    const RowPainting::RowParts rowParts = parts(folder);
    const RowPainting::RowGeometry g = RowPainting::layoutRow(body, rowParts);
    const bool idle = isIdle(folder);
    RowPainting::paintGlowTile(painter, g.icon, QStringLiteral("shippingbox.fill"), tileGlow(folder),
                               idle ? palette().amber() : palette().emerald());
    RowPainting::paintLine(painter, g.name, folder.projectName, rowParts.nameFont, palette().inkPrimary());
    if (g.tags.size() == 2) {
        if (g.tags[0].width() > 0) paintChip(painter, g.tags[0], folder.artifactType, palette());
        if (g.tags[1].width() > 0) paintBadgePill(painter, g.tags[1], badge(folder));
    }
    RowPainting::paintLine(painter, g.detail, detailText(folder), rowParts.detailFont, palette().inkMuted());
    RowPainting::paintLine(painter, g.size, rowParts.sizeText, rowParts.sizeFont, palette().inkPrimary(),
                           Qt::ElideNone, Qt::AlignRight);
}
