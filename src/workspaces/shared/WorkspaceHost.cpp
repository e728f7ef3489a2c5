#include "workspaces/shared/WorkspaceHost.h"

void WorkspaceHost::followResultLists(ResultLists lists, QObject* receiver, const std::function<void()>& refresh) {
    const auto ifFollowed = [lists, refresh](ResultLists changed) {
        if (changed & lists) refresh();
    };
    connect(this, &WorkspaceHost::resultsChanged, receiver, ifFollowed);
    connect(this, &WorkspaceHost::selectionChanged, receiver, ifFollowed);
}

void WorkspaceHost::followState(StateChanges changes, QObject* receiver, const std::function<void()>& refresh) {
    connect(this, &WorkspaceHost::stateChanged, receiver, [changes, refresh](StateChanges changed) {
        if (changed & changes) refresh();
    });
}

std::optional<QUrl> WorkspaceHost::quickLookURL() const { return std::nullopt; }
void WorkspaceHost::setQuickLookURL(std::optional<QUrl>) {}
InlineMediaPlayer* WorkspaceHost::avPlayer() const { return nullptr; }
std::optional<QImage> WorkspaceHost::thumbnail(const QString&) const { return std::nullopt; }
void WorkspaceHost::generateThumbnail(const QUrl&) {}
