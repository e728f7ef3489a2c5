#pragma once

#include <QList>
#include <QWidget>

#include "core/models/SafeCacheRuleCard.h"
#include "workspaces/inspector/InspectorModel.h"

class WorkspaceHost;
class QCheckBox;
class QAbstractButton;

// A cache rule card: its title and promise, then one block per location with its checkbox (or the
// terminal symbol for read-only guidance), name, size, note, the copy button of a guidance command,
// and its path row. A secondary click on a block opens the row menu of its location.
class SafeCardInspector : public QWidget {
    Q_OBJECT
public:
    // `card` is the value to show (already looked up in the scanner's list).
    SafeCardInspector(WorkspaceHost& host, const SafeCacheRuleCard& card, QWidget* parent = nullptr);

    struct Block {
        SubItemBlock texts;
        QCheckBox* checkBox = nullptr;       // none for guidance
        QAbstractButton* copyButton = nullptr;  // guidance with a command only
        QWidget* widget = nullptr;
    };
    const QList<Block>& blocks() const { return blocks_; }

private:
    QList<Block> blocks_;
};
