#include "workspaces/explorer/ExplorerNodeList.h"

#include <algorithm>

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>

#include "appearance/IconShade.h"
#include "appearance/AppFonts.h"
#include "appearance/Opacity.h"
#include "appearance/BadgePillView.h"
#include "appearance/GlassCardLook.h"
#include "appearance/SymbolIcon.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "appearance/FocusRing.h"
#include "language/DisplayText.h"
#include "workspaces/explorer/ExplorerTexts.h"
#include "workspaces/shared/ListKeys.h"
#include "workspaces/shared/WorkspaceTexts.h"
#include "workspaces/explorer/ExplorerViewLogic.h"

using namespace ExplorerViewLogic;

// ---- Model ---------------------------------------------------------------------------------------------

void ExplorerNodeListModel::setNodes(const QList<ExplorerNode>& nodes) {
    if (nodes == nodes_) return;
    beginResetModel();
    nodes_ = nodes;
    ringedRow_ = -1;
    ringedButton_.clear();
    endResetModel();
}

void ExplorerNodeListModel::setRingedButton(int row, const QString& button) {
    if (row == ringedRow_ && button == ringedButton_) return;
    const int before = ringedRow_;
    ringedRow_ = button.isEmpty() ? -1 : row;
    ringedButton_ = button;
    for (int changed : {before, ringedRow_}) {
        if (changed >= 0 && changed < nodes_.size()) emit dataChanged(index(changed), index(changed));
    }
}

int ExplorerNodeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(nodes_.size());
}

QVariant ExplorerNodeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= nodes_.size()) return {};
    const ExplorerNode& node = nodes_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return node.name;
    case Qt::AccessibleTextRole:
        return index.row() == ringedRow_ ? node.name + QStringLiteral(" \u2014 ") + ringedButton_ : node.name;
    case Qt::ToolTipRole:
        return node.url.toLocalFile();
    default:
        return {};
    }
}

// ---- Delegate --------------------------------------------------------------------------------------------

namespace {

constexpr qreal kSideInset = 18;  // the column's padding
constexpr qreal kGap = 12;
constexpr qreal kButton = 26;     // a 12-point symbol padded 6 on every side

QFont nameFont(AppLanguage language) { return AppFonts::font(13, QFont::Bold, language); }
QFont shareFont(AppLanguage language) { return AppFonts::font(11, QFont::DemiBold, language); }
QFont sizeFont(AppLanguage language) { return AppFonts::font(14, QFont::Black, language); }

BadgePill drillBadge(const ExplorerRowLook& look) {
    return BadgePill{QStringLiteral("arrow.down.right.square"), ExplorerTexts::drillIn(look.language),
                     Palette::cobaltGlow(), look.palette.isDark(), false, look.language};
}

void paintRoundButton(QPainter& painter, const QRectF& box, const QString& symbol, const QColor& ink,
                      const QColor& glow) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(glow, 0.12));
    painter.drawEllipse(box);
    SymbolIcon::paint(painter, box, symbol, ink, 12);
}

// What a row's button does, as its tooltip and its accessible name say it.
QString buttonName(ExplorerRowPart part, AppLanguage language) {
    switch (part) {
    case ExplorerRowPart::reveal: return displayText(WorkspaceTexts::revealInFinder(language), language);
    case ExplorerRowPart::trash: return ExplorerTexts::moveToTrash(language);
    case ExplorerRowPart::row: break;
    }
    return {};
}

}  // namespace

ExplorerNodeDelegate::ExplorerNodeDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool ExplorerNodeDelegate::offersTrashButton(const ExplorerNode& node) const {
    return look_.entriesMovable && offersTrash(node, look_.homePath, look_.trashRoot, look_.userFolders) &&
           !look_.refused.contains(node.url);
}

ExplorerRowGeometry ExplorerNodeDelegate::geometry(const QRect& cell, const ExplorerNode& node) const {
    ExplorerRowGeometry g;
    g.body = QRectF(cell).adjusted(kSideInset, 5, -kSideInset, -5);
    const QRectF inner = g.body.adjusted(14, 9, -14, -9);
    const qreal midY = inner.center().y();

    qreal right = inner.right();
    if (offersTrashButton(node)) {
        g.trash = QRectF(right - kButton, midY - kButton / 2, kButton, kButton);
        right = g.trash.left() - kGap;
    }
    g.reveal = QRectF(right - kButton, midY - kButton / 2, kButton, kButton);
    right = g.reveal.left() - kGap;
    const QFontMetricsF sizeMetrics(sizeFont(look_.language));
    g.sizeText = sizeText(node, look_.language);
    const qreal sizeWidth = std::max<qreal>(74, sizeMetrics.horizontalAdvance(g.sizeText));
    g.size = QRectF(right - sizeWidth, inner.top(), sizeWidth, inner.height());
    right = g.size.left() - kGap;
    const QFontMetricsF shareMetrics(shareFont(look_.language));
    const qreal shareWidth = shareMetrics.horizontalAdvance(sharePercentText(node.fractionOfParent));
    g.share = QRectF(right - shareWidth, inner.top(), shareWidth, inner.height());
    right = g.share.left() - kGap;

    g.icon = QRectF(inner.left(), midY - 15, 30, 30);
    const qreal columnLeft = g.icon.right() + kGap;
    const qreal columnWidth = std::max<qreal>(0, right - columnLeft);
    const QFontMetricsF nameMetrics(nameFont(look_.language));
    QSizeF badgeSize;
    if (node.isDirectory) badgeSize = badgePillSize(drillBadge(look_));
    const qreal lineHeight = std::max(nameMetrics.height(), badgeSize.height());
    const qreal columnHeight = lineHeight + 4 + 4;
    const qreal top = midY - columnHeight / 2;
    qreal nameWidth = std::min(nameMetrics.horizontalAdvance(node.name) + 1, columnWidth);
    if (node.isDirectory) {
        // The badge keeps its size while there is room for a little of the name; then it gives way.
        const qreal badgeRoom = std::max<qreal>(0, columnWidth - 40 - 6);
        const qreal badgeWidth = std::min(badgeSize.width(), badgeRoom);
        nameWidth = std::min(nameWidth, columnWidth - (badgeWidth > 0 ? badgeWidth + 6 : 0));
        g.badge = QRectF(columnLeft + nameWidth + 6, top + (lineHeight - badgeSize.height()) / 2, badgeWidth,
                         badgeSize.height());
    }
    g.name = QRectF(columnLeft, top, std::max<qreal>(0, nameWidth), lineHeight);
    g.track = QRectF(columnLeft, top + lineHeight + 4, columnWidth, 4);
    return g;
}

void ExplorerNodeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const auto* model = qobject_cast<const ExplorerNodeListModel*>(index.model());
    if (!model || index.row() >= model->rowCount()) return;
    const ExplorerNode& node = model->node(index.row());
    const ExplorerRowGeometry g = geometry(option.rect, node);
    const Palette& palette = look_.palette;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Selected);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    paintGlassCard(*painter, g.body, palette, focused, hovered, Palette::cobaltGlow(), 14);

    const QPixmap icon = iconOnCard(AppIconCache::shared().icon(node.url.toLocalFile()), palette);
    if (!icon.isNull()) painter->drawPixmap(g.icon.toRect(), icon);

    painter->setFont(nameFont(look_.language));
    painter->setPen(palette.inkPrimary());
    const QFontMetricsF nameMetrics(painter->font());
    painter->drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(node.name, Qt::ElideMiddle, g.name.width() + 1));
    if (node.isDirectory && g.badge.width() > 0) paintBadgePill(*painter, g.badge, drillBadge(look_));

    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.isDark() ? QColor::fromRgbF(1, 1, 1, 0.08) : QColor::fromRgbF(0, 0, 0, 0.06));
    painter->drawRoundedRect(g.track, 2, 2);
    QRectF bar = g.track;
    bar.setWidth(barWidth(node.fractionOfParent, g.track.width()));
    painter->setBrush(shareBarIsAmber(node.fractionOfParent) ? Palette::amberGlow()
                                                             : Palette::emeraldGlow());
    painter->drawRoundedRect(bar, 2, 2);

    painter->setFont(shareFont(look_.language));
    painter->setPen(palette.inkMuted());
    painter->drawText(g.share, Qt::AlignRight | Qt::AlignVCenter, sharePercentText(node.fractionOfParent));
    painter->setFont(sizeFont(look_.language));
    painter->setPen(palette.inkPrimary());
    painter->drawText(g.size, Qt::AlignRight | Qt::AlignVCenter, g.sizeText);

    paintRoundButton(*painter, g.reveal, QStringLiteral("folder"), palette.cobalt(), Palette::cobaltGlow());
    if (!g.trash.isEmpty()) {
        paintRoundButton(*painter, g.trash, QStringLiteral("trash"), palette.crimson(), Palette::crimsonGlow());
    }
    // The keyboard's ring, on the list's current row and the part the list has ringed there.
    const auto* list = qobject_cast<const ExplorerNodeList*>(option.widget);
    if (list && FocusRing::shows(*list) && list->currentIndex().row() == index.row()) {
        switch (list->ringedPart()) {
        case ExplorerRowPart::row: FocusRing::paint(*painter, g.body, 14); break;
        case ExplorerRowPart::reveal: FocusRing::paint(*painter, g.reveal.adjusted(-3, -3, 3, 3), 16); break;
        case ExplorerRowPart::trash:
            if (!g.trash.isEmpty()) FocusRing::paint(*painter, g.trash.adjusted(-3, -3, 3, 3), 16);
            break;
        }
    }
    painter->restore();
}

QSize ExplorerNodeDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {200, kCellHeight};
}

// ---- List ----------------------------------------------------------------------------------------------

ExplorerNodeList::ExplorerNodeList(QWidget* parent)
    : QListView(parent), model_(new ExplorerNodeListModel(this)), delegate_(new ExplorerNodeDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(24);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // A new listing has no current row, so the ring it showed goes with the old one.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        part_ = ExplorerRowPart::row;
        showRing();
    });
    // Icons arrive from the cache after the first paint.
    connect(&AppIconCache::shared(), &AppIconCache::changed, viewport(), qOverload<>(&QWidget::update));
}

void ExplorerNodeList::showWholeRows() {
    QScrollBar* bar = verticalScrollBar();
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    bar->setValue(ExplorerViewLogic::wholeRowScrollValue(bar->value(), ExplorerNodeDelegate::kCellHeight, viewport()->height(), row,
                                                         bar->maximum()));
}

void ExplorerNodeList::setLook(const ExplorerRowLook& look) {
    delegate_->setLook(look);
    showRing();  // the ringed button's name follows the language
}

ExplorerNodeList::Hit ExplorerNodeList::hitAt(const QPoint& point, int* row) const {
    const QModelIndex index = indexAt(point);
    if (row) *row = index.isValid() ? index.row() : -1;
    if (!index.isValid()) return Hit::none;
    const ExplorerRowGeometry g = delegate_->geometry(visualRect(index), model_->node(index.row()));
    const QPointF at(point);
    if (!g.body.contains(at)) return Hit::none;
    if (g.reveal.contains(at)) return Hit::reveal;
    if (!g.trash.isEmpty() && g.trash.contains(at)) return Hit::trash;
    return Hit::row;
}

void ExplorerNodeList::mousePressEvent(QMouseEvent* event) {
    pressedHit_ = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint(), &pressedRow_) : Hit::none;
    QListView::mousePressEvent(event);
}

void ExplorerNodeList::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || pressedHit_ == Hit::none) return;
    int row = -1;
    const Hit hit = hitAt(event->position().toPoint(), &row);
    const Hit pressed = pressedHit_;
    pressedHit_ = Hit::none;
    // A press that moved off its target does nothing.
    if (hit != pressed || row != pressedRow_ || row < 0) return;
    // A copy: what the press asks for may replace the listing under it.
    const ExplorerNode node = model_->node(row);
    if (const std::optional<ExplorerRowPart> part = partOf(hit)) press(node, *part);
}

void ExplorerNodeList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of the pair already tapped the row; the second one neither taps again nor edits.
    event->accept();
}

QList<ExplorerRowPart> ExplorerNodeList::partsOf(int row) const {
    if (row < 0 || row >= model_->rowCount()) return {};
    QList<ExplorerRowPart> parts{ExplorerRowPart::row, ExplorerRowPart::reveal};
    if (delegate_->offersTrashButton(model_->node(row))) parts << ExplorerRowPart::trash;
    return parts;
}

std::optional<ExplorerRowPart> ExplorerNodeList::partOf(Hit hit) {
    switch (hit) {
    case Hit::row: return ExplorerRowPart::row;
    case Hit::reveal: return ExplorerRowPart::reveal;
    case Hit::trash: return ExplorerRowPart::trash;
    case Hit::none: break;
    }
    return std::nullopt;
}

void ExplorerNodeList::setPart(ExplorerRowPart part) {
    part_ = part;
    showRing();
}

void ExplorerNodeList::showRing() {
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (!partsOf(row).contains(part_)) part_ = ExplorerRowPart::row;
    model_->setRingedButton(row, buttonName(part_, delegate_->look().language));
    viewport()->update();
}

void ExplorerNodeList::press(const ExplorerNode& node, ExplorerRowPart part) {
    switch (part) {
    case ExplorerRowPart::row: emit rowTapped(node); break;
    case ExplorerRowPart::reveal: emit revealRequested(node); break;
    case ExplorerRowPart::trash: emit trashRequested(node); break;
    }
}

void ExplorerNodeList::keyPressEvent(QKeyEvent* event) {
    // The folder above, as a file manager goes there; also from a folder without rows.
    if ((event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_Up && event->modifiers() == Qt::AltModifier)) {
        emit upRequested();
        return;
    }
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        const ExplorerNode node = model_->node(current.row());
        const QList<ExplorerRowPart> parts = partsOf(current.row());
        const qsizetype at = std::max<qsizetype>(0, parts.indexOf(part_));
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Left: {
            FocusRing::showFromKeyboard(*this);
            const qsizetype next = std::clamp<qsizetype>(at + (event->key() == Qt::Key_Right ? 1 : -1), 0,
                                                         parts.size() - 1);
            setPart(parts.value(next, ExplorerRowPart::row));
            return;
        }
        case Qt::Key_Space:
            if (part_ != ExplorerRowPart::row) {
                press(node, part_);
            } else if (!node.isDirectory) {
                emit previewRequested(node);
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            press(node, part_);
            return;
        default: break;
        }
    }
    if (isListNavigationKey(event->key())) FocusRing::showFromKeyboard(*this);
    QListView::keyPressEvent(event);
}

void ExplorerNodeList::focusInEvent(QFocusEvent* event) {
    FocusRing::follow(*this, *event);
    if (!currentIndex().isValid() && model_->rowCount() > 0 && event->reason() != Qt::MouseFocusReason) {
        selectionModel()->setCurrentIndex(model_->index(0), QItemSelectionModel::NoUpdate);
    }
    QListView::focusInEvent(event);
    showRing();
}

void ExplorerNodeList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    FocusRing::follow(*this, *event);
    showRing();
}

void ExplorerNodeList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListView::currentChanged(current, previous);
    // Another row starts on itself, not on a button.
    part_ = ExplorerRowPart::row;
    showRing();
}

void ExplorerNodeList::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // A folder without rows still shows where the keyboard is: on the place of its first row.
    if (model_->rowCount() > 0 || !FocusRing::shows(*this)) return;
    QPainter painter(viewport());
    const QRectF firstCell(0, 0, viewport()->width(), ExplorerNodeDelegate::kCellHeight);
    FocusRing::paint(painter, firstCell.adjusted(kSideInset, 5, -kSideInset, -5), 14);
}

bool ExplorerNodeList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Over a button the tooltip says what it does; elsewhere on a row it shows the entry's place.
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<ExplorerRowPart> part = partOf(hitAt(help->pos()));
        if (part && *part != ExplorerRowPart::row) {
            QToolTip::showText(help->globalPos(), buttonName(*part, delegate_->look().language), viewport());
            return true;
        }
    }
    return QListView::viewportEvent(event);
}
