#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <optional>

// How a granted folder is kept from run to run and how access to it is opened and closed.
// Linux has no security-scoped bookmarks, so the default form stores the folder's path as text: it
// resolves while the folder exists, is never stale, and access needs no opening. The seam lets tests
// play the cases the path form never produces (a stale bookmark, refused access).
struct FolderBookmarks {
    struct Resolved {
        QUrl url;
        bool stale = false;
    };

    // Bookmark data for a folder; none when it cannot be made.
    std::function<std::optional<QByteArray>(const QUrl& folder)> create;
    // The folder named by bookmark data; none when it no longer resolves.
    std::function<std::optional<Resolved>(const QByteArray& data)> resolve;
    // Opens access to a folder; false when refused.
    std::function<bool(const QUrl& folder)> startAccess;
    std::function<void(const QUrl& folder)> stopAccess;

    // The path form described above.
    static FolderBookmarks paths();
};
