#include "workspaces/inspector/InspectorPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/BadgePillView.h"
#include "appearance/GlassCard.h"
#include "appearance/SymbolIcon.h"
#include "workspaces/inspector/DuplicateGroupInspector.h"
#include "workspaces/inspector/InspectorModel.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/inspector/InstalledAppInspector.h"
#include "workspaces/inspector/LargeFileInspector.h"
#include "workspaces/inspector/MediaOrThumbnailFrame.h"
#include "workspaces/inspector/ProjectBloatInspector.h"
#include "workspaces/inspector/SafeCardInspector.h"
#include "workspaces/shared/TransparentScrollArea.h"
#include "workspaces/shared/WorkspaceHost.h"

namespace {

// The file whose thumbnail the inspector of `item` shows, if any.
std::optional<QString> previewPath(const InspectedItem& item) {
    if (const auto* file = std::get_if<LargeFileItem>(&item.payload)) return file->url.toLocalFile();
    if (const auto* group = std::get_if<DuplicateFileGroup>(&item.payload)) {
        if (!group->members.isEmpty()) return group->members.first().url.toLocalFile();
    }
    return std::nullopt;
}

// A holder of glass cards lines up as its cards do.
bool holdsOnlyCards(QWidget* block) {
    QLayout* layout = block->layout();
    if (!layout || layout->count() == 0) return false;
    for (int i = 0; i < layout->count(); ++i) {
        if (!qobject_cast<GlassCard*>(layout->itemAt(i)->widget())) return false;
    }
    return true;
}

// Glass cards draw their shadow inside their own rectangle, so their body sits inset from their edge.
// Every other block of an inspector gets the same inset, so that all blocks line up.
void alignBlocksWithCards(QLayout* column) {
    if (!column) return;
    const QMargins inset(GlassCard::shadowMargins().left(), 0, GlassCard::shadowMargins().right(), 0);
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem* item = column->itemAt(i);
        if (QLayout* nested = item->layout()) {
            nested->setContentsMargins(nested->contentsMargins() + inset);
        } else if (QWidget* block = item->widget(); block && !qobject_cast<GlassCard*>(block) && !holdsOnlyCards(block)) {
            const Qt::Alignment alignment = item->alignment();
            auto* holder = new QWidget;
            auto* holderLayout = new QVBoxLayout;
            holderLayout->setContentsMargins(inset);
            delete column->replaceWidget(block, holder);
            holderLayout->addWidget(block, 0, alignment);
            holder->setLayout(holderLayout);
        }
    }
}

void setInk(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

InspectorPanel::InspectorPanel(WorkspaceHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(18, 16, 18, 0);
    header->setSpacing(8);
    headerIcon_ = new QLabel(this);
    header->addWidget(headerIcon_);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    header->addWidget(title_);
    header->addStretch(1);
    badge_ = new BadgePillView(QStringLiteral("eye.fill"), InspectorTexts::spaceBadge(), Palette::cobaltGlow(),
                                 true, false, this);
    header->addWidget(badge_);
    column->addLayout(header);
    column->addSpacing(1);  // the hairline, painted

    stack_ = new QStackedWidget(this);
    empty_ = new QWidget(stack_);
    auto* emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setSpacing(10);
    emptyColumn->addStretch(1);
    emptyIcon_ = new QLabel(empty_);
    emptyColumn->addWidget(emptyIcon_, 0, Qt::AlignHCenter);
    emptyTitle_ = new QLabel(empty_);
    emptyTitle_->setTextFormat(Qt::PlainText);
    emptyTitle_->setAlignment(Qt::AlignCenter);
    emptyTitle_->setWordWrap(true);
    emptyColumn->addWidget(emptyTitle_);
    emptyColumn->addStretch(1);
    stack_->addWidget(empty_);

    auto* holder = new QWidget;
    contentColumn_ = new QVBoxLayout(holder);
    // 18 to the blocks; glass cards reach into it with their shadow.
    contentColumn_->setContentsMargins(18 - GlassCard::shadowMargins().left(), 0, 18 - GlassCard::shadowMargins().right(),
                                       22);
    contentColumn_->setSpacing(14);
    contentColumn_->addStretch(1);
    scroll_ = transparentScrollArea(holder, stack_);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->addWidget(scroll_);
    column->addWidget(stack_, 1);

    for (auto signal : {&WorkspaceHost::scannerReady, &WorkspaceHost::languageChanged,
                        &WorkspaceHost::appearanceChanged, &WorkspaceHost::avPlayerChanged}) {
        connect(&host_, signal, this, &InspectorPanel::rebuild);
    }
    host_.followState(StateChanges(StateChange::inspectedItem) | StateChange::inspectedValues | StateChange::thumbnails,
                      this, [this] { rebuild(); });
    // The lists an inspected item is looked up in.
    host_.followResultLists(ResultLists(ResultList::ruleCards) | ResultList::projectBloats |
                                ResultList::duplicateGroups | ResultList::installedApps,
                            this, [this] { rebuild(); });
    rebuild();
}

bool InspectorPanel::showsEmptyState() const { return stack_->currentWidget() == empty_; }
QString InspectorPanel::titleText() const { return title_->text(); }
QString InspectorPanel::emptyText() const { return emptyTitle_->text(); }
QString InspectorPanel::badgeText() const { return badge_->pill().text; }

void InspectorPanel::paintEvent(QPaintEvent*) {
    // The hairline under the header.
    QPainter painter(this);
    const int y = stack_->geometry().top() - 14 - 1;
    painter.fillRect(QRect(0, y, width(), 1), host_.palette().hairlineBorder());
}

void InspectorPanel::rebuild() {
    const AppLanguage language = host_.language();
    const Palette palette = host_.palette();
    // A new item (or a tick on it) leaves the header as it is: only a new look redraws it.
    if (const std::pair look{language, host_.isDawn()}; headerLook_ != look) {
        headerLook_ = look;
        headerIcon_->setPixmap(SymbolIcon::icon(QStringLiteral("viewfinder.circle.fill"), palette.cobalt(), 15)
                                   .pixmap(int(SymbolIcon::extent(15))));
        title_->setText(InspectorTexts::headerTitle(language));
        title_->setFont(AppFonts::font(13, QFont::Bold, language));
        setInk(title_, palette.inkPrimary());
        badge_->setDark(palette.isDark());
        badge_->setLanguage(language);
        update();
    }

    const std::optional<InspectedItem> stored = host_.inspectedItem();
    if (!stored) {
        discardContent();
        shown_.reset();
        QColor muted = palette.inkMuted();
        muted.setAlphaF(muted.alphaF() * 0.6);
        emptyIcon_->setPixmap(SymbolIcon::icon(QStringLiteral("sparkle.magnifyingglass"), muted, 32)
                                  .pixmap(int(SymbolIcon::extent(32))));
        emptyTitle_->setText(InspectorTexts::emptyTitle(language));
        emptyTitle_->setFont(AppFonts::font(13, QFont::Bold, language));
        setInk(emptyTitle_, palette.inkSecondary());
        stack_->setCurrentWidget(empty_);
        return;
    }

    const InspectorLists lists{host_.ruleCards(), host_.projectBloats(), host_.duplicateGroups(),
                               host_.installedApps()};
    const InspectedItem item = shownInspectedItem(*stored, lists);
    const std::optional<QString> preview = previewPath(item);
    const Shown next{item,  language, host_.isDawn(), host_.avPlayer(), preview && host_.thumbnail(*preview).has_value(),
                     host_.realHomePath()};
    if (shown_ == next && content_) return;
    const bool sameItem = shown_ && shown_->item.kind() == item.kind() && shown_->item.id() == item.id();
    const int scrolled = scroll_->verticalScrollBar()->value();
    auto* shownCard = qobject_cast<SafeCardInspector*>(content_);
    if (sameItem && shownCard) {
        // A checkbox click (here or in the workspace) changes only the selection: re-colour in place.
        Shown before = *shown_;
        before.item = item;
        if (before == next && shownCard->showSelectionOf(std::get<SafeCacheRuleCard>(item.payload))) {
            shown_ = next;
            return;
        }
    }
    auto* shownFile = qobject_cast<LargeFileInspector*>(content_);
    if (sameItem && shownFile) {
        // A tick of the inspected file (in the list or the hero's clean) re-colours its badge only.
        Shown before = *shown_;
        before.item = item;
        if (before == next && shownFile->showSelectionOf(std::get<LargeFileItem>(item.payload), language, palette)) {
            shown_ = next;
            return;
        }
    }
    // The same card built again keeps what was on screen, so it builds at once the blocks down to there.
    const int cardBlocksAtOnce =
        sameItem && shownCard
            ? shownCard->blocksAbove(scrolled + scroll_->viewport()->height() - shownCard->y()) + 1
            : SafeCardInspector::firstBlocks;
    shown_ = next;

    discardContent();
    content_ = std::visit(
        [&](const auto& value) -> QWidget* {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, SafeCacheRuleCard>) {
                return new SafeCardInspector(host_, value, cardBlocksAtOnce);
            }
            if constexpr (std::is_same_v<T, ProjectBloatItem>) return new ProjectBloatInspector(host_, value);
            if constexpr (std::is_same_v<T, DuplicateFileGroup>) return new DuplicateGroupInspector(host_, value);
            if constexpr (std::is_same_v<T, LargeFileItem>) return new LargeFileInspector(host_, value);
            if constexpr (std::is_same_v<T, InstalledAppItem>) return new InstalledAppInspector(host_, value);
        },
        item.payload);
    alignBlocksWithCards(content_->layout());
    contentColumn_->insertWidget(0, content_);
    if (auto* card = qobject_cast<SafeCardInspector*>(content_)) card->followScrollArea(scroll_);
    stack_->setCurrentWidget(scroll_);
    // The same item redrawn keeps its scroll position; another item starts at the top.
    QPointer<QScrollArea> scroll(scroll_);
    const int target = sameItem ? scrolled : 0;
    scroll_->verticalScrollBar()->setValue(target);
    QTimer::singleShot(0, this, [scroll, target] {
        if (scroll) scroll->verticalScrollBar()->setValue(target);
    });
}

void InspectorPanel::discardContent() {
    if (!content_) return;
    // The player may be dropped right after this: let go of it now.
    for (MediaOrThumbnailFrame* frame : content_->findChildren<MediaOrThumbnailFrame*>()) frame->releasePlayer();
    contentColumn_->removeWidget(content_);
    // Later: the button whose click led here may still be running.
    if (auto* card = qobject_cast<SafeCardInspector*>(content_)) {
        card->discardGradually();
    } else {
        content_->hide();
        content_->deleteLater();
    }
    content_ = nullptr;
}
