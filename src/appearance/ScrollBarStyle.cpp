#include "appearance/ScrollBarStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

#include "appearance/Palette.h"

namespace {

QString rgba(QColor colour, qreal opacity) {
    colour.setAlphaF(float(opacity));
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(colour.alpha());
}

}  // namespace

QString scrollBarStyleSheet(const Palette& palette) {
    const QString handle = rgba(palette.inkSecondary(), 0.35);
    const QString hover = rgba(palette.inkSecondary(), 0.6);
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; }"
               "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 2px 2px 2px; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 28px; }"
               "QScrollBar::handle:horizontal { background: %1; border-radius: 4px; min-width: 28px; }"
               "QScrollBar::handle:hover { background: %2; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(handle, hover);
}

ScrollBarStyler::ScrollBarStyler(QWidget* window) : QObject(window), window_(window) {
    // Scroll bars come and go with the views; each is styled before it is first shown.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ScrollBarStyler::~ScrollBarStyler() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void ScrollBarStyler::setPalette(const Palette& palette) {
    sheet_ = scrollBarStyleSheet(palette);
    for (QScrollBar* bar : window_->findChildren<QScrollBar*>()) {
        if (bar->styleSheet() != sheet_) bar->setStyleSheet(sheet_);
    }
}

bool ScrollBarStyler::eventFilter(QObject* watched, QEvent* event) {
    // A bar polished before its view was placed in the window (a view built after the window was
    // shown) is styled when it is first shown.
    if ((event->type() != QEvent::Polish && event->type() != QEvent::Show) || sheet_.isEmpty()) return false;
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && bar->styleSheet() != sheet_ && isInWindow(bar)) bar->setStyleSheet(sheet_);
    return false;
}

bool ScrollBarStyler::isInWindow(const QWidget* widget) const {
    // Through popups too: they are the window's children, though windows of their own.
    for (const QObject* object = widget; object; object = object->parent()) {
        if (object == window_) return true;
    }
    return false;
}
