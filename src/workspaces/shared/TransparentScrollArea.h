#pragma once

#include <QScrollArea>

// A frameless scroll area that lets the window's backdrop show through, with its content resized to
// its width.
QScrollArea* transparentScrollArea(QWidget* content, QWidget* parent);
