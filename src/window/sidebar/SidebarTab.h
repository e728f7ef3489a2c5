#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "appearance/GlassCard.h"
#include "appearance/Palette.h"
#include "language/AppLanguage.h"
#include "workspaces/values/Workspace.h"

class QLabel;
class SidebarTabIconTile;
class SidebarTabBadge;

// The font of a tab's title: one size for every tab, whatever the length of its words.
QFont sidebarTitleFont(bool isSelected, AppLanguage language);

// One workspace tab of the sidebar: a glass card with the workspace's icon tile, title, subtitle and
// live badge. A click emits clicked(), also on the tab already selected.
class SidebarTab : public GlassCard {
    Q_OBJECT
public:
    SidebarTab(Workspace workspace, QWidget* parent = nullptr);

    Workspace workspace() const { return workspace_; }
    // Redraws the tab for the window's palette, language, selection and badge text.
    void refresh(const Palette& palette, AppLanguage language, bool isSelected, const QString& badge);

    // Whether title and subtitle show whole on as many lines as they need (the default), or on one line
    // each, cut with an ellipsis, where the sidebar has no height to spare (the title keeps its size).
    void setTextsWrap(bool wrap);
    bool textsWrap() const { return textsWrap_; }

    QString titleText() const;
    QString badgeText() const;

signals:
    void clicked(Workspace workspace);
    // The texts were fitted to a new width: the height they ask for may have changed.
    void textsRefitted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Reached with Tab; Return or Enter opens the workspace.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitTexts();

    Workspace workspace_;
    SidebarTabIconTile* tile_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    SidebarTabBadge* badge_ = nullptr;
    bool pressed_ = false;
    AppLanguage language_ = AppLanguage::en;
    bool isSelected_ = false;
    bool textsWrap_ = true;
    QString fullTitle_;
    QString fullSubtitle_;
    // What the last refresh showed.
    struct Shown {
        Palette palette;
        AppLanguage language;
        bool isSelected;
        QString badge;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::optional<Shown> shown_;
};
