#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "appearance/Palette.h"
#include "core/models/SafeCacheRuleCard.h"
#include "workspaces/inspector/InspectorModel.h"

class WorkspaceHost;
class QCheckBox;
class QAbstractButton;
class ElidedLabel;
class QVBoxLayout;
class QScrollArea;
class QSpacerItem;

// A cache rule card: its title and promise, then one block per location with its checkbox (or the
// terminal symbol for read-only guidance), name, size, note, the copy button of a guidance command,
// and its path row. A secondary click on a block opens the row menu of its location.
//
// A card can hold thousands of locations, and a block is a dozen widgets: building them all held the
// window for a second, and even built a few at a time, every layout pass over thousands of blocks
// stalled it. So the blocks are built only as they come near the view: the first ones (enough to fill
// the panel) at once, then a few at a time on later turns of the event loop while the scroll area's
// view, or one more screenful below it, reaches past the last one built. The blocks not built yet are
// an empty space of about their height, so the scroll bar already spans the whole card; Tab onto the
// last block built builds the next ones, so the keyboard reaches every block. A change of selection
// only re-colours the blocks it touches (the ones built later take the card as it is then).
class SafeCardInspector : public QWidget {
    Q_OBJECT
public:
    // Blocks built at once when the caller asks for no more: more than a tall panel shows.
    static constexpr int firstBlocks = 12;
    // Blocks built on each later turn of the event loop (a few milliseconds of work).
    static constexpr int batchBlocks = 8;

    // `card` is the value to show (already looked up in the scanner's list); `builtAtOnce` blocks
    // (at least firstBlocks) are built before the constructor returns.
    SafeCardInspector(WorkspaceHost& host, const SafeCacheRuleCard& card, int builtAtOnce = firstBlocks,
                      QWidget* parent = nullptr);

    struct Block {
        SubItemBlock texts;
        QCheckBox* checkBox = nullptr;       // none for guidance
        QAbstractButton* copyButton = nullptr;  // guidance with a command only
        ElidedLabel* size = nullptr;
        QWidget* widget = nullptr;
    };
    // The blocks built so far, in the card's order; see isComplete().
    const QList<Block>& blocks() const { return blocks_; }
    // Every location of the card has its block.
    bool isComplete() const { return blocks_.size() == card_.subItems.size(); }
    // Builds the blocks that are still missing, now.
    void buildAll();
    // How many blocks must exist so that everything above `y` (in this widget) is the same as now.
    int blocksAbove(int y) const;
    // Builds blocks as `scroll`'s view comes near them (this inspector lies inside it). Without a
    // scroll area every block is built, a few a turn.
    void followScrollArea(QScrollArea* scroll);

    // Takes this inspector out of sight and deletes it over the next turns of the event loop, a few
    // blocks a turn. Call it instead of hide(): hiding thousands of widgets at once (each hide event,
    // each accessibility notice) held the window as long as building them did. It must no longer be in
    // a layout.
    void discardGradually();

    // Shows `card` in place when it differs from the card shown only in which locations are selected;
    // false (and nothing changed) otherwise.
    bool showSelectionOf(const SafeCacheRuleCard& card);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBlock(int index);
    bool needsMore() const;
    void afterBuilding();
    QVBoxLayout* chunkFor(int index);
    void buildLater();
    void applySelection(Block& block, const CacheSubItem& subItem);

    WorkspaceHost& host_;
    SafeCacheRuleCard card_;
    AppLanguage language_;
    Palette palette_;
    QList<Block> blocks_;
    QList<QWidget*> chunks_;  // holders of batchBlocks blocks each, in order
    QWidget* lastFocusable_ = nullptr;  // of the blocks built so far, for the Tab order of later ones
    QWidget* watchedFocusable_ = nullptr;  // the one whose focus builds the next blocks
    QPointer<QScrollArea> scroll_;
    QSpacerItem* unbuilt_ = nullptr;  // stands for the blocks not built yet
    int builtHeight_ = 0;  // the blocks built so far, with the spacing after each
    bool buildScheduled_ = false;
    bool discarding_ = false;
};
