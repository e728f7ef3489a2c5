#pragma once

#include <QWidget>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"
#include "window/WindowModel.h"
#include <optional>

class WindowModel;
class RoundedPanel;
class AccessStatusRow;
class GlassCard;
class QLabel;
class QPushButton;
class UsageBar;
class UnreadableFoldersLine;

// The foot of the sidebar: the Full Disk Access invitation (outside the sandbox, while it is missing),
// the access status row (in the sandbox, once home is granted) and the volume gauge card with the
// freed figure, Deep Rescan and the Trash line with "Empty Trash...".
class SidebarStatusBlock : public QWidget {
    Q_OBJECT
public:
    explicit SidebarStatusBlock(WindowModel& model, QWidget* parent = nullptr);

    void refresh();

    RoundedPanel* fullDiskAccessRow() const { return fullDiskAccess_; }
    AccessStatusRow* accessStatusRow() const { return accessRow_; }
    QLabel* freeLabel() const { return free_; }
    QLabel* figureLabel() const { return figure_; }
    QLabel* trashLabel() const { return trash_; }
    QPushButton* emptyTrashButton() const { return emptyTrash_; }
    // Folders of the Trash that could not be measured; hidden when none.
    UnreadableFoldersLine* unreadableLine() const { return unreadable_; }
    QPushButton* rescanButton() const { return rescan_; }
    qreal usageFill() const;

private:
    // What the block shows; the same again leaves it as it is.
    struct Shown {
        AppLanguage language = AppLanguage::en;
        bool dawn = false;
        WindowAccess access;
        DiskOverview overview;
        qint64 freed = 0;
        bool operator==(const Shown&) const = default;
    };

    WindowModel& model_;
    std::optional<Shown> shown_;
    QWidget* fdaBox_ = nullptr;
    QWidget* accessBox_ = nullptr;
    RoundedPanel* fullDiskAccess_ = nullptr;
    QLabel* fdaIcon_ = nullptr;
    QLabel* fdaTitle_ = nullptr;
    QLabel* fdaSubtitle_ = nullptr;
    QLabel* fdaArrow_ = nullptr;
    AccessStatusRow* accessRow_ = nullptr;
    GlassCard* gauge_ = nullptr;
    QLabel* driveIcon_ = nullptr;
    QLabel* volumeName_ = nullptr;
    QLabel* free_ = nullptr;
    UsageBar* bar_ = nullptr;
    QLabel* figure_ = nullptr;
    QPushButton* rescan_ = nullptr;
    QWidget* trashDivider_ = nullptr;
    QWidget* trashRow_ = nullptr;
    QLabel* trashIcon_ = nullptr;
    QLabel* trash_ = nullptr;
    QPushButton* emptyTrash_ = nullptr;
    UnreadableFoldersLine* unreadable_ = nullptr;
};
