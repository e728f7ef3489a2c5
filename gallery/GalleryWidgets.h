#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include "language/AppLanguage.h"

// A one-line or wrapped label in the window's fonts.
QLabel* galleryLabel(const QString& text, qreal size, QFont::Weight weight, const QColor& colour,
                     AppLanguage language, bool wrap = false);

// Sends the pointer into a widget, as a hover would.
void hoverOver(QWidget* widget);
