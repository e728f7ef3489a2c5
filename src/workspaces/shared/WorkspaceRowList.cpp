#include "workspaces/shared/WorkspaceRowList.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include "appearance/EasedValue.h"
#include "appearance/FocusRing.h"
#include "core/icons/AppIconCache.h"
#include "workspaces/shared/ListKeys.h"
#include "workspaces/shared/RowPainting.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// ---- Delegate ----------------------------------------------------------------------------------------------

void WorkspaceRowDelegate::setLook(AppLanguage language, const Palette& palette) {
    language_ = language;
    palette_ = palette;
    forgetAllRows();
    lookChanged();
}

QRectF WorkspaceRowDelegate::checkBoxRect(const QRect& cell) const {
    return RowPainting::checkBoxRect(RowPainting::cardBody(cell, cardHeight()), marginY());
}

void WorkspaceRowDelegate::forgetRows(int first, int last) {
    if (last - first + 1 >= laidRows_.size()) {
        const QList<int> kept = laidRows_.keys();
        for (int row : kept) {
            if (row >= first && row <= last) laidRows_.remove(row);
        }
        return;
    }
    for (int row = first; row <= last; ++row) laidRows_.remove(row);
}

void WorkspaceRowDelegate::forgetAllRows() { laidRows_.clear(); }

void WorkspaceRowDelegate::prepare(const QModelIndex& index) const {
    if (showsIcons()) AppIconCache::shared().icon(iconPath(index));
}

QString WorkspaceRowDelegate::cutTextAt(const QRect&, const QModelIndex&, const QPoint&) const { return {}; }

void WorkspaceRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const auto* list = qobject_cast<const WorkspaceRowList*>(option.widget);
    const int row = index.row();
    const qreal hover = list ? list->hoverAmount(row) : ((option.state & QStyle::State_MouseOver) ? 1.0 : 0.0);
    const bool hovered = list ? list->hoveredRow() == row : hover > 0;
    const bool ringed = list && list->showsFocusRing() && list->currentIndex().row() == row;
    const QRectF body = RowPainting::cardBody(option.rect, cardHeight());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal lift = RowPainting::paintCard(*painter, body, palette_, index.data(WorkspaceRowModel::InspectedRole).toBool(),
                                              hover, accent(), cornerRadius(), ringed);
    // The content rides with the card's body.
    painter->translate(0, lift);
    paintContent(*painter, body, index);
    const bool checkable = index.data(WorkspaceRowModel::CheckableRole).toBool();
    RowPainting::paintCheckBox(*painter, checkBoxRect(option.rect),
                               index.data(Qt::CheckStateRole).toInt() == Qt::Checked, checkable,
                               hovered && list && list->hoversCheckBox(), palette_);
    painter->restore();
}

QSize WorkspaceRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {200, cardHeight() + kSpacing};
}

// ---- List ----------------------------------------------------------------------------------------------------

WorkspaceRowList::WorkspaceRowList(QScrollArea* area, WorkspaceRowModel* model, WorkspaceRowDelegate* delegate,
                                   QWidget* parent)
    : QListView(parent),
      area_(area),
      model_(model),
      delegate_(delegate),
      entering_(new EasedValue(0, 160, QEasingCurve::OutCubic, this)),
      leaving_(new EasedValue(0, 160, QEasingCurve::OutCubic, this)) {
    connect(entering_, &EasedValue::valueChanged, this, [this] { updateRow(hoveredRow_); });
    connect(leaving_, &EasedValue::valueChanged, this, [this] { updateRow(leavingRow_); });
    model_->setParent(this);
    delegate_->setParent(this);
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAutoScroll(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // A click on a row gives the list the focus, so the arrows then move on from that row.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // What the rows measured stays while their entries do (a changed entry is forgotten in dataChanged).
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        delegate_->forgetAllRows();
        remeasure();
        fitHeight();
        prepareRowsNearView();
    });
    const auto rowsChanged = [this] {
        delegate_->forgetAllRows();
        fitHeight();
    };
    connect(model_, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(model_, &QAbstractItemModel::rowsMoved, this, rowsChanged);
    // Icons arrive from the cache after the first paint; only a list that shows them waits for them.
    if (delegate_->showsIcons()) {
        connect(&AppIconCache::shared(), &AppIconCache::iconReady, this, &WorkspaceRowList::updateRowsShowing);
    }
    remeasure();
    fitHeight();
}

void WorkspaceRowList::setLook(AppLanguage language, const Palette& palette) {
    if (lookSet_ && delegate_->language() == language && delegate_->palette() == palette) return;
    lookSet_ = true;
    // The delegate first: the rows the model renames are measured again in the new look.
    delegate_->setLook(language, palette);
    model_->setLanguage(language);
    remeasure();
    viewport()->update();
}

void WorkspaceRowList::remeasure() {
    const int before = delegate_->cardHeight();
    delegate_->remeasure(model_->index(0, 0));
    if (delegate_->cardHeight() == before) return;
    // Every row has a new height.
    doItemsLayout();
    fitHeight();
}

int WorkspaceRowList::count() const { return model_->rowCount(); }

int WorkspaceRowList::stride() const { return delegate_->cardHeight() + WorkspaceRowDelegate::kSpacing; }

QRect WorkspaceRowList::rowRect(int row) const {
    if (row < 0 || row >= count()) return {};
    return QRect(0, row * stride(), viewport()->width(), delegate_->cardHeight());
}

QRect WorkspaceRowList::cellRect(int row) const { return QRect(0, row * stride(), viewport()->width(), stride()); }

int WorkspaceRowList::cardAt(const QPoint& point) const {
    if (point.y() < 0) return -1;
    const int under = point.y() / stride();
    return under < count() && rowRect(under).contains(point) ? under : -1;
}

QRect WorkspaceRowList::checkBoxRect(int row) const {
    if (row < 0 || row >= count()) return {};
    return delegate_->checkBoxRect(cellRect(row)).toAlignedRect();
}

bool WorkspaceRowList::showsFocusRing() const { return FocusRing::shows(*this); }

QSize WorkspaceRowList::sizeHint() const { return {QListView::sizeHint().width(), height()}; }

void WorkspaceRowList::fitHeight() {
    const int rows = count();
    setFixedHeight(rows == 0 ? 0 : rows * stride() - WorkspaceRowDelegate::kSpacing);
    if (hoveredRow_ >= rows) setHovered(-1, false);
}

void WorkspaceRowList::prepareRowsNearView() {
    if (!isVisible() || count() == 0) return;
    // The rows in view and a screen above and below them.
    const QPoint origin = area_ ? mapFrom(area_->viewport(), QPoint(0, 0)) : QPoint();
    const int screen = area_ ? std::max(area_->viewport()->height(), stride()) : height();
    const int first = std::clamp((origin.y() - screen) / stride(), 0, count() - 1);
    const int last = std::clamp((origin.y() + 2 * screen) / stride(), 0, count() - 1);
    for (int row = first; row <= last; ++row) delegate_->prepare(model_->index(row));
}

void WorkspaceRowList::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    prepareRowsNearView();
}

WorkspaceRowList::Hit WorkspaceRowList::hitAt(const QPoint& point, int* row) const {
    *row = -1;
    const int at = cardAt(point);
    if (at < 0) return Hit::none;
    *row = at;
    if (checkBoxRect(at).contains(point)) return model_->isCheckable(at) ? Hit::checkBox : Hit::none;
    return Hit::row;
}

qreal WorkspaceRowList::hoverAmount(int row) const {
    if (row < 0) return 0;
    if (row == hoveredRow_) return entering_->value();
    if (row == leavingRow_) return leaving_->value();
    return 0;
}

void WorkspaceRowList::setHovered(int row, bool onCheckBox) {
    if (row == hoveredRow_ && onCheckBox == hoversCheckBox_) return;
    const int before = hoveredRow_;
    hoversCheckBox_ = onCheckBox;
    if (row != before) {
        // The row the pointer left eases back from where it was; the new one eases in from rest.
        const int lastLeaving = leavingRow_;
        leavingRow_ = before;
        leaving_->jumpTo(entering_->value());
        hoveredRow_ = row;
        entering_->jumpTo(0);
        if (row >= 0) entering_->setTarget(1);
        leaving_->setTarget(0);
        updateRow(lastLeaving);
    }
    updateRow(before);
    if (row != before) updateRow(row);
}

void WorkspaceRowList::updateRow(int row) {
    // A row's lift and shadow reach into the gap below it.
    if (row >= 0 && row < count()) viewport()->update(cellRect(row));
}

void WorkspaceRowList::updateRowsShowing(const QString& path) {
    if (!isVisible() || count() == 0) return;
    // Rows out of view paint the icon when they come into view.
    const QRect shown = area_ ? QRect(mapFrom(area_->viewport(), QPoint(0, 0)), area_->viewport()->size()) : rect();
    const int first = std::clamp(shown.top() / stride(), 0, count() - 1);
    const int last = std::clamp(shown.bottom() / stride(), 0, count() - 1);
    for (int row = first; row <= last; ++row) {
        if (delegate_->iconPath(model_->index(row)) == path) updateRow(row);
    }
}

void WorkspaceRowList::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QList<int>& roles) {
    // Every row is as tall as the first (measured again when the first changes), so a change never moves
    // a row. QListView would lay every row out again and repaint the whole list after any change; here
    // only the changed rows repaint.
    if (!topLeft.isValid() || !bottomRight.isValid()) return;
    // A new tick or inspected mark leaves what the rows measured, and their height, as they were.
    if (WorkspaceRowModel::changesLook(roles)) {
        delegate_->forgetRows(topLeft.row(), bottomRight.row());
        if (topLeft.row() == 0) remeasure();
    }
    if (isVisible()) viewport()->update(cellRect(topLeft.row()).united(cellRect(bottomRight.row())));
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
#endif
}

void WorkspaceRowList::mousePressEvent(QMouseEvent* event) {
    pressedHit_ = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint(), &pressedRow_) : Hit::none;
    event->accept();
    // The clicked row is where the keyboard goes on from (without a ring: the mouse put it there).
    const int row = cardAt(event->position().toPoint());
    if (row >= 0) selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::NoUpdate);
}

void WorkspaceRowList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a pair is a click of its own, as it is on a button.
    mousePressEvent(event);
}

void WorkspaceRowList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || pressedHit_ == Hit::none) return;
    int row = -1;
    const Hit hit = hitAt(event->position().toPoint(), &row);
    const Hit pressed = pressedHit_;
    pressedHit_ = Hit::none;
    // A press that moved off its target does nothing.
    if (hit != pressed || row != pressedRow_ || row < 0) return;
    if (hit == Hit::checkBox) emit checkBoxClicked(row);
    else emit rowTapped(row);
}

void WorkspaceRowList::mouseMoveEvent(QMouseEvent* event) {
    int row = -1;
    const Hit hit = hitAt(event->position().toPoint(), &row);
    // A disabled checkbox still sits on its card.
    if (row < 0) row = cardAt(event->position().toPoint());
    setHovered(row, hit == Hit::checkBox);
    event->accept();
}

void WorkspaceRowList::contextMenuEvent(QContextMenuEvent* event) {
    int row = -1;
    if (event->reason() == QContextMenuEvent::Keyboard) {
        row = currentIndex().isValid() ? currentIndex().row() : -1;
    } else {
        row = cardAt(event->pos());
    }
    event->accept();
    if (row < 0) return;
    const QPoint global = event->reason() == QContextMenuEvent::Keyboard
                              ? viewport()->mapToGlobal(rowRect(row).center())
                              : event->globalPos();
    emit menuRequested(row, global);
}

void WorkspaceRowList::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
            emit rowTapped(current.row());
            return;
        }
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
            if (model_->isCheckable(current.row())) emit checkBoxClicked(current.row());
            return;
        }
    }
    // Everything but moving through the rows (Tab, shortcuts, typing) belongs to the window.
    if (!isListNavigationKey(event->key())) return event->ignore();
    // The keyboard moves on from a row a click picked: from now on the ring shows where it is.
    FocusRing::showFromKeyboard(*this);
    QListView::keyPressEvent(event);
}

void WorkspaceRowList::wheelEvent(QWheelEvent* event) {
    // The workspace's scroll area scrolls; the list itself never does. Handed on here, as the area
    // would do with a wheel over its own viewport.
    if (!area_) return event->ignore();
    const QPoint delta = event->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? area_->horizontalScrollBar()
                                                                : area_->verticalScrollBar();
    QCoreApplication::sendEvent(bar, event);
}

void WorkspaceRowList::focusInEvent(QFocusEvent* event) {
    FocusRing::follow(*this, *event);
    if (!currentIndex().isValid() && count() > 0 && event->reason() != Qt::MouseFocusReason) {
        // The first row in view takes the ring (not the list's first row, which may be far above).
        const QPoint top = area_ ? mapFrom(area_->viewport(), QPoint(0, 0)) : QPoint();
        const int first = std::clamp(std::max(0, top.y()) / stride(), 0, count() - 1);
        selectionModel()->setCurrentIndex(model_->index(first), QItemSelectionModel::NoUpdate);
    }
    QListView::focusInEvent(event);
    if (currentIndex().isValid()) updateRow(currentIndex().row());
}

void WorkspaceRowList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    FocusRing::follow(*this, *event);
    if (currentIndex().isValid()) updateRow(currentIndex().row());
}

void WorkspaceRowList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (previous.isValid()) updateRow(previous.row());
    if (current.isValid()) updateRow(current.row());
    // The keyboard moved the ring: the workspace's area follows it.
    if (current.isValid() && hasFocus()) scrollTo(current);
}

bool WorkspaceRowList::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        setHovered(-1, false);
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        int row = -1;
        const Hit hit = hitAt(help->pos(), &row);
        QString text;
        if (row >= 0 && hit == Hit::checkBox) {
            // The checkbox's tooltip names the entry.
            text = model_->rowName(row);
        } else if (row >= 0) {
            text = delegate_->cutTextAt(cellRect(row), model_->index(row), help->pos());
        }
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, viewport());
        }
        return true;
    }
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void WorkspaceRowList::scrollTo(const QModelIndex& index, ScrollHint) {
    if (!index.isValid() || !area_ || !area_->widget()) return;
    const QRect row = rowRect(index.row());
    const QPoint centre = mapTo(area_->widget(), row.center());
    area_->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + WorkspaceRowDelegate::kSpacing);
}

QModelIndex WorkspaceRowList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action != MovePageUp && action != MovePageDown) || !area_ || count() == 0) {
        return QListView::moveCursor(action, modifiers);
    }
    // A page is what the workspace's scroll area shows, not the list's whole height.
    const int page = std::max(1, area_->viewport()->height() / stride());
    const int from = currentIndex().isValid() ? currentIndex().row() : 0;
    const int to = std::clamp(from + (action == MovePageDown ? page : -page), 0, count() - 1);
    return model_->index(to);
}
