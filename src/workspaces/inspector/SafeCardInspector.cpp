#include "workspaces/inspector/SafeCardInspector.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/AppFonts.h"
#include "appearance/CheckBoxLook.h"
#include "appearance/GlassCard.h"
#include "appearance/SymbolIcon.h"
#include "language/WindowTexts.h"
#include "platform/FreedMemory.h"
#include "workspaces/inspector/InspectorBlocks.h"
#include "workspaces/inspector/XdgFallbackNote.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/ContextMenus.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/WorkspaceRow.h"

using namespace InspectorBlocks;

SafeCardInspector::SafeCardInspector(WorkspaceHost& host, const SafeCacheRuleCard& card, int builtAtOnce,
                                     QWidget* parent)
    : QWidget(parent), host_(host), card_(card), language_(host.language()), palette_(host.palette()) {
    const WindowTexts words{language_};
    QVBoxLayout* column = inspectorColumn(this);
    column->addWidget(wrappingLabel(words.localizeCardTitle(card.title), AppFonts::font(15, QFont::Bold, language_),
                                    palette_.inkPrimary(), this));
    QVBoxLayout* promise = nullptr;
    column->addWidget(infoCard(palette_, 12, 11, 0, &promise, this));
    promise->addWidget(wrappingLabel(words.localizeCardPromise(card.protectionPromise),
                                     AppFonts::font(11.5, QFont::Medium, language_), palette_.emerald()));
    // The card looked in a default folder because the environment named one it may not follow.
    for (const QString& note : XdgFallbackNote::lines(card, host.xdgHomes(), language_)) {
        promise->addWidget(wrappingLabel(note, AppFonts::font(10.5, QFont::Normal, language_), palette_.amber()));
    }

    // Always last: the blocks go in above it.
    unbuilt_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addSpacerItem(unbuilt_);

    const int atOnce = int(std::min<qsizetype>(std::max(builtAtOnce, firstBlocks), card_.subItems.size()));
    blocks_.reserve(card_.subItems.size());
    while (blocks_.size() < atOnce) buildBlock(int(blocks_.size()));
    afterBuilding();
    buildLater();
}

void SafeCardInspector::buildAll() {
    while (!isComplete()) buildBlock(int(blocks_.size()));
    afterBuilding();
}

void SafeCardInspector::followScrollArea(QScrollArea* scroll) {
    scroll_ = scroll;
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildLater(); });
    scroll->viewport()->installEventFilter(this);
    buildLater();
}

bool SafeCardInspector::needsMore() const {
    if (isComplete() || discarding_) return false;
    if (!scroll_) return true;
    // The bottom of the view in this widget, and one more screenful below it, so that a scroll of a
    // page finds its blocks already there. The built height leaves out the title and promise: it errs
    // on the side of a block too many.
    const int view = scroll_->viewport()->height();
    const int visibleBottom = scroll_->verticalScrollBar()->value() + view - y();
    return builtHeight_ < visibleBottom + view;
}

void SafeCardInspector::afterBuilding() {
    // The blocks still to build take about the room of those built, so the scroll bar spans the card.
    const qsizetype unbuilt = card_.subItems.size() - blocks_.size();
    const int height = blocks_.isEmpty() ? 0 : int(unbuilt * builtHeight_ / blocks_.size());
    if (unbuilt_->sizeHint().height() != height) {
        unbuilt_->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout()->invalidate();
    }
    // The keyboard reaches the blocks not built yet through the last one built.
    if (watchedFocusable_ != lastFocusable_ || isComplete()) {
        if (watchedFocusable_) watchedFocusable_->removeEventFilter(this);
        watchedFocusable_ = isComplete() ? nullptr : lastFocusable_;
        if (watchedFocusable_) watchedFocusable_->installEventFilter(this);
    }
}

bool SafeCardInspector::eventFilter(QObject* watched, QEvent* event) {
    if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        buildLater();
    } else if (watched == watchedFocusable_ && event->type() == QEvent::FocusIn && !discarding_) {
        // Now, so that the next Tab finds them: a widget added to a shown one is otherwise shown only
        // on a later turn of the loop, and Tab passes over hidden widgets.
        const qsizetype from = blocks_.size();
        for (int i = 0; i < batchBlocks && !isComplete(); ++i) buildBlock(int(blocks_.size()));
        afterBuilding();
        for (qsizetype i = from; i < blocks_.size(); ++i) {
            blocks_[i].widget->parentWidget()->show();
            blocks_[i].widget->show();
        }
        // Laid out now as well, so that the scroll area brings the next focused block into view where it
        // is, not where a widget starts. The room kept for the blocks not built yet keeps this widget's
        // height about right meanwhile.
        layout()->activate();
    }
    return QWidget::eventFilter(watched, event);
}

int SafeCardInspector::blocksAbove(int y) const {
    int count = 0;
    while (count < blocks_.size() && blocks_[count].widget->geometry().top() < y) ++count;
    return count;
}

bool SafeCardInspector::showSelectionOf(const SafeCacheRuleCard& card) {
    if (!differsOnlyInSelection(card_, card)) return false;
    const SafeCacheRuleCard before = card_;
    card_ = card;
    for (int i = 0; i < blocks_.size(); ++i) {
        if (card_.subItems[i].isSelected != before.subItems[i].isSelected) applySelection(blocks_[i], card_.subItems[i]);
    }
    return true;
}

void SafeCardInspector::applySelection(Block& block, const CacheSubItem& subItem) {
    block.texts = subItemBlock(language_, subItem);
    if (block.checkBox) block.checkBox->setChecked(block.texts.isChecked);
    block.size->setColor(block.texts.sizeIsEmerald ? palette_.emerald() : palette_.inkSecondary());
}

QVBoxLayout* SafeCardInspector::chunkFor(int index) {
    // Blocks sit in holders of batchBlocks each: a new batch then lays out one holder and a column of
    // holders, not a column of every block built so far.
    if (index % batchBlocks == 0) {
        auto* chunk = new QWidget(this);
        auto* column = new QVBoxLayout(chunk);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        // Above the space that stands for the blocks not built yet.
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->count() - 1, chunk);
        chunks_ << chunk;
    }
    return static_cast<QVBoxLayout*>(chunks_.last()->layout());
}

void SafeCardInspector::discardGradually() {
    if (!discarding_) {
        discarding_ = true;  // nothing more is built
        // Above its parent's top edge it is clipped away, though not hidden: only what is left of it
        // when its blocks are gone is hidden at once.
        move(x(), -height() - 1);
        if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
        // Marked disabled without telling each of its widgets: the window enables and disables itself
        // around every purge, and would otherwise walk all of them while they wait to go.
        setAttribute(Qt::WA_Disabled);
        setAttribute(Qt::WA_ForceDisabled);
    }
    // Destroying thousands of widgets at once held the window as long as building them did.
    QTimer::singleShot(0, this, [this] {
        for (int i = 0; i < 2 && !chunks_.isEmpty(); ++i) delete chunks_.takeLast();
        if (chunks_.isEmpty()) {
            hide();
            deleteLater();
            // Thousands of blocks are gone: their memory goes back to the system, not just to the allocator.
            QTimer::singleShot(0, [] { FreedMemory::returnToSystem(); });
        } else {
            discardGradually();
        }
    });
}

void SafeCardInspector::buildLater() {
    if (buildScheduled_ || !needsMore()) return;
    buildScheduled_ = true;
    // A zero timer runs after what is already waiting (input, paints, the scanner's publications).
    QTimer::singleShot(0, this, [this] {
        buildScheduled_ = false;
        if (!needsMore()) return;
        for (int i = 0; i < batchBlocks && !isComplete(); ++i) buildBlock(int(blocks_.size()));
        afterBuilding();
        buildLater();
    });
}

void SafeCardInspector::buildBlock(int index) {
    const CacheSubItem& subItem = card_.subItems[index];
    const AppLanguage language = language_;
    const Palette& palette = palette_;
    WorkspaceHost* hostPtr = &host_;
    const QString cardID = card_.id;
    Block block;
    block.texts = subItemBlock(language, subItem);
    QVBoxLayout* inner = nullptr;
    GlassCard* glass = infoCard(palette, 12, 10, 6, &inner, this);
    block.widget = glass;

    auto* top = new QHBoxLayout;
    if (block.texts.showsCheckbox) {
        block.checkBox = rowCheckBox(block.texts.isChecked, block.texts.name, nullptr);
        block.checkBox->setPalette(CheckBoxLook::colours(palette, QApplication::palette(block.checkBox)));
        top->addWidget(block.checkBox);
        QCheckBox* box = block.checkBox;
        const QString subItemID = subItem.id;
        // The box shows the card as drawn; the scanner decides the new value.
        connect(box, &QCheckBox::clicked, this, [this, index, box, hostPtr, cardID, subItemID] {
            box->setChecked(blocks_[index].texts.isChecked);
            hostPtr->toggleSubItem(cardID, subItemID);
            hostPtr->syncInspectedItemWithLatestModel();
        });
    } else {
        auto* terminal = new QLabel;
        terminal->setPixmap(SymbolIcon::icon(QStringLiteral("terminal.fill"), palette.cobalt(), 11.5)
                                .pixmap(int(SymbolIcon::extent(11.5))));
        top->addWidget(terminal);
    }
    auto* name = new ElidedLabel;
    name->setObjectName(QStringLiteral("subItemName"));
    name->setText(block.texts.name);
    // Names of one card often differ only in their profile and their last folder ("Chromium [Default]
    // Cache (Code Cache)", "Chromium [Profile 1] Cache (GPUCache)"): one that does not fit wraps onto the
    // next line (a generated profile such as "[x7k2m9qp.default-release]" may take a line of its own), and
    // only a name too long for three is cut, the words they share first.
    name->setKeepsTellingParts(true);
    name->setMaxLines(3);
    name->setToolTip(block.texts.name);
    name->setTextFont(AppFonts::font(12, QFont::Bold, language));
    name->setColor(palette.inkPrimary());
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    top->addWidget(name, 1);
    auto* size = new ElidedLabel;
    size->setText(block.texts.size);
    size->setTextFont(AppFonts::font(11.5, QFont::Bold, language));
    size->setColor(block.texts.sizeIsEmerald ? palette.emerald() : palette.inkSecondary());
    top->addWidget(size);
    block.size = size;
    inner->addLayout(top);

    auto* note = new ElidedLabel;
    note->setText(block.texts.note);
    note->setMaxLines(2);
    note->setTextFont(AppFonts::font(10.5, QFont::Normal, language));
    note->setColor(block.texts.noteIsAmber ? palette.amber() : palette.inkSecondary());
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    inner->addWidget(note);

    if (block.texts.copyLabel) {
        auto* copy = new CapsuleButton;
        QColor wash = Palette::cobaltGlow();
        wash.setAlphaF(0.14);
        CapsuleButton::Look look = buttonLook(QStringLiteral("doc.on.doc.fill"), 10.5, QFont::Bold, palette.cobalt(),
                                              wash, language);
        look.padding = QMargins(9, 5, 9, 5);
        look.spacing = 5;
        look.cornerRadius = 7;
        look.monospaced = true;
        copy->setLook(look);
        copy->setText(*block.texts.copyLabel);
        copy->setCursor(Qt::PointingHandCursor);
        copy->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        inner->addWidget(copy, 0, Qt::AlignLeft);
        block.copyButton = copy;
        const QString command = *subItem.copyableCommand;
        connect(copy, &QAbstractButton::clicked, this, [hostPtr, command] {
            // Copied, never run.
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            clipboard->setText(command);
            hostPtr->showBanner(copiedCommandBanner(hostPtr->language(), command));
        });
    }
    inner->addWidget(new InspectorPathRow(host_, subItem.url, palette.emerald()));

    glass->setContextMenuPolicy(Qt::CustomContextMenu);
    const QUrl url = subItem.url;
    connect(glass, &QWidget::customContextMenuRequested, this, [this, hostPtr, url, glass](const QPoint& at) {
        QMenu* menu = ContextMenus::rowMenu(*hostPtr, url, this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(glass->mapToGlobal(at));
    });
    chunkFor(index)->addWidget(glass);

    // A widget joins the end of its window's Tab chain when it is created; a block built on a later
    // turn must follow the block before it instead, whatever the window built in between.
    for (QWidget* child : glass->findChildren<QWidget*>()) {
        if (!(child->focusPolicy() & Qt::TabFocus)) continue;
        if (lastFocusable_) QWidget::setTabOrder(lastFocusable_, child);
        lastFocusable_ = child;
    }
    builtHeight_ += glass->sizeHint().height() + 12;
    blocks_ << block;
}
