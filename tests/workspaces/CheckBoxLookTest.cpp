// An unticked check box is seen on every light surface it sits on: its border stands out from the surface
// by at least 3:1, in the painted rows and in the check box widgets alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include "Contrast.h"
#include "appearance/CheckBoxLook.h"
#include "appearance/Palette.h"
#include "workspaces/shared/RowPainting.h"

namespace {

// The strongest contrast of any pixel of `image` against `surface`: the box's border, its darkest edge.
double strongestContrast(const QImage& image, const QColor& surface) {
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, Contrast::ratio(image.pixelColor(x, y), surface));
        }
    }
    return strongest;
}

}  // namespace

TEST(CheckBoxLook, AnUntickedBoxStandsOutFromEveryLightSurface) {
    const Palette palette = Palette::forStoredAppearance(QStringLiteral("dawn"));
    const QColor canvas = palette.canvasBase();
    const struct {
        const char* name;
        QColor colour;
    } surfaces[] = {
        {"canvas", canvas},
        {"card", Contrast::over(palette.cardFill(), canvas)},
        {"selected card", Contrast::over(palette.cardActiveFill(), canvas)},
        {"inspector", Contrast::over(palette.inspectorTint(), canvas)},
    };
    const QSize size = RowPainting::checkBoxSize().toSize() + QSize(4, 4);
    for (const auto& surface : surfaces) {
        QImage row(size, QImage::Format_ARGB32);
        row.fill(surface.colour);
        {
            QPainter painter(&row);
            RowPainting::paintCheckBox(painter, QRectF(QPointF(2, 2), RowPainting::checkBoxSize()), false, true, false,
                                       palette);
        }
        EXPECT_GE(strongestContrast(row, surface.colour), 3.0) << "painted row on the " << surface.name;

        QCheckBox box;
        box.setPalette(CheckBoxLook::colours(palette, QApplication::palette(&box)));
        box.resize(box.sizeHint());
        QImage widget(box.size(), QImage::Format_ARGB32);
        widget.fill(surface.colour);
        box.render(&widget, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_GE(strongestContrast(widget, surface.colour), 3.0) << "check box widget on the " << surface.name;
    }
}
