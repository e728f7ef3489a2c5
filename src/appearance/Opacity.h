#pragma once

#include <QColor>

// `colour` shown at `opacity`: its own opacity multiplied by `opacity`, as a layer's opacity works.
inline QColor withOpacity(QColor colour, qreal opacity) {
    colour.setAlphaF(colour.alphaF() * static_cast<float>(opacity));
    return colour;
}
