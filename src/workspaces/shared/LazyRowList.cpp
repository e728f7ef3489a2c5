#include "workspaces/shared/LazyRowList.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

LazyRowList::LazyRowList(QScrollArea* area, QWidget* parent) : QWidget(parent), area_(area) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { refreshVisibleRows(); });
    area_->viewport()->installEventFilter(this);
}

void LazyRowList::setRows(int count, int spacing, Factory factory) {
    // A row may be the sender of the click that led here: it goes when the event is done.
    for (QWidget* row : std::as_const(rows_)) {
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    count_ = std::max(0, count);
    spacing_ = spacing;
    factory_ = std::move(factory);
    rowHeight_ = 0;
    if (count_ > 0) {
        QWidget* first = build(0);
        rowHeight_ = std::max(1, first->sizeHint().height());
        place(0, first);
    }
    const int height = count_ == 0 ? 0 : count_ * rowHeight_ + (count_ - 1) * spacing_;
    setFixedHeight(height);
    refreshVisibleRows();
}

QWidget* LazyRowList::build(int index) {
    QWidget* row = factory_(index);
    row->setParent(this);
    rows_.insert(index, row);
    return row;
}

void LazyRowList::place(int index, QWidget* row) {
    row->setGeometry(0, index * (rowHeight_ + spacing_), width(), rowHeight_);
    row->show();
}

void LazyRowList::refreshVisibleRows() {
    if (count_ == 0 || rowHeight_ == 0) return;
    // The part of the list the area shows, with one screen of margin above and below.
    const QPoint origin = mapFrom(area_->viewport(), QPoint(0, 0));
    const int screen = std::max(area_->viewport()->height(), rowHeight_);
    const int top = origin.y() - screen;
    const int bottom = origin.y() + 2 * screen;
    const int stride = rowHeight_ + spacing_;
    const int first = std::clamp(top / stride, 0, count_ - 1);
    const int last = std::clamp(bottom / stride, 0, count_ - 1);
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (it.key() < first || it.key() > last) {
            it.value()->hide();
            it.value()->deleteLater();
            it = rows_.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        QWidget* row = rows_.value(index, nullptr);
        if (!row) row = build(index);
        place(index, row);
    }
}

QSize LazyRowList::sizeHint() const {
    return QSize(QWidget::sizeHint().width(), count_ == 0 ? 0 : count_ * rowHeight_ + (count_ - 1) * spacing_);
}

void LazyRowList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (auto it = rows_.cbegin(); it != rows_.cend(); ++it) place(it.key(), it.value());
    refreshVisibleRows();
}

bool LazyRowList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize) {
        QTimer::singleShot(0, this, [this] { refreshVisibleRows(); });
    }
    return QWidget::eventFilter(watched, event);
}
