#include "appearance/SpringRow.h"

#include <QPainter>
#include <algorithm>

#include "appearance/SpringValue.h"

SpringRow::SpringRow(qreal response, qreal damping, QWidget* parent)
    : QWidget(parent), presence_(new SpringValue(0, response, damping, this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(presence_, &SpringValue::valueChanged, this, &SpringRow::follow);
    connect(presence_, &SpringValue::settled, this, &SpringRow::settle);
}

void SpringRow::setRow(QWidget* row) {
    if (row == row_) return;
    if (row_) {
        row_->hide();
        row_->deleteLater();
    }
    row_ = row;
    row->setParent(this);
    row->setGeometry(0, 0, width(), rowHeight());
    row->setEnabled(!leaving_);
    picture_ = {};
    row->setVisible(!presence_->isMoving() && presence_->value() >= 1);
    updateGeometry();
}

void SpringRow::arrive() {
    leaving_ = false;
    if (row_) row_->setEnabled(true);
    picture_ = {};
    presence_->setTarget(1);
    startMotion();
}

void SpringRow::standFull() {
    leaving_ = false;
    if (row_) row_->setEnabled(true);
    presence_->jumpTo(1);
}

void SpringRow::leave() {
    if (leaving_) return;
    leaving_ = true;
    // The picture that goes is the row as it stood, before it is disabled.
    if (row_) {
        takePicture();
        row_->setEnabled(false);
    }
    presence_->setTarget(0);
    startMotion();
}

void SpringRow::startMotion() {
    // The row waits hidden while its picture moves.
    if (row_ && presence_->isMoving()) row_->hide();
    update();
}

qreal SpringRow::presence() const { return presence_->value(); }

void SpringRow::setGap(int gap) {
    gap_ = gap;
    updateGeometry();
}

int SpringRow::rowHeight() const {
    if (!row_) return 0;
    // As a layout would size it: its hint within its own limits.
    const int hint = std::max(row_->sizeHint().height(), row_->minimumSizeHint().height());
    return std::max(0, std::clamp(hint, row_->minimumHeight(), row_->maximumHeight()));
}
int SpringRow::fullHeight() const { return row_ ? rowHeight() + gap_ : 0; }

QSize SpringRow::sizeHint() const {
    const QSize row = row_ ? row_->sizeHint() : QSize();
    return {row.width(), int(std::lround(fullHeight() * std::clamp(presence(), 0.0, 1.0)))};
}

QSize SpringRow::minimumSizeHint() const {
    const QSize row = row_ ? row_->minimumSizeHint() : QSize();
    return {row.width(), sizeHint().height()};
}

void SpringRow::follow(qreal) {
    updateGeometry();
    update();
    emit heightChanged();
}

void SpringRow::settle() {
    picture_ = {};
    if (row_) row_->setVisible(!leaving_ && presence() >= 1);
    updateGeometry();
    emit heightChanged();
    if (leaving_ && presence() <= 0) emit left();
}

void SpringRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (row_) row_->setGeometry(0, 0, width(), rowHeight());
}

void SpringRow::takePicture() {
    const QSize full(width(), rowHeight());
    if (full.isEmpty()) return;
    row_->setGeometry(QRect(QPoint(), full));
    const qreal ratio = devicePixelRatioF();
    picture_ = QPixmap(full * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    row_->render(&picture_, QPoint(), QRegion(), QWidget::DrawChildren);
}

void SpringRow::paintEvent(QPaintEvent*) {
    if (!row_ || !presence_->isMoving()) return;
    if (picture_.isNull() || picture_.deviceIndependentSize().toSize() != QSize(width(), rowHeight())) takePicture();
    QPainter painter(this);
    painter.setOpacity(std::clamp(presence(), 0.0, 1.0));
    // The row is cut at the bottom, as if the list closed over it.
    painter.drawPixmap(0, 0, picture_);
}
