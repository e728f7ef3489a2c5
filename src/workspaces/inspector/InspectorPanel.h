#pragma once

#include <QWidget>
#include <optional>
#include <utility>

#include "language/AppLanguage.h"
#include "workspaces/values/InspectedItem.h"

class WorkspaceHost;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class BadgePillView;
class InlineMediaPlayer;

// The window's right column: a header with the Space badge, a hairline, and either the empty state or,
// in a scroll area, the inspector of the inspected item. Every inspector but the large file's shows the
// scanner's current value of its item. The column rebuilds only when what it shows changes.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    explicit InspectorPanel(WorkspaceHost& host, QWidget* parent = nullptr);

    bool showsEmptyState() const;
    QString titleText() const;
    QString emptyText() const;
    QString badgeText() const;
    // The inspector on screen; none in the empty state.
    QWidget* inspector() const { return content_; }
    QScrollArea* scrollArea() const { return scroll_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shown {
        InspectedItem item;
        AppLanguage language;
        bool isDawn;
        InlineMediaPlayer* player;
        bool hasThumbnail;
        QString home;
        bool operator==(const Shown&) const = default;
    };

    void rebuild();
    void discardContent();

    WorkspaceHost& host_;
    QLabel* headerIcon_;
    QLabel* title_;
    BadgePillView* badge_;
    QStackedWidget* stack_;
    QWidget* empty_;
    QLabel* emptyIcon_;
    QLabel* emptyTitle_;
    QScrollArea* scroll_;
    QVBoxLayout* contentColumn_;
    QWidget* content_ = nullptr;
    std::optional<Shown> shown_;
    // The language and appearance the header was last drawn in (dark when false).
    std::optional<std::pair<AppLanguage, bool>> headerLook_;
};
