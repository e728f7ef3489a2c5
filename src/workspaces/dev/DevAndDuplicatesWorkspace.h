#pragma once

#include <QList>
#include <QWidget>
#include <optional>
#include <utility>

#include "core/models/Models.h"
#include "appearance/Palette.h"
#include "language/AppLanguage.h"
#include "workspaces/shared/WorkspaceRow.h"

class WorkspaceHost;
class SubTabPill;
class SelectAllButton;
class WorkspaceRowList;
class ProjectBloatRowModel;
class DuplicateGroupRowModel;
class EmptyStateRelayCard;
class QLabel;
class QScrollArea;
class QToolButton;

// The "Show More" card under the duplicate groups: a symbol and the number of groups still hidden.
class ShowMoreCard : public WorkspaceRow {
    Q_OBJECT
public:
    explicit ShowMoreCard(QWidget* parent = nullptr);
    void setLook(const QString& text, AppLanguage language, const Palette& palette);
    QString text() const;

private:
    QLabel* symbol_;
    QLabel* text_;
};

// The developer workspace: two sub-tab pills (build folders with their found size, duplicate clones
// with theirs), the keep-policy menu on the clones tab, select-all, and the rows of the tab in view
// (the clones tab pages its groups 30 at a time); an empty tab shows its relay card. It only changes
// selections and the keep policy; it never deletes.
class DevAndDuplicatesWorkspace : public QWidget {
    Q_OBJECT
public:
    explicit DevAndDuplicatesWorkspace(WorkspaceHost& host, QWidget* parent = nullptr);

    SubTabPill* buildPill() const { return buildPill_; }
    SubTabPill* clonesPill() const { return clonesPill_; }
    QToolButton* keepPolicyButton() const { return policy_; }
    SelectAllButton* selectAllButton() const { return selectAll_; }
    WorkspaceRowList* bloatList() const { return bloatList_; }
    WorkspaceRowList* groupList() const { return groupList_; }
    ShowMoreCard* showMoreCard() const { return showMore_; }
    EmptyStateRelayCard* relayCard() const { return relay_; }
    QScrollArea* scrollArea() const { return area_; }

    void refresh();

private:
    void switchSubTab(int subTab);
    void updatePolicyMenu(DupKeepPolicy current, AppLanguage language);
    // The keep-policy button's face, style sheet and icon: set again only when the language or the
    // appearance changed, not on every refresh (a style sheet re-polishes the button).
    void stylePolicyButton(AppLanguage language, const Palette& palette);

    WorkspaceHost& host_;
    SubTabPill* buildPill_;
    SubTabPill* clonesPill_;
    QToolButton* policy_;
    std::optional<std::pair<AppLanguage, Palette>> policyLook_;
    SelectAllButton* selectAll_;
    QScrollArea* area_;
    ProjectBloatRowModel* bloatModel_;
    WorkspaceRowList* bloatList_;
    DuplicateGroupRowModel* groupModel_;
    WorkspaceRowList* groupList_;
    ShowMoreCard* showMore_;
    EmptyStateRelayCard* relay_;
};
