#include "window/SpaceKeyFilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "window/EditMenuController.h"
#include "workspaces/inspector/InspectorPathList.h"
#include "window/WindowModel.h"
#include "window/sidebar/SidebarPieces.h"

SpaceKeyFilter::SpaceKeyFilter(WindowModel& model, QWidget& window)
    : QObject(&window), model_(model), window_(window) {
    qApp->installEventFilter(this);
}

bool SpaceKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    // The focus event is also offered to objects watching the widget (the style); only widgets count.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            keyboardFocused_ = static_cast<QWidget*>(watched);
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            keyboardFocused_ = nullptr;
        }
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) return false;
    // Each key press is offered to the filter once per receiver on its way up; act on the first.
    if (watched != QApplication::focusWidget() && QApplication::focusWidget() != nullptr) return false;
    if (QApplication::activeWindow() != &window_ || QApplication::activeModalWidget() != nullptr) return false;
    if (EditMenuController::editableTextFocus() != nullptr) return false;
    QWidget* focus = QApplication::focusWidget();
    // A button the keyboard reached presses with Space, as do the ringed button of a list of path rows and
    // a clickable panel of the sidebar.
    if (focus && focus == keyboardFocused_ &&
        (qobject_cast<QAbstractButton*>(focus) || qobject_cast<InspectorPathList*>(focus) ||
         qobject_cast<RoundedPanel*>(focus))) {
        return false;
    }
    return model_.toggleInspectedItemPreview();
}
