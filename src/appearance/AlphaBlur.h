#pragma once

#include <QColor>
#include <QImage>

// Soft edges for painted shadows and glows: a Gaussian blur approximated by three box blurs, on
// coverage masks only (Format_Alpha8), so each pixel costs a few additions per pass.

// A transparent coverage mask of `size` pixels to paint a shape into (white paints full coverage).
QImage emptyCoverageMask(QSize size);

// Blurs a Format_Alpha8 mask in place with a Gaussian of standard deviation `sigma` pixels.
// Nothing happens for sigma below half a pixel.
void blurCoverage(QImage& mask, qreal sigma);

// The mask filled with `colour`: each pixel takes the colour at the colour's opacity times its coverage.
QImage tintedCoverage(const QImage& mask, const QColor& colour);
