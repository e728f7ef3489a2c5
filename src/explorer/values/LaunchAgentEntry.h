#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

// One property list of the user's launch-agent folder.
struct LaunchAgentEntry {
    QString id;              // absolute path of the property list
    QUrl url;                // the property-list file
    QString label;           // its "Label", or a name made from the file name
    QString programSummary;  // last path component of the program it starts, or the file name
    qint64 sizeBytes = 0;    // file size; 1024 when it cannot be read
    bool isRunning = false;  // a running application's bundle identifier equals the label, ignoring case

    bool operator==(const LaunchAgentEntry&) const = default;
};

size_t qHash(const LaunchAgentEntry& entry, size_t seed = 0) noexcept;
