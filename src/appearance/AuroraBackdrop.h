#pragma once

#include <QFuture>
#include <QGradientStops>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

#include "appearance/Palette.h"

// One soft glow disc of the window backdrop.
struct AuroraDisc {
    QColor colour;        // the glow at the disc's opacity for the appearance
    qreal diameter = 0;   // before blurring
    qreal blur = 0;       // blur radius
    QPointF offset;       // of the disc's centre from the window's centre

    friend bool operator==(const AuroraDisc&, const AuroraDisc&) = default;
};

// The three discs, back to front: emerald upper left, cobalt above the centre, violet lower right;
// fainter on the light appearance.
QList<AuroraDisc> auroraDiscs(const Palette& palette);

// Stops of a radial gradient, reaching out to diameter/2 + blur, that looks like the blurred disc: the
// disc's colour in the middle falling off smoothly around its edge to clear.
QGradientStops blurredDiscStops(const AuroraDisc& disc);

// Paints the backdrop over `area`: the canvas colour, then the discs around the area's centre.
void paintAuroraBackdrop(QPainter& painter, const QRectF& area, const Palette& palette);

// The backdrop on a picture of `pixels` device pixels at `dpr`, around the picture's middle. Safe on
// any thread.
QImage renderAuroraBackdrop(const QSize& pixels, qreal dpr, const Palette& palette);

// The window's backdrop behind all content. Its glows sit around the middle of the area, so the middle
// part of a larger picture is what a picture of the smaller size would be: it keeps one picture and
// renders again only when it grows past it or its appearance changes.
class AuroraBackdrop : public QWidget {
    Q_OBJECT
public:
    explicit AuroraBackdrop(const Palette& palette, QWidget* parent = nullptr);

    void setAppearancePalette(const Palette& palette);
    const Palette& appearancePalette() const { return palette_; }

    // Starts rendering the picture for `size` (logical pixels) on a thread of its own, so the first
    // paint only copies it: a window calls this once it knows its size and appearance, before it is
    // shown. A picture that cannot serve the first paint (another appearance, another pixel ratio, too
    // small) is not waited for.
    void renderAhead(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Palette palette_;
    QImage picture_;
    AppearanceMode pictureMode_ = AppearanceMode::obsidianAurora;
    QFuture<QImage> ahead_;
    AppearanceMode aheadMode_ = AppearanceMode::obsidianAurora;
    QSize aheadPixels_;
    qreal aheadDpr_ = 1;
};
