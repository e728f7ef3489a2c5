#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "language/AppLanguage.h"
#include "window/sidebar/SidebarTexts.h"

#include "workspaces/values/Workspace.h"

class WindowModel;
class IgnoreListManager;
class QLabel;
class RoundedPanel;
class SafetyWhiteListPopover;
class SidebarStatusBlock;
class SidebarTab;

// The window's left column: the brand block, the five workspace tabs with their live badges, the safety
// and ignore-list button with its popover, and the status blocks at the foot. It owns no state: it
// reads its window model and the ignore list, and redraws whenever either announces a change it shows.
class TrustSidebar : public QWidget {
    Q_OBJECT
public:
    TrustSidebar(WindowModel& model, IgnoreListManager& ignoreList, QWidget* parent = nullptr);

    void refresh();

    SidebarTab* tab(Workspace workspace) const;
    RoundedPanel* safetyButton() const { return safety_; }
    QString safetyTitleText() const;
    SidebarStatusBlock* statusBlock() const { return status_; }
    // Whether the tabs' texts are fitted to the column as it is now: no fit waits, and where the column is
    // short of height for wrapped texts, every tab shows one line each.
    bool tabTextsSettled() const;
    // The popover while the window asks for it; none otherwise.
    SafetyWhiteListPopover* safetyPopover() const { return popover_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void followSafetyPopover();
    // The tabs' titles and subtitles wrap where the column has the height for their further lines;
    // otherwise they show one line each, cut with an ellipsis (the window's smallest height in a language
    // of long words).
    void fitTabTexts();
    void fitTabTextsSoon();
    bool tabTextsFitPending_ = false;

    // What the brand, the tabs and the safety button show; the same again leaves them as they are.
    struct Shown {
        AppLanguage language = AppLanguage::en;
        bool dawn = false;
        qreal pixelRatio = 1;
        WorkspaceBadgeFigures figures;
        Workspace workspace = Workspace::oneClickSafe;
        qsizetype ignored = 0;
        bool safetyShown = false;
        bool operator==(const Shown&) const = default;
    };

    WindowModel& model_;
    std::optional<Shown> shown_;
    IgnoreListManager& ignoreList_;
    QLabel* appIcon_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* tagline_ = nullptr;
    QLabel* caption_ = nullptr;
    QList<SidebarTab*> tabs_;
    RoundedPanel* safety_ = nullptr;
    QLabel* safetyIcon_ = nullptr;
    QLabel* safetyTitle_ = nullptr;
    QLabel* safetySlider_ = nullptr;
    QList<QLabel*> safetyPromises_;
    QList<QLabel*> safetyPromiseIcons_;
    SidebarStatusBlock* status_ = nullptr;
    SafetyWhiteListPopover* popover_ = nullptr;
};
