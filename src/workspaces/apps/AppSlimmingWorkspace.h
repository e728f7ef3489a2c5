#pragma once

#include <QList>
#include <QWidget>
#include <optional>
#include <utility>

#include "core/models/InstalledAppItem.h"
#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class WorkspaceHost;
class SubTabPill;
class SelectAllButton;
class SearchCapsule;
class WorkspaceRowList;
class InstalledAppRowModel;
class GlassCard;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The app workspace: the mode (leftovers only, or full uninstall), select-all over the whole list, the
// Applications-folder banner where a sandbox needs it, the search and sort row, and one row per
// searched and sorted entry, painted as they scroll into view. It only changes selections; the hero's
// clean button does the cleaning.
class AppSlimmingWorkspace : public QWidget {
    Q_OBJECT
public:
    explicit AppSlimmingWorkspace(WorkspaceHost& host, QWidget* parent = nullptr);

    SubTabPill* cacheOnlyMode() const { return cacheOnly_; }
    SubTabPill* fullMode() const { return full_; }
    SelectAllButton* selectAllButton() const { return selectAll_; }
    GlassCard* bannerCard() const { return banner_; }
    // Where the window puts the banner's content (it owns the Applications-folder grant).
    QHBoxLayout* bannerSlot() const { return bannerSlot_; }
    SearchCapsule* search() const { return search_; }
    QComboBox* sortPicker() const { return sort_; }
    WorkspaceRowList* rowList() const { return list_; }
    QLabel* emptyNote() const { return emptyNote_; }
    QScrollArea* scrollArea() const { return area_; }

    void refresh();

private:
    // The sort picker's font and style sheet: set again only when the language or the appearance
    // changed, not on every refresh (a style sheet re-polishes the picker).
    void styleSortPicker(AppLanguage language, const Palette& palette);

    WorkspaceHost& host_;
    SubTabPill* cacheOnly_;
    SubTabPill* full_;
    SelectAllButton* selectAll_;
    GlassCard* banner_;
    QHBoxLayout* bannerSlot_;
    SearchCapsule* search_;
    QComboBox* sort_;
    std::optional<std::pair<AppLanguage, Palette>> sortLook_;
    QScrollArea* area_;
    InstalledAppRowModel* model_;
    WorkspaceRowList* list_;
    QLabel* emptyNote_;
};
