#pragma once

#include <QColor>
#include <array>
#include <functional>
#include <optional>
#include <QWidget>

#include "appearance/Palette.h"
#include "workspaces/values/Workspace.h"

class Fader;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;
class FilledPanel;
class GlassCard;
class QLabel;
class FeedbackBanner;

// The window's three columns: the sidebar (260 wide, up to 280 in a wider window), the main column
// (header, hero, banner, rule, and the work row with the workspace in view and the inspector, 356 wide,
// growing in a wider window), each separated by a 1-pixel rule. The views of the columns are placed into the slots below; a slot
// with no view stays empty.
class MainDesktopShell : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSidebarWidth = 260;
    static constexpr int kWideSidebarWidth = 280;
    static constexpr int kInspectorWidth = 356;
    static constexpr int kWidestInspectorWidth = 720;

    // The sidebar's width in a window `windowWidth` wide: kSidebarWidth up to the window's smallest width,
    // growing with the window to kWideSidebarWidth at its opening width (1400), so that the workspace
    // titles beside their badges show whole where the window has room for them.
    static int sidebarWidthFor(int windowWidth);
    // The inspector's width in a window `windowWidth` wide: kInspectorWidth up to the window's opening
    // width (1400), where the workspace rows have the room they were laid out for; every point the window
    // grows beyond it goes to the inspector, up to kWidestInspectorWidth, so that the long names of its
    // cache rows (browser, profile and folder) show whole in a wide or maximised window.
    static int inspectorWidthFor(int windowWidth);

    explicit MainDesktopShell(QWidget* parent = nullptr);

    // Slots for the column views.
    QVBoxLayout* sidebarColumn() const { return sidebarColumn_; }
    QHBoxLayout* headerRow() const { return headerRow_; }
    QVBoxLayout* heroRow() const { return heroRow_; }
    QVBoxLayout* inspectorColumn() const { return inspectorColumn_; }
    // How to build a workspace's view (under the given parent): it is built the first time it is shown
    // or asked for, so a workspace the user never opens costs the window's first show nothing.
    using WorkspaceFactory = std::function<QWidget*(QWidget* parent)>;
    void setWorkspaceFactory(Workspace workspace, WorkspaceFactory make);
    // The workspace's view, built now when it was not yet.
    QWidget* workspaceView(Workspace workspace);

    // Shows the workspace's page; the explorer spans the whole row, without inspector.
    void showWorkspace(Workspace workspace);
    // The banner row: shown with this text (plain text, never markup) or hidden with none.
    // `failure`: the banner reports something that did not happen, and looks it.
    void setBanner(const std::optional<QString>& text, bool failure = false);
    QString bannerText() const;
    bool isBannerShown() const;
    // True while a workspace change still eases in.
    bool isWorkspaceChangeEasing() const;
    // The banner itself, built now when it was not yet (it is built when first shown).
    FeedbackBanner* feedbackBanner();
    // Runs once on the banner when it is built, to wire its buttons.
    void setBannerWiring(std::function<void(FeedbackBanner*)> wire);
    // The palette's fills for the two side columns and the rules.
    void setAppearance(const Palette& palette);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The workspace page of one workspace; replaced by its view when that view exists.
    void setWorkspaceView(Workspace workspace, QWidget* view);

    QVBoxLayout* sidebarColumn_ = nullptr;
    QHBoxLayout* headerRow_ = nullptr;
    QVBoxLayout* heroRow_ = nullptr;
    QWidget* bannerRow_ = nullptr;
    Fader* bannerFader_ = nullptr;
    FeedbackBanner* banner_ = nullptr;
    std::function<void(FeedbackBanner*)> wireBanner_;
    std::optional<Palette> palette_;
    std::array<WorkspaceFactory, 5> factories_;
    QStackedWidget* workspaces_ = nullptr;
    Fader* workspaceFader_ = nullptr;
    QWidget* inspectorRule_ = nullptr;
    QVBoxLayout* inspectorColumn_ = nullptr;
    QList<FilledPanel*> rules_;
    FilledPanel* sidebar_ = nullptr;
    FilledPanel* inspectorPanel_ = nullptr;
};
