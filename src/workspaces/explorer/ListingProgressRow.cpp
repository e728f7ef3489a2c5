#include "workspaces/explorer/ListingProgressRow.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "appearance/FocusRing.h"

ListingProgressRow::ListingProgressRow(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

namespace {

// Moves the focus from `from` to `to`, which is shown, carrying the keyboard's ring along.
void moveFocus(QWidget& from, QWidget& to) {
    const bool ring = FocusRing::shows(from);
    to.setFocus(Qt::OtherFocusReason);
    if (ring) FocusRing::showFromKeyboard(to);
}

}  // namespace

void ListingProgressRow::holdFocusFrom(QWidget& from) {
    if (!hasFocus() && from.hasFocus() && isVisible()) moveFocus(from, *this);
}

void ListingProgressRow::handFocusTo(QWidget& to) {
    if (hasFocus() && to.isVisible()) moveFocus(*this, to);
}

void ListingProgressRow::setRingMargins(const QMargins& margins) {
    if (margins == ringMargins_) return;
    ringMargins_ = margins;
    update();
}

void ListingProgressRow::paintEvent(QPaintEvent*) {
    if (!FocusRing::shows(*this)) return;
    QPainter painter(this);
    FocusRing::paint(painter, QRectF(rect().marginsRemoved(ringMargins_)), 14);
}

void ListingProgressRow::keyPressEvent(QKeyEvent* event) {
    // Shortcuts were dispatched before the key got here; what is left is a key for the list.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void ListingProgressRow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    FocusRing::follow(*this, *event);
}

void ListingProgressRow::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    FocusRing::follow(*this, *event);
}
