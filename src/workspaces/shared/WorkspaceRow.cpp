/*
 * Turns presses, keys and right-clicks on a row into its two signals, and builds the labels and
 * checkboxes rows hold.
 */
#include "workspaces/shared/WorkspaceRow.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

void WorkspaceRow::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Accepting keeps the press from passing on to the parent widget.
    event->accept();
}

void WorkspaceRow::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Any button's release ends the press, so a right-button release in between cancels the tap.
    pressed_ = false;
    event->accept();
    if (tap) emit tapped();
}

void WorkspaceRow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return GlassCard::keyPressEvent(event);
    event->accept();
    emit tapped();
}

void WorkspaceRow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    emit menuRequested(event->globalPos());
}

QLabel* plainRowLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Set before the text, so "<b>" shows as typed instead of being detected as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    setLabelInk(label, colour);
    return label;
}

void setLabelInk(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    // Without a colour group this covers active, inactive and disabled alike.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QCheckBox* rowCheckBox(bool checked, const QString& accessibleName, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setFocusPolicy(Qt::TabFocus);
    // Set before the caller can connect, so the initial state triggers none of its slots.
    box->setChecked(checked);
    box->setAccessibleName(accessibleName);
    box->setToolTip(accessibleName);
    return box;
}
