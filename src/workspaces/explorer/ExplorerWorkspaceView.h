#pragma once

#include <QList>
#include <QWidget>
#include <optional>

#include "workspaces/explorer/ExplorerViewLogic.h"
#include "workspaces/explorer/ListingProgressRow.h"

class WorkspaceHost;
class ExplorerModel;
class CapsuleButton;
class ArcSpinner;
class PowerToolboxBody;
class ExplorerNodeList;
class Fader;
class SegmentedTabs;
class UnreadableFoldersLine;
class QLabel;
class QScrollArea;
class QStackedWidget;
struct ExplorerNode;

// The folder-size explorer workspace: a segmented control over two tabs. The folder tab lists the
// entries of one folder by size, with starting-folder chips, Up, drilling into folders and a preview of
// files; the power tools tab runs the maintenance commands and lists the launch agents. Everything
// shown comes from the window's explorer model; removals go through the window. Each time the view
// comes on screen it starts on the folder tab, lists the home folder when nothing is listed, and reads
// the launch agents when there are none. The keyboard keeps its place across listings: the progress row
// holds the list's focus while a folder is listed, and the new rows take it back on the first entry of
// a folder opened, or on the folder the keyboard came from when going up.
class ExplorerWorkspaceView : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerWorkspaceView(WorkspaceHost& host, QWidget* parent = nullptr);

    int subTab() const { return subTab_; }
    void setSubTab(int tab);

    SegmentedTabs* tabs() const { return tabs_; }
    CapsuleButton* pickerButton() const { return picker_; }
    CapsuleButton* upButton() const { return up_; }
    const QList<CapsuleButton*>& chipButtons() const { return chips_; }
    QLabel* totalsLabel() const { return totals_; }
    // Under the totals: how many folders the listing could not read, hidden when none.
    UnreadableFoldersLine* unreadableLine() const { return unreadable_; }
    QWidget* progressRow() const { return progress_; }
    ExplorerNodeList* nodeList() const { return list_; }
    // True while a newly arrived listing still eases in.
    bool isListingEasing() const;
    PowerToolboxBody* toolbox() const { return toolbox_; }

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ExplorerModel* explorer() const;
    void attachModel();
    void comeOnScreen();
    void tapRow(const ExplorerNode& node);
    // Lists the folder above the one shown, where Up is offered.
    void goUp();
    // Shows a listing, or its progress row while it runs, keeping the keyboard's place (see the class).
    void showListing(const QList<ExplorerNode>& nodes, const QString& root, bool scanning, bool upShown);
    void reveal(const QUrl& url);
    // The Docker card: `docker system prune -af` removes what nothing brings back, so the user is asked first.
    void askForDockerPrune();
    void requestPlaces(const QString& home);

    WorkspaceHost& host_;
    ExplorerModel* attached_ = nullptr;
    int subTab_ = 0;

    SegmentedTabs* tabs_;
    CapsuleButton* picker_;
    QStackedWidget* pages_;
    CapsuleButton* up_;
    QList<CapsuleButton*> chips_;
    QList<QString> chipPaths_;
    QLabel* totals_;
    UnreadableFoldersLine* unreadable_;
    ListingProgressRow* progress_;
    ArcSpinner* progressSpinner_;
    QLabel* progressText_;
    ExplorerNodeList* list_;
    Fader* listFader_;
    bool listingShown_ = false;  // the current listing has arrived and is on screen
    QString rowsRoot_;           // the folder whose entries the list's rows are
    QScrollArea* toolsArea_;
    PowerToolboxBody* toolbox_;
    // What the disk tells of the home (user folders, project chip, DNS command), read on a worker once
    // per home; none until the first reading for the shown home arrives.
    std::optional<ExplorerViewLogic::ExplorerPlaces> places_;
    QString placesRequested_;  // the home whose reading is under way or done
};
