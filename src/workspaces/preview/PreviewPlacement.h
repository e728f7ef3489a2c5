#pragma once

#include <QRect>
#include <QSize>

// Where the preview window opens: a window of `size` centred over the main window's frame `over`, then
// moved, and shrunk where it is larger, so that it lies whole inside `available`, the free area of the
// main window's screen. Left to the window manager, it opened wherever its placement put a new window,
// on some desktops partly off screen.
QRect previewWindowGeometry(QSize size, const QRect& over, const QRect& available);
