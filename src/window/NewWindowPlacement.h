#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window opened from another one (Ctrl+N) stands: its frame (`frameSize`, title bar and borders
// included) one step down and to the right of `from`, the frame of the window it was opened from, and
// whole inside `available`, the free area of that window's screen. A step that would run past the right
// or the bottom edge starts again at that edge's other side; a frame larger than `available` is shrunk
// to it. Left to the window manager, a second window of the opening size cascaded partly off a 1080-pixel
// screen.
QRect newWindowFrame(QSize frameSize, const QRect& from, const QRect& available);

// The step between the window opened from and the new one, along each axis.
inline constexpr int kNewWindowStep = 32;

// Stands the top-level `window`, not yet shown, as newWindowFrame places it beside `from`, counting the
// frame `from` has (the new window's is not known before it is shown).
void placeNewWindowBeside(QWidget& window, const QWidget& from);
