#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// A soft drop shadow under a rounded rectangle, painted from a cached blurred nine-patch image, so a
// list of cards costs a few image draws per card instead of a blur per card and frame.
struct SoftShadow {
    QColor colour;     // the shadow's colour at its opacity; a transparent colour paints nothing
    qreal radius = 0;  // blur radius in logical pixels (the Gaussian's deviation is half of it)
    QPointF offset;    // where the shadow sits relative to the shape

    friend bool operator==(const SoftShadow&, const SoftShadow&) = default;
};

// Paints the shadow of the rounded rectangle `shape` (corner radius `cornerRadius`).
void paintSoftShadow(QPainter& painter, const QRectF& shape, qreal cornerRadius, const SoftShadow& shadow);
