#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The folders an installed application leaves in the user's Library: caches, logs, saved window
// state, the caches and temporary folder of its container, and web-engine caches in its support folder.
namespace AppLeftovers {

// The leftover locations of the application with identifier `id` and bundle file name `name`
// (without ".app") under the home folder, in the fixed order: Caches/id, Caches/name, Logs/name,
// Logs/id, Saved Application State/id.savedState, Containers/id/Data/Library/Caches,
// Containers/id/Data/tmp, Application Support/name/{Cache, Code Cache, GPUCache}, then the same three
// under Application Support/id. Only locations where something exists; each at most once (when the
// identifier equals the name, or is missing); none built from an id or name that is empty, ".", ".." or
// holds "/", and none that leads outside its Library folder, through links too.
QStringList existingLocations(const QString& homePath, const QString& id, const QString& name);

struct Found {
    QList<QUrl> urls;
    QList<qint64> sizes;  // of each of `urls`
    qint64 totalBytes = 0;

    bool operator==(const Found&) const = default;
};

// The existing locations whose size, measured to depth 6, is greater than 256,000 bytes, in order,
// with each one's size and the sum of their sizes.
Found measuredLeftovers(const QString& homePath, const QString& id, const QString& name);

}  // namespace AppLeftovers
