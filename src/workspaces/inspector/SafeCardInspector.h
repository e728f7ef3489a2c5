#pragma once

#include <QList>
#include <QWidget>

#include "appearance/Palette.h"
#include "core/models/SafeCacheRuleCard.h"
#include "workspaces/inspector/InspectorModel.h"

class WorkspaceHost;
class QCheckBox;
class QAbstractButton;
class ElidedLabel;
class QVBoxLayout;

// A cache rule card: its title and promise, then one block per location with its checkbox (or the
// terminal symbol for read-only guidance), name, size, note, the copy button of a guidance command,
// and its path row. A secondary click on a block opens the row menu of its location.
//
// A card can hold thousands of locations, and a block is a dozen widgets: building them all at once
// held the window for a second. The first blocks (enough to fill the panel) are built at once, the
// rest a few at a time on the following turns of the event loop, each batch short enough that the
// window keeps answering. A change of selection only re-colours the blocks it touches.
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

    // Takes this inspector out of sight and deletes it over the next turns of the event loop, a few
    // blocks a turn. Call it instead of hide(): hiding thousands of widgets at once (each hide event,
    // each accessibility notice) held the window as long as building them did. It must no longer be in
    // a layout.
    void discardGradually();

    // Shows `card` in place when it differs from the card shown only in which locations are selected;
    // false (and nothing changed) otherwise.
    bool showSelectionOf(const SafeCacheRuleCard& card);

private:
    void buildBlock(int index);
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
    bool buildScheduled_ = false;
    bool discarding_ = false;
};
