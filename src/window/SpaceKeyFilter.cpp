#include "window/SpaceKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>

#include "window/EditMenuController.h"
#include "window/MacMainView.h"

SpaceKeyFilter::SpaceKeyFilter(MacMainView& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
}

bool SpaceKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) return false;
    // Each key press is offered to the filter once per receiver on its way up; act on the first.
    if (watched != QApplication::focusWidget() && QApplication::focusWidget() != nullptr) return false;
    if (QApplication::activeWindow() != &window_ || QApplication::activeModalWidget() != nullptr) return false;
    if (EditMenuController::editableTextFocus() != nullptr) return false;
    return window_.handleSpaceKey();
}
