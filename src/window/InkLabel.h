#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// A one-line plain-text label in a font and ink of the window's palette.
QLabel* inkLabel(const QString& text, const QFont& font, const QColor& ink, QWidget* parent);
// Sets the ink of an existing label.
void setInk(QLabel* label, const QColor& ink);
// A one-pixel horizontal rule.
QFrame* hairlineDivider(const QColor& colour, QWidget* parent);
