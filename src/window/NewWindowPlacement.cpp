#include "window/NewWindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The start of a span of `length` one step after `from`, inside [low, low + room): back at `low` when the
// step would run past the end, and never past the end.
int steppedInside(int from, int length, int low, int room) {
    int start = from + kNewWindowStep;
    if (start + length > low + room) start = low;
    return std::clamp(start, low, std::max(low, low + room - length));
}

}  // namespace

QRect newWindowFrame(QSize frameSize, const QRect& from, const QRect& available) {
    if (!available.isValid()) return QRect(from.topLeft() + QPoint(kNewWindowStep, kNewWindowStep), frameSize);
    frameSize = frameSize.boundedTo(available.size());
    return QRect(QPoint(steppedInside(from.left(), frameSize.width(), available.left(), available.width()),
                        steppedInside(from.top(), frameSize.height(), available.top(), available.height())),
                 frameSize);
}

void placeNewWindowBeside(QWidget& window, const QWidget& from) {
    // The new window's frame is not known before it is shown: the one it was opened from has the same.
    const QMargins frame(from.geometry().left() - from.frameGeometry().left(),
                         from.geometry().top() - from.frameGeometry().top(),
                         from.frameGeometry().right() - from.geometry().right(),
                         from.frameGeometry().bottom() - from.geometry().bottom());
    const QScreen* screen = from.screen();
    const QRect placed = newWindowFrame(window.size().grownBy(frame), from.frameGeometry(),
                                        screen ? screen->availableGeometry() : QRect());
    window.resize(placed.size().shrunkBy(frame));
    // A position the program gives is kept by the window manager; for a top-level widget it is the frame's.
    window.move(placed.topLeft());
}
