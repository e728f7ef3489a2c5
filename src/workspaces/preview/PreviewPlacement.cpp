#include "workspaces/preview/PreviewPlacement.h"

#include <algorithm>

namespace {

// The start of a span of `length` placed at `start`, moved inside [low, low + room) where it fits.
int keptInside(int start, int length, int low, int room) { return std::clamp(start, low, low + room - length); }

}  // namespace

QRect previewWindowGeometry(QSize size, const QRect& over, const QRect& available) {
    if (available.isValid()) size = size.boundedTo(available.size());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(over.center());
    if (!available.isValid()) return placed;
    placed.moveTopLeft({keptInside(placed.left(), placed.width(), available.left(), available.width()),
                        keptInside(placed.top(), placed.height(), available.top(), available.height())});
    return placed;
}
