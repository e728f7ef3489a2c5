#pragma once

#include <Qt>

// The keys that move through a list's rows: one row up or down, a page up or down, the first or the
// last row. The lists take these themselves; every other key is the window's.
inline bool isListNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}
