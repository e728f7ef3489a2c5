#include "workspaces/inspector/InspectorPathList.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionToolButton>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "appearance/AppFonts.h"
#include "appearance/FocusRing.h"
#include "appearance/SymbolIcon.h"
#include "appearance/TextLine.h"
#include "workspaces/inspector/WrappingText.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "workspaces/shared/ListKeys.h"
#include "workspaces/shared/PathShortening.h"
#include "workspaces/shared/WorkspaceTexts.h"

namespace {

// The row's inner margin and the room between its pieces, as a path row widget lays them out.
constexpr int kMargin = 9;
constexpr int kGap = 7;
constexpr qreal kFolderSymbol = 11.5;
constexpr qreal kEyeSymbol = 10.5;
constexpr int kRevealPadding = 2;

QString partName(InspectorPathPart part, AppLanguage language) {
    switch (part) {
    case InspectorPathPart::preview: return WorkspaceTexts::quickLook(language);
    case InspectorPathPart::reveal: return WorkspaceTexts::finderButton(language);
    case InspectorPathPart::none: break;
    }
    return {};
}

// A piece of `height` centred in the row's inner height, on whole pixels as a box layout places it.
qreal centredTop(const QRectF& row, int inner, int height) {
    return row.top() + kMargin + (inner - height) / 2;
}

}  // namespace

// ---- Model ---------------------------------------------------------------------------------------------

void InspectorPathModel::setRuns(const QList<InspectorPathRun>& runs, const QString& homePath) {
    beginResetModel();
    runs_.clear();
    starts_ = {0};
    for (const InspectorPathRun& run : runs) {
        if (run.urls.isEmpty()) continue;
        runs_.append(run);
        starts_.append(starts_.last() + int(run.urls.size()));
    }
    homePath_ = homePath;
    ringedRow_ = -1;
    ringedButton_.clear();
    endResetModel();
}

int InspectorPathModel::runOf(int row) const {
    // The last run that starts at or before `row`.
    return int(std::upper_bound(starts_.begin(), starts_.end() - 1, row) - starts_.begin()) - 1;
}

InspectorPath InspectorPathModel::path(int row) const {
    if (row < 0 || row >= starts_.last()) return {};
    const int r = runOf(row);
    const InspectorPathRun& run = runs_.at(r);
    return {run.urls.at(row - starts_.at(r)), run.tint, run.note};
}

QString InspectorPathModel::displayPath(int row) const {
    if (row < 0 || row >= starts_.last()) return {};
    return displayPathWithTilde(path(row).url.toLocalFile(), homePath_);
}

void InspectorPathModel::setRingedButton(int row, const QString& button) {
    if (row == ringedRow_ && button == ringedButton_) return;
    const int before = ringedRow_;
    ringedRow_ = button.isEmpty() ? -1 : row;
    ringedButton_ = button;
    for (int changed : {before, ringedRow_}) {
        if (changed >= 0 && changed < starts_.last()) emit dataChanged(index(changed), index(changed));
    }
}

int InspectorPathModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : starts_.last(); }

QVariant InspectorPathModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= starts_.last()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return displayPath(index.row());
    case Qt::AccessibleTextRole: {
        const QString path = displayPath(index.row());
        return index.row() == ringedRow_ ? path + QStringLiteral(" \u2014 ") + ringedButton_ : path;
    }
    case Qt::AccessibleDescriptionRole:
        return path(index.row()).note;
    default:
        return {};
    }
}

// ---- Delegate --------------------------------------------------------------------------------------------

void InspectorPathDelegate::setLook(AppLanguage language, const Palette& palette, const QWidget* widget) {
    language_ = language;
    palette_ = palette;
    pathFont_ = AppFonts::mono(10.5, language);
    revealFont_ = AppFonts::font(10, QFont::DemiBold, language);
    noteFont_ = AppFonts::font(11, QFont::DemiBold, language);
    revealText_ = WorkspaceTexts::finderButton(language);
    eyeIcon_ = SymbolIcon::icon(QStringLiteral("eye"), palette.cobalt(), kEyeSymbol);
    folderExtent_ = int(SymbolIcon::extent(kFolderSymbol));

    // The eye is an auto-raised tool button showing its icon alone, sized and drawn by the style.
    QStyle* style = widget ? widget->style() : nullptr;
    const int iconSide = style ? style->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, widget) : 16;
    eyeIconSize_ = QSize(iconSide, iconSide);
    if (style) {
        QStyleOptionToolButton option;
        option.initFrom(widget);
        option.iconSize = eyeIconSize_;
        option.icon = eyeIcon_;
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
        option.subControls = QStyle::SC_ToolButton;
        option.state |= QStyle::State_AutoRaise;
        option.rect.setSize(eyeIconSize_);
        eyeSize_ = QSizeF(style->sizeFromContents(QStyle::CT_ToolButton, &option, eyeIconSize_, widget));
    } else {
        eyeSize_ = QSizeF(eyeIconSize_);
    }
    // The file-manager button is a capsule around its text, padded 2 on every side.
    const QFontMetricsF revealMetrics(revealFont_);
    revealTextWidth_ = revealMetrics.horizontalAdvance(revealText_);
    revealSize_ = QSizeF(std::ceil(revealTextWidth_) + 2 * kRevealPadding,
                         std::ceil(revealMetrics.height()) + 2 * kRevealPadding);
    const int pathHeight = int(std::ceil(QFontMetricsF(pathFont_).height()));
    const int tallest = std::max({int(folderExtent_), pathHeight, int(eyeSize_.height()), int(revealSize_.height())});
    rowHeight_ = tallest + 2 * kMargin;
    forgetRows();
}

int InspectorPathDelegate::noteHeight(const QString& note, int width) const {
    if (note.isEmpty()) return 0;
    QTextLayout layout(note);
    return int(std::ceil(WrappingText::layOutLines(layout, noteFont_, width)));
}

InspectorPathGeometry InspectorPathDelegate::geometry(const QRect& cell, const InspectorPath& path) const {
    InspectorPathGeometry g;
    g.row = QRectF(cell.left(), cell.top(), cell.width(), rowHeight_);
    const int inner = rowHeight_ - 2 * kMargin;
    const qreal left = g.row.left() + kMargin;
    const qreal right = g.row.right() - kMargin;
    g.folder = QRectF(left, centredTop(g.row, inner, int(folderExtent_)), folderExtent_, folderExtent_);
    g.reveal = QRectF(right - revealSize_.width(), centredTop(g.row, inner, int(revealSize_.height())),
                      revealSize_.width(), revealSize_.height());
    g.eye = QRectF(g.reveal.left() - kGap - eyeSize_.width(), centredTop(g.row, inner, int(eyeSize_.height())),
                   eyeSize_.width(), eyeSize_.height());
    const qreal pathLeft = g.folder.right() + kGap;
    const int pathHeight = int(std::ceil(QFontMetricsF(pathFont_).height()));
    g.path = QRectF(pathLeft, centredTop(g.row, inner, pathHeight), std::max<qreal>(0, g.eye.left() - kGap - pathLeft),
                    pathHeight);
    if (!path.note.isEmpty()) {
        g.note = QRectF(cell.left(), g.row.bottom() + kSpacing, cell.width(), noteHeight(path.note, cell.width()));
    }
    return g;
}

const InspectorPathDelegate::ShownPath& InspectorPathDelegate::laidPath(int row, const QString& path, qreal width) const {
    if (const ShownPath* kept = shownPaths_.object(row); kept && kept->width == width) return *kept;
    // Cut where it does not fit, keeping the application's folder, the profile and the last folder.
    const QFont& font = pathFont_;
    const QString shortened = shortenedPath(path, width, [&font](const QString& text) { return TextLine(text, font).advance(); });
    auto* laid = new ShownPath{width, TextLine(shortened, pathFont_, width, Qt::ElideMiddle)};
    shownPaths_.insert(row, laid);
    return *laid;
}

QString InspectorPathDelegate::shownPath(int row, const QString& path, qreal width) const {
    return laidPath(row, path, width).line.shown();
}

void InspectorPathDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const InspectorPathModel*>(index.model());
    if (!model || index.row() >= model->rowCount()) return;
    const int row = index.row();
    const InspectorPath path = model->path(row);
    const InspectorPathGeometry g = geometry(option.rect, path);
    const auto* list = qobject_cast<const InspectorPathList*>(option.widget);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath surface;
    surface.addRoundedRect(g.row, 9, 9);
    painter->fillPath(surface, palette_.isDark() ? QColor::fromRgbF(1, 1, 1, 0.04) : QColor::fromRgbF(0, 0, 0, 0.03));

    painter->drawPixmap(g.folder.topLeft(),
                        SymbolIcon::icon(QStringLiteral("folder.fill"), path.tint, kFolderSymbol).pixmap(int(folderExtent_)));
    laidPath(row, model->displayPath(row), g.path.width()).line.paint(*painter, g.path, palette_.inkSecondary());

    // The eye, as the style draws an auto-raised tool button under the pointer or pressed.
    if (const QWidget* widget = option.widget) {
        QStyleOptionToolButton eye;
        eye.initFrom(widget);
        eye.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        eye.rect = g.eye.toRect();
        eye.icon = eyeIcon_;
        eye.iconSize = eyeIconSize_;
        eye.toolButtonStyle = Qt::ToolButtonIconOnly;
        eye.subControls = QStyle::SC_ToolButton;
        eye.activeSubControls = QStyle::SC_None;
        eye.features = QStyleOptionToolButton::None;
        eye.state |= QStyle::State_AutoRaise;
        const bool pressed = list && list->isPressed(row, InspectorPathPart::preview);
        eye.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        if (list && list->hoveredRow() == row && list->hoveredPart() == InspectorPathPart::preview) {
            eye.state |= QStyle::State_MouseOver;
            eye.activeSubControls = QStyle::SC_ToolButton;
        }
        widget->style()->drawComplexControl(QStyle::CC_ToolButton, &eye, painter, widget);
    }

    // The file-manager button: its text on a clear capsule, darkened while pressed.
    if (list && list->isPressed(row, InspectorPathPart::reveal)) {
        QPainterPath capsule;
        capsule.addRoundedRect(g.reveal, g.reveal.height() / 2, g.reveal.height() / 2);
        painter->fillPath(capsule, QColor(0, 0, 0, 24));
    }
    const QRectF revealInner = g.reveal.adjusted(kRevealPadding, kRevealPadding, -kRevealPadding, -kRevealPadding);
    const qreal textLeft = revealInner.left() + std::max<qreal>(0, (revealInner.width() - revealTextWidth_) / 2);
    const QRectF textRoom(textLeft, revealInner.top(), revealInner.right() - textLeft, revealInner.height());
    TextLine(revealText_, revealFont_, textRoom.width(), Qt::ElideRight).paint(*painter, textRoom, palette_.cobalt());

    if (!g.note.isEmpty()) {
        QTextLayout layout(path.note);
        WrappingText::layOutLines(layout, noteFont_, g.note.width());
        painter->setPen(palette_.inkSecondary());
        layout.draw(painter, g.note.topLeft());
    }

    if (list && list->showsFocusRing() && list->currentIndex().row() == row) {
        if (list->ringedPart() == InspectorPathPart::preview) FocusRing::paint(*painter, g.eye, 6);
        if (list->ringedPart() == InspectorPathPart::reveal) FocusRing::paint(*painter, g.reveal, g.reveal.height() / 2);
    }
    painter->restore();
}

QSize InspectorPathDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {200, rowHeight_ + kSpacing};
}

// ---- List ----------------------------------------------------------------------------------------------------

InspectorPathList::InspectorPathList(AppLanguage language, const Palette& palette, QWidget* parent)
    : QListView(parent), model_(new InspectorPathModel(this)), delegate_(new InspectorPathDelegate(this)) {
    delegate_->setLook(language, palette, this);
    setModel(model_);
    setItemDelegate(delegate_);
    // The list's own layout of its rows is never used (rows with a note are taller): one size keeps it
    // cheap for any number of rows.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAutoScroll(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMouseTracking(true);
    // No style sheet for the clear background: the eye is drawn by the plain style, as a tool button is.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
}

void InspectorPathList::setRuns(const QList<InspectorPathRun>& runs, const QString& homePath) {
    delegate_->forgetRows();
    hoveredRow_ = -1;
    hoveredPart_ = InspectorPathPart::none;
    pressedRow_ = -1;
    pressedPart_ = InspectorPathPart::none;
    model_->setRuns(runs, homePath);
    hasNotes_ = std::any_of(runs.begin(), runs.end(), [](const InspectorPathRun& run) { return !run.note.isEmpty(); });
    laidWidth_ = -1;
    layOutRows();
}

void InspectorPathList::doItemsLayout() { QAbstractItemView::doItemsLayout(); }

void InspectorPathList::layOutRows() {
    const int width = viewport()->width();
    const QList<InspectorPathRun>& runs = model_->runs();
    // Only notes wrap; rows without one are as tall at any width.
    if (laidWidth_ >= 0 && (!hasNotes_ || laidWidth_ == width) && laidRuns_.size() == runs.size() + 1) return;
    laidWidth_ = width;
    // Every row of a run is as tall as the others: a run is laid out as a whole, whatever its length.
    laidRuns_.resize(runs.size() + 1);
    const int rowStride = delegate_->rowHeight() + InspectorPathDelegate::kSpacing;
    int top = 0;
    for (int r = 0; r < runs.size(); ++r) {
        const QString& note = runs.at(r).note;
        const int stride =
            rowStride + (note.isEmpty() ? 0 : delegate_->noteHeight(note, width) + InspectorPathDelegate::kSpacing);
        laidRuns_[r] = {top, stride};
        top += stride * int(runs.at(r).urls.size());
    }
    laidRuns_[runs.size()] = {top, 0};
    const int height = count() == 0 ? 0 : top - InspectorPathDelegate::kSpacing;
    if (maximumHeight() != height || minimumHeight() != height) setFixedHeight(height);
    viewport()->update();
}

int InspectorPathList::topOf(int row) const {
    const QList<InspectorPathRun>& runs = model_->runs();
    int r = 0;
    while (r + 1 < runs.size() && model_->runStart(r + 1) <= row) ++r;
    return laidRuns_[r].top + (row - model_->runStart(r)) * laidRuns_[r].stride;
}

QSize InspectorPathList::sizeHint() const { return {QListView::sizeHint().width(), height()}; }

int InspectorPathList::rowAtY(int y) const {
    const QList<InspectorPathRun>& runs = model_->runs();
    if (count() == 0 || y < 0 || laidRuns_.size() != runs.size() + 1 || y >= laidRuns_.last().top) return -1;
    // The run whose cells hold `y`, then the cell within it.
    int r = 0;
    while (r + 1 < runs.size() && laidRuns_[r + 1].top <= y) ++r;
    return model_->runStart(r) + (y - laidRuns_[r].top) / std::max(1, laidRuns_[r].stride);
}

QRect InspectorPathList::cellRect(int row) const {
    if (row < 0 || row >= count() || laidRuns_.size() != model_->runs().size() + 1) return {};
    const int top = topOf(row);
    const int bottom = row + 1 < count() ? topOf(row + 1) : laidRuns_.last().top;
    return QRect(0, top, viewport()->width(), bottom - top);
}

QRect InspectorPathList::visualRect(const QModelIndex& index) const {
    return index.isValid() ? cellRect(index.row()) : QRect();
}

QModelIndex InspectorPathList::indexAt(const QPoint& point) const {
    const int row = rowAtY(point.y());
    return row >= 0 ? model_->index(row) : QModelIndex();
}

QRect InspectorPathList::rowRect(int row) const {
    const QRect cell = cellRect(row);
    return cell.isNull() ? QRect() : delegate_->geometry(cell, model_->path(row)).row.toAlignedRect();
}

QRect InspectorPathList::previewRect(int row) const {
    const QRect cell = cellRect(row);
    return cell.isNull() ? QRect() : delegate_->geometry(cell, model_->path(row)).eye.toAlignedRect();
}

QRect InspectorPathList::revealRect(int row) const {
    const QRect cell = cellRect(row);
    return cell.isNull() ? QRect() : delegate_->geometry(cell, model_->path(row)).reveal.toAlignedRect();
}

QString InspectorPathList::shownPath(int row) const {
    const QRect cell = cellRect(row);
    if (cell.isNull()) return {};
    const InspectorPathGeometry g = delegate_->geometry(cell, model_->path(row));
    return delegate_->shownPath(row, model_->displayPath(row), g.path.width());
}

InspectorPathPart InspectorPathList::partAt(const QPoint& point, int* row) const {
    const int at = rowAtY(point.y());
    if (row) *row = at;
    if (at < 0) return InspectorPathPart::none;
    const InspectorPathGeometry g = delegate_->geometry(cellRect(at), model_->path(at));
    if (g.eye.contains(point)) return InspectorPathPart::preview;
    if (g.reveal.contains(point)) return InspectorPathPart::reveal;
    return InspectorPathPart::none;
}

bool InspectorPathList::showsFocusRing() const { return FocusRing::shows(*this); }

void InspectorPathList::paintEvent(QPaintEvent* event) {
    const int rows = count();
    if (rows == 0) return;
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    int first = rowAtY(std::max(0, exposed.top()));
    int last = rowAtY(exposed.bottom());
    if (first < 0) return;
    if (last < 0) last = rows - 1;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.widget = this;
    for (int row = first; row <= last; ++row) {
        option.rect = cellRect(row);
        delegate_->paint(&painter, option, model_->index(row));
    }
}

void InspectorPathList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    if (viewport()->width() != laidWidth_) {
        delegate_->forgetRows();
        layOutRows();
        viewport()->update();
    }
}

void InspectorPathList::updateRow(int row) {
    if (row >= 0 && row < count()) viewport()->update(cellRect(row));
}

void InspectorPathList::setHovered(int row, InspectorPathPart part) {
    if (part == InspectorPathPart::none) row = -1;
    if (row == hoveredRow_ && part == hoveredPart_) return;
    const int before = hoveredRow_;
    hoveredRow_ = row;
    hoveredPart_ = part;
    updateRow(before);
    updateRow(row);
    if (part == InspectorPathPart::none) viewport()->unsetCursor();
    else viewport()->setCursor(Qt::PointingHandCursor);
}

void InspectorPathList::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    pressedPart_ = partAt(event->position().toPoint(), &pressedRow_);
    pressedOn_ = pressedPart_ != InspectorPathPart::none;
    updateRow(pressedRow_);
}

void InspectorPathList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click of a pair is a click of its own, as it is on a button.
    mousePressEvent(event);
}

void InspectorPathList::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    int row = -1;
    const InspectorPathPart part = partAt(event->position().toPoint(), &row);
    setHovered(row, part);
    if (pressedPart_ != InspectorPathPart::none) {
        const bool on = row == pressedRow_ && part == pressedPart_;
        if (on != pressedOn_) {
            pressedOn_ = on;
            updateRow(pressedRow_);
        }
    }
}

void InspectorPathList::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || pressedPart_ == InspectorPathPart::none) return;
    int row = -1;
    const InspectorPathPart part = partAt(event->position().toPoint(), &row);
    const int pressedRow = pressedRow_;
    const InspectorPathPart pressed = pressedPart_;
    pressedRow_ = -1;
    pressedPart_ = InspectorPathPart::none;
    pressedOn_ = false;
    updateRow(pressedRow);
    // A press that moved off its button does nothing.
    if (part == pressed && row == pressedRow) press(row, part);
}

void InspectorPathList::press(int row, InspectorPathPart part) {
    if (row < 0 || row >= count()) return;
    const QUrl url = model_->path(row).url;
    if (part == InspectorPathPart::preview) emit previewRequested(url);
    if (part == InspectorPathPart::reveal) emit revealRequested(url);
}

void InspectorPathList::setRinged(InspectorPathPart part) {
    ringed_ = part;
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    model_->setRingedButton(row, partName(ringed_, delegate_->language()));
    updateRow(row);
}

void InspectorPathList::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            FocusRing::showFromKeyboard(*this);
            setRinged(event->key() == Qt::Key_Right ? InspectorPathPart::reveal : InspectorPathPart::preview);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            press(current.row(), ringed_);
            return;
        default: break;
        }
    }
    // Everything but moving through the rows (Tab, shortcuts, typing) belongs to the window.
    if (!isListNavigationKey(event->key())) return event->ignore();
    FocusRing::showFromKeyboard(*this);
    QListView::keyPressEvent(event);
}

QModelIndex InspectorPathList::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = count();
    if (rows == 0) return {};
    const int from = currentIndex().isValid() ? currentIndex().row() : 0;
    QScrollArea* area = enclosingScrollArea();
    const int viewHeight = area ? area->viewport()->height() : height();
    const int page = std::max(1, viewHeight / std::max(1, delegate_->rowHeight() + InspectorPathDelegate::kSpacing));
    int to = from;
    switch (action) {
    case MoveUp: to = from - 1; break;
    case MoveDown: to = from + 1; break;
    case MovePageUp: to = from - page; break;
    case MovePageDown: to = from + page; break;
    case MoveHome: to = 0; break;
    case MoveEnd: to = rows - 1; break;
    default: break;
    }
    return model_->index(std::clamp(to, 0, rows - 1));
}

QScrollArea* InspectorPathList::enclosingScrollArea() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
    }
    return nullptr;
}

void InspectorPathList::scrollTo(const QModelIndex& index, ScrollHint) {
    QScrollArea* area = enclosingScrollArea();
    if (!index.isValid() || !area || !area->widget()) return;
    const QRect row = rowRect(index.row());
    const QPoint centre = viewport()->mapTo(area->widget(), row.center());
    area->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + InspectorPathDelegate::kSpacing);
}

void InspectorPathList::wheelEvent(QWheelEvent* event) {
    // The inspector's scroll area scrolls; the list itself never does.
    QScrollArea* area = enclosingScrollArea();
    if (!area) return event->ignore();
    const QPoint delta = event->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? area->horizontalScrollBar() : area->verticalScrollBar();
    QCoreApplication::sendEvent(bar, event);
}

void InspectorPathList::focusInEvent(QFocusEvent* event) {
    FocusRing::follow(*this, *event);
    if (!currentIndex().isValid() && count() > 0 && event->reason() != Qt::MouseFocusReason) {
        // The first row in view takes the ring, not the list's first row, which may be far above.
        int first = 0;
        if (QScrollArea* area = enclosingScrollArea()) {
            first = std::max(0, rowAtY(std::max(0, viewport()->mapFrom(area->viewport(), QPoint(0, 0)).y())));
        }
        selectionModel()->setCurrentIndex(model_->index(first), QItemSelectionModel::NoUpdate);
    }
    QListView::focusInEvent(event);
    setRinged(ringed_);
}

void InspectorPathList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    FocusRing::follow(*this, *event);
    if (currentIndex().isValid()) updateRow(currentIndex().row());
}

void InspectorPathList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    if (previous.isValid()) updateRow(previous.row());
    setRinged(ringed_);
    if (current.isValid() && hasFocus()) scrollTo(current);
}

bool InspectorPathList::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::HoverLeave:
        setHovered(-1, InspectorPathPart::none);
        break;
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        int row = -1;
        const InspectorPathPart part = partAt(help->pos(), &row);
        QString text;
        if (part == InspectorPathPart::preview) {
            text = WorkspaceTexts::quickLook(delegate_->language());
        } else if (row >= 0) {
            // A path cut short shows whole.
            const InspectorPathGeometry g = delegate_->geometry(cellRect(row), model_->path(row));
            const QString whole = model_->displayPath(row);
            if (g.path.contains(help->pos()) && delegate_->shownPath(row, whole, g.path.width()) != whole) text = whole;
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
